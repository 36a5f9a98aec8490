// The comments of the current listing: the comment file they came from, its line count,
// the entries that listed rows show, and the count of unsaved changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// The entries of the comment file that listed rows show, in the order the rows were
// matched. Each keeps its key and its whole line (CP932 bytes, no line end) in one block
// of text; the comment a row shows is made again from the line (comment_line_text) when
// asked for, so that 100,000 entries cost a few megabytes.
class ListedComments {
public:
    struct View {
        std::string_view key;
        std::string_view line;
    };
    void add(std::string_view key, std::string_view line);
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    View operator[](std::size_t i) const;
    void clear();

private:
    struct Entry {
        std::uint32_t at = 0;
        std::uint32_t line_length = 0;
        std::uint32_t key_length = 0;
    };
    std::string m_text;
    std::vector<Entry> m_entries;
};

struct CommentTables {
    std::string CommentFile;  // "zuvi.dat" or AppDir + "zuviX.dat"
    int NumCmts = -1;         // lines of the file; -1 when the listing read none
    ListedComments Listed;
    bool TooLarge = false;  // the file is over the size limit: never written
    int CommentsChanged = 0;
};

// The one instance for the run.
inline CommentTables& comment_tables()
{
    static CommentTables instance;
    return instance;
}
// Back to the state before the first listing.
inline void reset_comment_tables() { comment_tables() = CommentTables{}; }

}  // namespace zuv
