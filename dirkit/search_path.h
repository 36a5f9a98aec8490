// The path given to FINDFIRST, split into the directory to enumerate and the wildcard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuv::dirkit {

struct SearchSpec {
    std::string directory;  // absolute DOS path of the directory, "C:\" for a root
    std::string pattern;    // the last component, never empty
};

// Resolves the directory part as DOS does, against the current drive and that drive's
// current directory (the library's copy of the file system follows the process's working
// directory, which the calling program changes). Empty when the wildcard is empty or the
// directory part cannot be resolved.
std::optional<SearchSpec> resolve_search_path(std::string_view path);

}  // namespace zuv::dirkit
