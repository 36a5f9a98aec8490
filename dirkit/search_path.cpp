// The path given to FINDFIRST, split into the directory to enumerate and the wildcard.
//
// The library's DOS view is its own copy of the platform's file system, created at the
// first call. The calling program changes directories through its own copy, which only
// the process's working directory shows; so before a relative path is resolved, the
// library's current drive and directory are brought to the working directory.
#include "dirkit/search_path.h"

#include <unistd.h>

#include <climits>

#include "platform/dos_fs.h"

namespace zuv::dirkit {
namespace {

bool is_absolute(std::string_view path)
{
    return path.size() >= 3 && path[1] == ':' && path[2] == '\\';
}

void follow_working_directory(platform::DosFileSystem& fs)
{
    static std::string followed;
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr || followed == buffer)
        return;
    followed = buffer;
    const std::optional<std::string> dos_path = fs.dos_path_of_host(followed);
    if (!dos_path)
        return;
    // The directory first, so that making its drive current changes to where we already are.
    if (fs.change_directory(*dos_path).ok())
        (void)fs.change_drive(*dos_path);
}

}  // namespace

std::optional<SearchSpec> resolve_search_path(std::string_view path)
{
    const std::size_t cut = path.find_last_of("\\:");
    const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
    std::string_view pattern = path.substr(start);
    if (pattern.empty())
        return std::nullopt;

    platform::DosFileSystem& fs = platform::dos();
    if (!is_absolute(path))
        follow_working_directory(fs);
    // "." names the directory itself in every form: "C:\A\.", "C:.", "\.", ".".
    const std::string directory = std::string(path.substr(0, start)) + ".";
    platform::Result<std::string> full = fs.full_path(directory);
    if (!full)
        return std::nullopt;
    return SearchSpec{std::move(*full), std::string(pattern)};
}

}  // namespace zuv::dirkit
