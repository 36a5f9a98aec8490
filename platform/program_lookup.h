// Finding executables on the host: the test for an executable file and the search of PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuv::platform {

// A regular file (after links) that this process may execute.
bool is_executable_file(const std::string& host_path);

// The first executable named `name` in the directories of PATH, in PATH order. Within a
// directory an exact name wins over one that differs only in ASCII letter case.
std::optional<std::string> find_on_path(std::string_view name);

// The name without a trailing ".EXE" or ".COM" (any letter case); empty when it has none.
std::string without_dos_program_extension(std::string_view name);

}  // namespace zuv::platform
