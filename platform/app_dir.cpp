// The program directory, from ZUV_APPDIR or from the program file's own path.
#include "platform/app_dir.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/dos_fs.h"
#include "platform/dos_path.h"

namespace zuv::platform {

std::string app_dir_host()
{
    std::string dir;
    if (const char* env = std::getenv("ZUV_APPDIR"); env && *env) {
        dir = env;
    } else {
        char buffer[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n > 0) {
            dir.assign(buffer, static_cast<std::size_t>(n));
            dir.erase(dir.rfind('/'));
        }
    }
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir.empty() ? "/" : dir;
}

std::string app_dir()
{
    std::string host = app_dir_host();
    std::optional<std::string> dos_path = dos().dos_path_of_host(host);
    if (!dos_path)
        return host == "/" ? host : host + "/";
    return with_trailing_backslash(*dos_path);
}

}  // namespace zuv::platform
