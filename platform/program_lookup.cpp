// Finds executables for the program start: the executable test, the case-insensitive
// search of PATH, and the DOS program extensions that Linux programs do not carry.
#include "platform/program_lookup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/dos_names.h"
#include "platform/host_path.h"

namespace zuv::platform {

bool is_executable_file(const std::string& host_path)
{
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(host_path.c_str(), X_OK) == 0;
}

std::string without_dos_program_extension(std::string_view name)
{
    if (name.size() > 4) {
        std::string tail = ascii_upper(name.substr(name.size() - 4));
        if (tail == ".EXE" || tail == ".COM")
            return std::string(name.substr(0, name.size() - 4));
    }
    return {};
}

static std::optional<std::string> find_in_directory(const std::string& dir, std::string_view name)
{
    std::string exact = host_child(dir, name);
    if (is_executable_file(exact))
        return exact;

    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return std::nullopt;
    std::string wanted = ascii_upper(name);
    std::optional<std::string> found;
    while (dirent* e = ::readdir(d)) {
        if (ascii_upper(e->d_name) != wanted)
            continue;
        std::string candidate = host_child(dir, e->d_name);
        if (is_executable_file(candidate)) {
            found = candidate;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::optional<std::string> find_on_path(std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        // An empty entry of PATH would mean the working directory; the current directory is
        // searched only through DOS paths, so it is left out here.
        if (!dir.empty()) {
            if (auto found = find_in_directory(std::string(dir), name))
                return found;
        }
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace zuv::platform
