// The path given to FINDFIRST, split into the directory to enumerate and the wildcard.
#include "dirkit/search_path.h"

#include "platform/dos_fs.h"

namespace zuv::dirkit {

std::optional<SearchSpec> resolve_search_path(std::string_view path)
{
    const std::size_t cut = path.find_last_of("\\:");
    const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
    std::string_view pattern = path.substr(start);
    if (pattern.empty())
        return std::nullopt;
    // "." names the directory itself in every form: "C:\A\.", "C:.", "\.", ".".
    const std::string directory = std::string(path.substr(0, start)) + ".";
    platform::Result<std::string> full = platform::dos().full_path(directory);
    if (!full)
        return std::nullopt;
    return SearchSpec{std::move(*full), std::string(pattern)};
}

}  // namespace zuv::dirkit
