// Opening a result of the search window (double-click): a path holding ".EXE" is started
// as a program; anything else through the associations of the system settings file's
// "[Extensions]" section with its full path, or with "notepad.exe" when none matches.
#pragma once

#include <optional>
#include <string>

#include "search/result_file.h"

namespace zuv {

// The command line that opens `file`: its address itself for a program (a shown path
// holding ".EXE"), else the program text of the first association line of its extension
// (between "=" and "^", upper-cased as the line is) directly followed by the address, else
// "notepad.exe " and the address. The address is quoted when it holds blanks. The
// extension is the text after the first "." of the file's name on disk.
std::string result_command_line(const ResultFile& file);

// Starts the command of `file` with a normal, activated window; a start that fails shows
// one message naming the command and the system's text for the error
// (launch/program_start_report.h): the file exists, what is missing is the program. False
// then.
bool open_search_result(const ResultFile& file);

}  // namespace zuv
