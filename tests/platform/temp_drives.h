// A test fixture that maps temporary directories as drives.
//
//   TempDrives drives;                       // an empty temporary root
//   std::string c = drives.add('C');         // <root>/C becomes drive C: (fixed)
//   drives.add('D', "usb", kDriveRemovable, "USB");
//   drives.write("C/WORK/A.TXT", "text");    // files below the root, directories made
//   drives.install();                        // install_dos(map): C: is current, at its root
//
// The destructor leaves the directory tree, installs an empty drive map and removes the tree.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/dos_fs.h"
#include "platform/drive_map.h"

namespace zuv::platform {

class TempDrives {
public:
    TempDrives()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zuv-drives-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
    }
    ~TempDrives()
    {
        [[maybe_unused]] int left = chdir("/");
        install_dos(DriveMap());
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // Maps `letter` to <root>/<dir> (default: the letter itself), creating it; its host path.
    std::string add(char letter, std::string_view dir = {}, int type = kDriveFixed, std::string label = {})
    {
        std::string host = path(dir.empty() ? std::string_view(&letter, 1) : dir);
        std::filesystem::create_directories(host);
        m_map.add({letter, host, type, std::move(label)});
        return host;
    }

    // Makes this map the process's file system.
    void install() { install_dos(m_map); }

    const std::string& root() const { return m_root; }
    std::string path(std::string_view relative) const { return m_root + "/" + std::string(relative); }
    DriveMap& map() { return m_map; }

    // Writes a host file below the root (directories made as needed); its host path.
    std::string write(std::string_view relative, std::string_view bytes) const
    {
        std::filesystem::path p = path(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string mkdir(std::string_view relative) const
    {
        std::string p = path(relative);
        std::filesystem::create_directories(p);
        return p;
    }

private:
    std::string m_root;
    DriveMap m_map;
};

}  // namespace zuv::platform
