// The path given to FINDFIRST, split into the directory to enumerate and the wildcard.
//
// A walk names every directory it enters by its drive, root and components ("C:\A\B\").
// Such a path depends on neither the current drive nor the current directories, and when
// no component is "." or ".." (nor holds "/" or NUL, which no DOS name does) its absolute form is
// the path itself, drive letter upper-cased, without the final backslash: it is made so
// here, without taking the path apart. Every other path goes through the file system.
#include "dirkit/search_path.h"

#include "platform/dos_fs.h"

namespace zuv::dirkit {
namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The absolute form of `given` (drive, root, components, each followed by a backslash) on
// `fs`, when it needs nothing but its own text; empty otherwise.
std::string plain_full_path(const platform::DosFileSystem& fs, std::string_view given)
{
    if (given.size() < 3 || !is_letter(given[0]) || given[1] != ':' || given[2] != '\\' ||
        given.back() != '\\')
        return {};
    const char drive = given[0] >= 'a' ? static_cast<char>(given[0] - 'a' + 'A') : given[0];
    if (!fs.drive_map().find(drive))
        return {};
    std::string full;
    full.reserve(given.size());
    full += drive;
    full += ":\\";
    // Component by component: [start, i) is the one ending at the backslash at i.
    std::size_t start = 3;
    for (std::size_t i = 3; i < given.size(); ++i) {
        const char c = given[i];
        if (c == '/' || c == '\0')
            return {};
        if (c != '\\')
            continue;
        const std::string_view part = given.substr(start, i - start);
        start = i + 1;
        if (part.empty())
            continue;
        if (part == "." || part == "..")
            return {};
        if (full.size() > 3)
            full += '\\';
        full += part;
    }
    return full;
}

}  // namespace

std::optional<SearchSpec> resolve_search_path(std::string_view path)
{
    // The wildcard follows the last backslash or colon.
    std::size_t start = path.size();
    while (start > 0 && path[start - 1] != '\\' && path[start - 1] != ':')
        --start;
    std::string_view pattern = path.substr(start);
    if (pattern.empty())
        return std::nullopt;
    const std::string_view given = path.substr(0, start);

    platform::DosFileSystem& fs = platform::dos();
    std::string plain = plain_full_path(fs, given);
    if (!plain.empty())
        return SearchSpec{std::move(plain), std::string(pattern)};
    // "." names the directory itself in every form: "C:\A\.", "C:.", "\.", ".".
    platform::Result<std::string> full = fs.full_path(std::string(given) + ".");
    if (!full)
        return std::nullopt;
    return SearchSpec{std::move(*full), std::string(pattern)};
}

}  // namespace zuv::dirkit
