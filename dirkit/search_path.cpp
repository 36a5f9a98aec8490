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

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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
    std::size_t i = 3;
    while (i < given.size()) {
        const std::size_t j = given.find('\\', i);
        const std::string_view part = given.substr(i, j - i);
        i = j + 1;
        if (part.empty())
            continue;
        if (part == "." || part == ".." || part.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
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
    const std::size_t cut = path.find_last_of("\\:");
    const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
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
