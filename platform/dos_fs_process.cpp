// The file system of this process: created at first use from the drive map of the program
// directory, with a drive for the program directory and the data directory when no drive
// holds them (app_dir.h), or installed by tests. The map is exported as ZUV_DRIVES so that started
// programs and the libraries (which carry their own copy of this layer) see the same drives.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/app_dir.h"
#include "platform/dos_fs.h"
#include "platform/drive_directories.h"

namespace zuv::platform {
namespace {

std::unique_ptr<DosFileSystem>& installed()
{
    static std::unique_ptr<DosFileSystem> fs;
    return fs;
}

void export_map(const DriveMap& map) { setenv("ZUV_DRIVES", map.serialize().c_str(), 1); }

}  // namespace

DosFileSystem& dos()
{
    std::unique_ptr<DosFileSystem>& fs = installed();
    if (!fs) {
        DriveMap map = DriveMap::load(app_dir_host(), std::cerr);
        add_drives_for(map, {app_dir_host(), program_dir_host()});
        export_map(map);
        fs = std::make_unique<DosFileSystem>(std::move(map));
    }
    return *fs;
}

void install_dos(DriveMap map)
{
    export_map(map);
    forget_drive_directories();
    installed() = std::make_unique<DosFileSystem>(std::move(map));
}

}  // namespace zuv::platform
