// Opening a result of the search window (double-click): a path holding ".EXE" is started
// as a program; anything else through the associations of the system settings file's
// "[Extensions]" section with its full path, or with "notepad.exe" when none matches.
#pragma once

#include <optional>
#include <string>

namespace zuv {

// The command line that opens `path`: the path itself for a program, else the program
// text of the first association line of its extension (between "=" and "^", upper-cased
// as the line is) directly followed by the path, else "notepad.exe " and the path. The
// path is quoted when it holds blanks. The extension is the text after the first "." of
// the file's name.
std::string result_command_line(const std::string& path);

// Starts the command of `path` with a normal, activated window; a failed start shows one
// message with the file's name and the system's text for the error. False then.
bool open_search_result(const std::string& path);

}  // namespace zuv
