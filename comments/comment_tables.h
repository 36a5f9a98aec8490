// The comments of the current listing: the comment file they came from, its line count,
// the entries that listed rows show, and the count of unsaved changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// An entry of the comment file that a listed row shows.
struct ListedComment {
    std::string key;     // the row's key
    std::string shown;   // the comment the row was given (comment_line_text)
    std::string line;    // the whole line as the file held it (CP932 bytes, no line end)
};

// The entries listed rows show, in the order the rows were matched. Each keeps its key and
// its line in one block of text; its shown comment is made again from the line
// (comment_line_text) when asked for, so that 100,000 entries cost a few megabytes.
class ListedComments {
public:
    struct View {
        std::string_view key;
        std::string_view line;
    };
    void add(const std::string& key, std::string shown, std::string_view line);
    // The key and shown comment of the entry added last (its line stands in the block).
    const ListedComment& back() const { return m_last; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    View view(std::size_t i) const;
    ListedComment operator[](std::size_t i) const;
    void clear();

private:
    struct Entry {
        std::uint32_t at = 0;
        std::uint32_t line_length = 0;
        std::uint32_t key_length = 0;
    };
    std::string m_text;
    std::vector<Entry> m_entries;
    ListedComment m_last;
};

struct CommentTables {
    std::string CommentFile;             // "zuvi.dat" or AppDir + "zuviX.dat"
    int NumCmts = -1;                    // lines of the file; -1 when the listing read none
    ListedComments Listed;
    bool TooLarge = false;               // the file is over the size limit: never written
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
