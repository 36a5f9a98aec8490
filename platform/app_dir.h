// The program directory (AppDir): where the settings file, the voice clips, the help file,
// the shared network comment file and the drive file "zuvdrive.ini" live.
#pragma once

#include <string>

namespace zuv::platform {

// The host directory: ZUV_APPDIR when it is set, else the directory of the program file.
// No trailing "/" (except for "/").
std::string app_dir_host();

// The DOS path of app_dir_host(), ending in "\" ("C:\ZUV\"). When no drive holds the
// directory, its host path with a trailing "/" (which the file system accepts as well).
std::string app_dir();

}  // namespace zuv::platform
