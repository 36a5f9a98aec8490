// The comment tables of the current listing (index 1..NumCmts), the comment file they came
// from, and the count of unsaved changes.
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct CommentTables {
    std::string CommentFile;             // "zuvi.dat" or AppDir + "zuviX.dat"
    int NumCmts = -1;                    // -1 when the listing read no comment file
    std::vector<std::string> CmtName, CmtText;
    std::vector<bool> CmtUsed;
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
