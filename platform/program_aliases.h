// The alias table: Windows programs that settings and associations name, and the Linux
// programs that stand in for them (program_aliases.cpp documents the table).
#pragma once

#include <string_view>
#include <vector>

namespace zuv::platform {

// What to start when none of an alias's programs is on PATH.
enum class AliasFallback {
    kNone,                    // nothing: the program is not found
    kOpenFirstArgument,       // xdg-open on the first argument (not found without one)
    kOpenArgumentOrFolder,    // xdg-open on the first argument, else on the working directory
};

struct ProgramAlias {
    std::string_view windows_name;           // lower case, with its extension
    std::vector<std::string_view> programs;  // tried in order on PATH
    bool keeps_arguments = true;             // false: the program starts without arguments
    AliasFallback fallback = AliasFallback::kNone;
};

// The alias of a program name, ignoring ASCII letter case; the ".exe" or ".com" may be left
// out ("NOTEPAD.EXE", "notepad"). nullptr when the name has no alias.
const ProgramAlias* find_program_alias(std::string_view name);

}  // namespace zuv::platform
