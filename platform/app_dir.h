// The program directory (AppDir) and the program's data directory.
//
// AppDir is where the settings file "zuv.ini", the shared network comment file "zuviX.dat"
// and the drive file "zuvdrive.ini" live, and where the user may put clips, "win.ini" and
// "zuv.hlp" of their own. It is ZUV_APPDIR when that is set; else the directory of the
// program file when the user may write there (a build tree, a per-user installation); else
// $XDG_CONFIG_HOME/zuv ($HOME/.config/zuv), created at first start.
//
// The data directory is always the directory of the program file: an installation keeps
// the voice clips, "win.ini", "zuv.hlp" and the first-start "zuv.ini" there.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/drive_map.h"

namespace zuv::platform {

// What the choice of AppDir depends on.
struct AppDirSources {
    std::string zuv_appdir;   // ZUV_APPDIR, "" when unset
    std::string program_dir;  // the directory of the program file
    bool program_dir_writable = false;
    std::string xdg_config_home;  // XDG_CONFIG_HOME, "" when unset
    std::string home;             // HOME
};

// AppDir by the rules above, without a trailing "/" (except for "/").
std::string choose_app_dir(const AppDirSources& sources);

// The directory of the program file (the data directory), without a trailing "/".
std::string program_dir_host();

// AppDir of this process as a host directory. No trailing "/" (except for "/").
std::string app_dir_host();

// The DOS path of app_dir_host(), ending in "\" ("C:\ZUV\"). When no drive holds the
// directory, its host path with a trailing "/".
std::string app_dir();

// Creates AppDir when it is missing (with its parents) and gives the new directory the
// data directory's "zuv.ini", so that a first start lists folders. Problems go to
// `warnings`; returns whether AppDir exists afterwards.
bool prepare_app_dir(std::ostream& warnings);

// Gives each of `dirs` that no drive of `map` holds a drive of its own: the last free
// letter, Z: downwards, fixed. Directories already held (also by a drive added for an
// earlier one) get none.
void add_drives_for(DriveMap& map, std::initializer_list<std::string_view> dirs);

// The DOS path of one of the program's own files: AppDir + name when AppDir holds it,
// else the data directory's file when that exists, else AppDir + name. `app_dir_dos` is
// AppDir's DOS path ending in "\".
std::string program_file(const std::string& app_dir_dos, std::string_view name);

}  // namespace zuv::platform
