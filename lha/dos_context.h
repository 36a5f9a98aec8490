// The DOS view of paths as the library uses it: the current directory follows the process
// working directory (the program changes it as the user moves), and the helpers that turn
// command-line names into host paths and member paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::lha {

// Brings the DOS current drive and directory in line with the process working directory.
void follow_working_directory();

// The name with ".LZH" appended when its last component has no extension.
std::string with_default_extension(std::string_view dos_name);

bool has_wildcard(std::string_view dos_name);

// Splits a DOS name at its last "\" (or the ":" of a drive): the directory part (as given,
// "" for none) and the last component.
std::pair<std::string, std::string> split_dos_name(std::string_view dos_name);

// The path a file is stored under: below the current directory when it lies there, else
// below its drive's root; the components as they stand on disk.
std::optional<std::vector<std::string>> member_parts_for(const std::string& dos_name,
                                                         const std::string& host_path);

}  // namespace zuv::lha
