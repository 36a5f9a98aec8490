// Texts of DOS paths: joining a directory and a name with "\", the parent and the last
// component of a path, the trailing "\" of a directory, the drive letter of a path, and
// the target directory of a copy or move.
// Pure text work; nothing here asks the file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::platform {

// "\" and "X:\": the paths whose trailing "\" is the root itself.
bool is_dos_root(std::string_view path);

// The directory and the name joined with one "\": "C:\" + "A" is "C:\A", "C:\X" + "A" is
// "C:\X\A". An empty directory gives "\" + name.
std::string join_dos_path(std::string_view dir, std::string_view name);

// The directory holding the last component: "C:\A\B" -> "C:\A", "C:\A" -> "C:\",
// "\A" -> "\", "A\B" -> "A". A root and a bare name have none: "".
std::string dos_parent(std::string_view path);

// What follows the last "\"; the whole path when there is none.
std::string last_dos_component(std::string_view path);

// The non-empty components between the "\" of a path: "C:\A\\B\" -> "C:", "A", "B".
std::vector<std::string> dos_components(std::string_view path);

// The path with one trailing "\" added when it does not end in one (an empty path gives "\").
std::string with_trailing_backslash(std::string_view path);

// The path without its trailing "\"s, except at a root ("\", "X:\"), which keeps its own.
std::string without_trailing_backslash(std::string_view path);

// The upper-case drive letter of "X:..."; 0 when the path names no drive.
char dos_drive_letter(std::string_view path);

// A typed or chosen target directory made ready for a file name: a drive letter alone gets
// ":", then a text ending in neither "\" nor ":" gets "\": "D" -> "D:", "C:\TMP" ->
// "C:\TMP\", "." -> ".\"; "C:\TMP\" and "D:" stay. The file n then goes to the result + n.
// An empty text stays empty.
std::string normalise_target(std::string t);

}  // namespace zuv::platform
