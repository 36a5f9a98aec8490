// A small tmpfs mounted for one test, for a full disk, a read-only medium or another file
// system; mounting needs root, so a test asks ready() and skips with reason() otherwise.
//
//   SmallTmpfs fs(drives.mkdir("small"), "size=64k");
//   if (!fs.ready()) GTEST_SKIP() << fs.reason();
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace zuv::platform {

class SmallTmpfs {
public:
    SmallTmpfs(std::string dir, const char* options) : m_dir(std::move(dir))
    {
        if (geteuid() != 0)
            m_reason = "mounting a tmpfs needs root";
        else if (mount("tmpfs", m_dir.c_str(), "tmpfs", 0, options) != 0)
            m_reason = "tmpfs mount failed";
        else
            m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            umount2(m_dir.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool ready() const { return m_mounted; }
    const std::string& reason() const { return m_reason; }
    const std::string& dir() const { return m_dir; }
    bool remount_read_only() const
    {
        return mount(nullptr, m_dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_dir;
    std::string m_reason;
    bool m_mounted = false;
};

}  // namespace zuv::platform
