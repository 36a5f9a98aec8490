// Command lines and the start of programs, without a shell.
//
// A command line is split at blanks; double quotes group, and inside them two double
// quotes stand for one. The program is looked up in this order: the alias table of Windows
// programs (notepad.exe, winfile.exe, ...; program_aliases.cpp documents each alias's
// order: the desktop's own application, $VISUAL/$EDITOR, common programs), a DOS or host path to
// an executable, then PATH case-insensitively with a trailing .EXE or .COM dropped. A bare
// name is also looked for in the current directory, after PATH for the same spelling (the
// name as given, then without .EXE/.COM), so a listed file never shadows an installed
// program while RUN.EXE of the current directory still starts.
// Arguments naming an existing file (a DOS path, or a bare name in the current directory)
// are handed over as host paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace zuv::platform {

class DosFileSystem;

std::vector<std::string> split_command_line(std::string_view command_line);
// The argument as it must stand in a command line: quoted when it holds a blank or a
// double quote (inner quotes doubled), else unchanged.
std::string quote_argument(std::string_view argument);

struct LaunchPlan {
    std::string program;                 // host path of the executable
    std::vector<std::string> arguments;  // argv[1..]
    std::string working_directory;       // host folder of the current DOS directory
};

// What starting `command_line` would run; 53 when the program cannot be found, 70 when the
// file it names exists but cannot be executed, 5 for an empty command line.
Result<LaunchPlan> plan_command_line(std::string_view command_line, const DosFileSystem& fs);

// The names of the program a command line starts, for the message of a start that did not
// find it: the Windows name as the command line writes it ("NOTEPAD.EXE") and the host
// program looked for (the first program of its alias, "gedit", else the name in lower case
// without .EXE/.COM). Both empty for an empty command line.
struct ProgramNames {
    std::string windows_name;
    std::string host_name;
};
ProgramNames program_names(std::string_view command_line);

// Starts the plan detached (its own session, standard streams on /dev/null, no other
// inherited descriptors, never a child left to reap); returns at once. A program that
// cannot be executed or a missing working directory is reported.
Status spawn_detached(const LaunchPlan& plan);

}  // namespace zuv::platform
