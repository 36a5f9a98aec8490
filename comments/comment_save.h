// Writing the comment file from the grid's comments: which lines a save writes and the
// save itself.
//
// A save reads the file again, so that lines another program added since the listing are
// kept, and writes, for every row with a comment, its line, then the file's other lines
// that are kept: all of them for a partial listing and for the shared network file (their
// files are simply not shown), only those whose file still exists for a complete listing
// (hidden files are never listed, yet they keep their comments; lines of files that have
// gone are dropped). A row whose comment was not edited writes the line it was listed from
// whole, byte for byte; every kept line is written byte for byte. The listing's own rows
// win: a line whose key is a row's with a comment (now, or when it was listed) is the
// row's, and a later line of a key already written, which is never shown, is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace zuv {

struct CommentRow {
    std::string key;   // the row's key (comments/comment_key.h)
    std::string text;  // its comment; rows with an empty one write no line
};

enum class KeepEntries { All, ThatExist };

// The file's new bytes from the rows (every listed row, with or without a comment) and the
// file's bytes as they are now.
std::string comment_file_bytes(const std::vector<CommentRow>& rows, std::string_view current,
                               KeepEntries keep);

// True when an entry of that key names an entry of the current directory.
bool comment_key_names_entry(const std::string& key);

// Reads the file again and replaces it (a temporary file renamed into place, see
// comment_file_io.h); fails with the file system's error, or kCommentFileTooLarge for a
// file over the limit, and leaves the old file as it was.
platform::Status save_comment_file(const std::string& path, const std::vector<CommentRow>& rows,
                                   KeepEntries keep);

}  // namespace zuv
