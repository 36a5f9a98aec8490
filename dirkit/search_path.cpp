// The path given to FINDFIRST, split into the directory to enumerate and the wildcard.
//
// A walk names every directory twice in a row (its files, then its subdirectories), so the
// last resolution of a directory given with its drive and root is kept: such a path does not
// depend on the current directories, only on the file system's drive map.
#include "dirkit/search_path.h"

#include "platform/dos_fs.h"

namespace zuv::dirkit {
namespace {

bool has_drive_and_root(std::string_view directory)
{
    return directory.size() >= 3 && directory[1] == ':' && directory[2] == '\\';
}

}  // namespace

std::optional<SearchSpec> resolve_search_path(std::string_view path)
{
    const std::size_t cut = path.find_last_of("\\:");
    const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
    std::string_view pattern = path.substr(start);
    if (pattern.empty())
        return std::nullopt;
    const std::string_view given = path.substr(0, start);

    static const platform::DosFileSystem* last_fs = nullptr;
    static std::string last_given, last_full;
    platform::DosFileSystem& fs = platform::dos();
    if (last_fs == &fs && !last_given.empty() && given == last_given)
        return SearchSpec{last_full, std::string(pattern)};

    // "." names the directory itself in every form: "C:\A\.", "C:.", "\.", ".".
    platform::Result<std::string> full = fs.full_path(std::string(given) + ".");
    if (!full)
        return std::nullopt;
    if (has_drive_and_root(given)) {
        last_fs = &fs;
        last_given = given;
        last_full = *full;
    }
    return SearchSpec{std::move(*full), std::string(pattern)};
}

}  // namespace zuv::dirkit
