// Writing the comment file from the grid's comments: which lines a save writes and the
// write itself.
//
// A save writes, for every row with a comment, its key, one blank and the comment, then
// the loaded entries that matched no row and are kept: all of them for a partial listing
// and for the shared network file (their files are simply not shown), only those whose
// file still exists for a complete listing (hidden files are never listed, yet they keep
// their comments; entries of files that have gone are dropped). An entry whose key is a
// listed row's, or one already written, is never shown and is dropped.
#pragma once

#include <string>
#include <vector>

#include "platform/dos_error.h"

namespace zuv {

struct CommentRow {
    std::string key;    // the row's key (comments/comment_key.h)
    std::string text;   // its comment; rows with an empty one write no line
};

enum class KeepEntries { All, ThatExist };

// The lines of the file: the rows' lines (every listed row, with or without a comment),
// then the unmatched loaded entries kept.
std::vector<std::string> comment_file_lines(const std::vector<CommentRow>& rows, KeepEntries keep);

// True when an entry of that key names an entry of the current directory.
bool comment_key_names_entry(const std::string& key);

// Replaces the comment file (a temporary file renamed into place) with the lines; fails
// with the file system's error and leaves the old file as it was.
platform::Status write_comment_file(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zuv
