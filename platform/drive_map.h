// The drive map: which host directory stands behind each drive letter A: to Z:.
//
// Sources, first found wins (DriveMap::load):
//   1. the environment variable ZUV_DRIVES: entries separated by ";";
//   2. the drive file "zuvdrive.ini" in the program directory: the same entries, one a line;
//   3. defaults: C: = home, D: onwards = removable media under /media/USER or
//      /run/media/USER and network mounts of /proc/self/mounts (read through libmount), Z: = /.
// An entry is X=HOSTDIR[,removable|,fixed|,remote][,LABEL]; a malformed entry is reported
// once on the warning stream and skipped. A backslash before ";", ",", a backslash or a blank
// takes that character as it is (serialize writes them so).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::platform {

// Drive types as GetDriveType gives them.
enum DriveType : int {
    kDriveUnknown = 0,
    kDriveNoRootDir = 1,
    kDriveRemovable = 2,
    kDriveFixed = 3,
    kDriveRemote = 4,
};

struct Drive {
    char letter = 0;   // 'A'..'Z'
    std::string root;  // absolute host directory, without a trailing "/" (except "/")
    int type = kDriveFixed;
    std::string label;  // may be empty; the drive list shows it in brackets
};

class DriveMap {
public:
    DriveMap() = default;

    // Parses entries separated by `separator` (";" for the variable, "\n" for the file).
    static DriveMap parse(std::string_view entries, char separator, std::ostream& warnings);

    // The default map from the home directory, the user name and the text of /proc/self/mounts.
    static DriveMap defaults(std::string_view home, std::string_view user, std::string_view mounts);

    // The map of this process: ZUV_DRIVES, else the drive file in `app_dir_host`, else defaults.
    static DriveMap load(std::string_view app_dir_host, std::ostream& warnings);

    // Entries in the ZUV_DRIVES form, so that child processes and libraries see the same map.
    std::string serialize() const;

    void add(Drive drive);                 // replaces an entry of the same letter; not A..Z: ignored
    const Drive* find(char letter) const;  // either case; nullptr when not mapped
    const std::vector<Drive>& drives() const { return m_drives; }  // in letter order
    int drive_type(int drive_number) const;                        // 0 = A:; kDriveNoRootDir when not mapped
    bool is_remote(char letter) const;  // either case; a mapped drive of kDriveRemote

private:
    std::vector<Drive> m_drives;
};

}  // namespace zuv::platform
