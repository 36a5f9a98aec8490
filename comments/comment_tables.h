// The comments of the current listing: the comment file they came from, its line count,
// the entries that listed rows show, and the count of unsaved changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// An entry of the comment file that a listed row shows; the row was given the comment
// comment_line_text(line).
struct ListedComment {
    std::string key;         // the row's key
    std::string_view line;   // the whole line as the file held it (CP932 bytes, no line
                             // end), within the tables' ListedFile
};

struct CommentTables {
    std::string CommentFile;             // "zuvi.dat" or AppDir + "zuviX.dat"
    int NumCmts = -1;                    // lines of the file; -1 when the listing read none
    std::shared_ptr<const std::string> ListedFile;   // the bytes the listing read from it
    std::vector<ListedComment> Listed;   // in the order the rows were matched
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
