// A directory's comment file as bytes: read within a size limit, written as a regular file
// of its own directory, and the lines that copies and title extraction put into it.
//
// A comment file is a regular file in its directory. A symbolic link in its place is read
// through (its content is the file's), and replaced by a regular file holding that content
// when the file is written; what it points to is never written. A file over 64 MB is
// neither read nor written: kCommentFileTooLarge, and a message naming it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace zuv {

inline constexpr std::uint64_t kCommentFileLimit = std::uint64_t{64} << 20;
// The failure of a file over the limit (the system's number for "out of memory").
inline constexpr int kCommentFileTooLarge = 7;

// The file's bytes; "" when there is none (a dangling link included).
platform::Result<std::string> read_comment_file(const std::string& path);

// Replaces the file with `bytes` (a temporary file renamed into place).
platform::Status write_comment_file(const std::string& path, std::string_view bytes);

struct NewComment {
    std::string key;   // the row's key (comment_key.h)
    std::string text;  // its comment
};

// Puts a line for each comment into the file (created when missing): a key that the file
// holds has its first line replaced in place, every other line is appended at the end.
// Everything else in the file stays byte for byte.
platform::Status put_comment_lines(const std::string& path, const std::vector<NewComment>& comments);

// The text that tells the user of a failure: for a file over the limit a sentence naming
// it, else the system's text for the error.
std::string comment_file_error_text(const std::string& path, int code);

}  // namespace zuv
