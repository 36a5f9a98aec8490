// The DOS view of paths as the library uses it.
#include "lha/dos_context.h"

#include <climits>
#include <unistd.h>

#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"

namespace zuv::lha {

void follow_working_directory()
{
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf) == nullptr)
        return;
    auto& fs = platform::dos();
    auto dos_cwd = fs.dos_path_of_host(buf);
    if (!dos_cwd)
        return;
    (void)fs.change_drive(*dos_cwd);
    (void)fs.change_directory(*dos_cwd);
}

std::string with_default_extension(std::string_view dos_name)
{
    auto last = split_dos_name(dos_name).second;
    if (last.find('.') == std::string::npos)
        return std::string(dos_name) + ".LZH";
    return std::string(dos_name);
}

bool has_wildcard(std::string_view dos_name)
{
    return dos_name.find_first_of("*?") != std::string_view::npos;
}

std::pair<std::string, std::string> split_dos_name(std::string_view dos_name)
{
    auto cut = dos_name.find_last_of("\\:");
    if (cut == std::string_view::npos)
        return {"", std::string(dos_name)};
    return {std::string(dos_name.substr(0, cut + 1)), std::string(dos_name.substr(cut + 1))};
}

std::optional<std::vector<std::string>> member_parts_for(const std::string& dos_name,
                                                         const std::string& host_path)
{
    auto& fs = platform::dos();
    auto full = fs.full_path(dos_name);
    if (!full)
        return std::nullopt;
    // The host path gives each component as it stands on disk (no short aliases, the case
    // of the disk), as long as it is seen through the same drive.
    std::string path = *full;
    if (auto on_disk = fs.dos_path_of_host(host_path);
        on_disk && !on_disk->empty() &&
        platform::dos_drive_letter(*on_disk) == platform::dos_drive_letter(*full))
        path = *on_disk;
    std::string prefix = platform::with_trailing_backslash(fs.current_directory());
    std::string rest;
    if (platform::ascii_upper(path).starts_with(platform::ascii_upper(prefix)))
        rest = path.substr(prefix.size());
    else
        rest = path.size() > 3 ? path.substr(3) : "";  // below "X:\"
    auto parts = platform::dos_components(rest);
    if (parts.empty())
        return std::nullopt;
    return parts;
}

}  // namespace zuv::lha
