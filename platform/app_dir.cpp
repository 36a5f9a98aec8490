// AppDir from ZUV_APPDIR, the program's directory or the user's configuration directory;
// the drives that make it and the data directory reachable; the look-up of the program's
// own files in AppDir first and in the data directory next.
#include "platform/app_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "platform/dos_fs.h"
#include "platform/dos_path.h"

namespace zuv::platform {

namespace {

// Picks the host directory for the program's own files and translates it for the DOS side.
// app_dir_host gathers the environment and the program's location into AppDirSources, and
// choose_app_dir decides from those values alone. Nothing is cached, so each call reads the
// environment again. app_dir and program_file can give a DOS path only for directories that a
// drive holds, so add_drives_for has to come before them.
std::string without_trailing_slash(std::string dir)
{
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir.empty() ? "/" : dir;
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool holds(const Drive& d, std::string_view dir)
{
    if (d.root == "/")
        return true;
    // The character after the root must be a slash: the root "/home/a" holds "/home/a/x" but not
    // "/home/ab".
    return dir.starts_with(d.root) && (dir.size() == d.root.size() || dir[d.root.size()] == '/');
}

}  // namespace

std::string choose_app_dir(const AppDirSources& s)
{
    if (!s.zuv_appdir.empty())
        return without_trailing_slash(s.zuv_appdir);
    if (s.program_dir_writable && !s.program_dir.empty())
        return without_trailing_slash(s.program_dir);
    // A relative XDG_CONFIG_HOME is to be ignored.
    std::string config = without_trailing_slash(s.xdg_config_home);
    // Emptiness is tested on the raw value because without_trailing_slash turns "" into "/", which
    // would pass as an absolute path.
    if (s.xdg_config_home.empty() || config.front() != '/') {
        const std::string home = without_trailing_slash(s.home);
        // A home of "/" or "" becomes "", which gives "/.config" and not "//.config".
        config = (home == "/" ? "" : home) + "/.config";
    }
    return (config == "/" ? "" : config) + "/zuv";
}

std::string program_dir_host()
{
    std::string dir;
    char buffer[PATH_MAX];
    // readlink writes no terminating NUL, so its return value is the only length. On failure dir
    // stays empty and the function returns "/".
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        dir.assign(buffer, static_cast<std::size_t>(n));
        dir.erase(dir.rfind('/'));
    }
    return without_trailing_slash(dir);
}

std::string app_dir_host()
{
    AppDirSources s;
    s.zuv_appdir = env("ZUV_APPDIR");
    s.program_dir = program_dir_host();
    s.program_dir_writable = access(s.program_dir.c_str(), W_OK) == 0;
    s.xdg_config_home = env("XDG_CONFIG_HOME");
    s.home = env("HOME");
    return choose_app_dir(s);
}

std::string app_dir()
{
    std::string host = app_dir_host();
    std::optional<std::string> dos_path = dos().dos_path_of_host(host);
    if (!dos_path)
        return host == "/" ? host : host + "/";
    return with_trailing_backslash(*dos_path);
}

bool prepare_app_dir(std::ostream& warnings)
{
    namespace fs = std::filesystem;
    const fs::path dir = app_dir_host();
    std::error_code ec;
    // An existing directory is left alone, so "zuv.ini" is copied only into a directory that was
    // missing.
    if (fs::is_directory(dir, ec))
        return true;
    fs::create_directories(dir, ec);
    if (ec) {
        warnings << "zuv: cannot create the program directory " << dir.string() << ": " << ec.message()
                 << "\n";
        return false;
    }
    const fs::path shipped = fs::path(program_dir_host()) / "zuv.ini";
    if (fs::is_regular_file(shipped, ec) && fs::path(program_dir_host()) != dir) {
        fs::copy_file(shipped, dir / "zuv.ini", ec);
        // A failed copy is only a warning, since the directory itself exists by now.
        if (ec)
            warnings << "zuv: cannot copy " << shipped.string() << " to " << dir.string() << ": "
                     << ec.message() << "\n";
    }
    return true;
}

void add_drives_for(DriveMap& map, std::initializer_list<std::string_view> dirs)
{
    for (std::string_view dir : dirs) {
        bool held = false;
        // The drives are read again for each directory: after "/opt/zuv" gets Z:, "/opt/zuv/clips"
        // is found to be held.
        for (const Drive& d : map.drives())
            held = held || holds(d, dir);
        if (held || dir.empty() || dir.front() != '/')
            continue;
        char letter = 'Z';
        while (letter >= 'A' && map.find(letter))
            --letter;
        // With all 26 letters taken, the remaining directories get no drive and no error is
        // reported.
        if (letter < 'A')
            return;
        map.add({letter, without_trailing_slash(std::string(dir)), kDriveFixed, "ZUV"});
    }
}

std::string program_file(const std::string& app_dir_dos, std::string_view name)
{
    const std::string own = app_dir_dos + std::string(name);
    if (dos().exists_normal(own))
        return own;
    const std::string data_dir = program_dir_host();
    std::string shipped;
    if (std::optional<std::string> dos_path = dos().dos_path_of_host(data_dir)) {
        shipped = *dos_path;
        if (shipped.back() != '\\')
            shipped += '\\';
        shipped += name;
    }
    // When neither file exists, the caller gets the AppDir path, so the result may name a missing
    // file.
    return !shipped.empty() && dos().exists_normal(shipped) ? shipped : own;
}

}  // namespace zuv::platform
