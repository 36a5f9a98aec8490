// The names of a listed row: the name the operations address (FileName), the key the
// tables and the comment file use (the key rule of comments/comment_key.h), the text the
// name column shows, and the picture. Widths are CP932 bytes; a double-byte character is
// never split.
#pragma once

#include <string>
#include <string_view>

#include "comments/comment_key.h"

namespace zuv {

// False for a host name that a DOS path cannot carry as it stands: one holding "\", ":",
// "*", "?", a double quote, "<", ">", "|" or a control character. Such an entry is
// addressed by its short alias everywhere.
bool dos_path_can_carry(std::string_view host_name);

// What a row's FileName is: ".." stays; a name that fits 8.3 upper-cased; a long name a
// DOS path carries as it is spelled on disk; any other by its short alias.
std::string listed_file_name(std::string_view host_name, std::string_view short_name);

// The name shown for a row, without the brackets of a directory: for a name that fits 8.3
// the key (a file) or FileName (a directory), else the host name with control characters
// drawn as "?".
std::string listed_caption(std::string_view host_name, std::string_view file_name, bool directory);

// The host name as the name column shows a long name: control characters drawn as "?".
std::string shown_host_name(std::string_view host_name);

// The extension of a row's FileName as the commands use it (running by association, the
// cell picture): the up to three characters after the first "." of a name that fits 8.3,
// after the last "." of a long name (a leading dot starts no extension), upper-cased.
std::string row_extension(std::string_view file_name);

// The 12-byte key whose last three bytes are the row's extension: what the picture rules
// look at.
std::string picture_key(std::string_view file_name);

// The last three bytes of a key: its extension part.
std::string key_extension(std::string_view key);

// The cell picture of a file row: 3 for a program (the key's extension found in
// " EXE COM BAT"), otherwise IconIndex.
int file_picture(std::string_view key, std::string_view assoc_exts);

// 1 when the key's extension, without its leading and trailing blanks, occurs in the
// association list (an empty extension always does), else 2.
int IconIndex(std::string_view key, std::string_view assoc_exts);

}  // namespace zuv
