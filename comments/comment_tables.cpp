// The one instance of the comment tables.
#include "comments/comment_tables.h"

namespace zuv {

CommentTables& comment_tables()
{
    static CommentTables tables;
    return tables;
}

void reset_comment_tables() { comment_tables() = CommentTables{}; }

}  // namespace zuv
