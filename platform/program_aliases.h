// The alias table: Windows programs that settings and associations name, and the Linux
// programs that stand in for them (program_aliases.cpp documents the table).
#pragma once

#include <string_view>
#include <vector>

namespace zuv::platform {

// What to start when none of an alias's programs is on PATH.
enum class AliasFallback {
    kNone,                  // nothing: the program is not found
    kOpenFirstArgument,     // xdg-open on the first argument (not found without one)
    kOpenArgumentOrFolder,  // xdg-open on the first argument, else on the working directory
};

struct ProgramAlias {
    std::string_view windows_name;           // lower case, with its extension
    std::vector<std::string_view> programs;  // tried in order on PATH
    bool keeps_arguments = true;             // false: the program starts without arguments
    AliasFallback fallback = AliasFallback::kNone;
    // Before its programs: the desktop's application for the first argument's type (for
    // a folder program, for the working directory when there is no argument) through
    // xdg-open, and for an editor $VISUAL or $EDITOR in a terminal.
    bool desktop_default_first = false;
    bool editor_in_terminal = false;
};

// The terminals tried in order for a program that runs in one.
const std::vector<std::string_view>& terminal_programs();

// The alias of a program name, ignoring ASCII letter case; the ".exe" or ".com" may be left
// out ("NOTEPAD.EXE", "notepad"). nullptr when the name has no alias.
const ProgramAlias* find_program_alias(std::string_view name);

}  // namespace zuv::platform
