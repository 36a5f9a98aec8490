// A small tmpfs mounted for one test, for a full disk, a read-only medium or another file
// system; mounting needs root, so a test asks ready() and skips with reason() otherwise.
//
//   SmallTmpfs fs(drives.mkdir("small"), "size=64k");
//   if (!fs.ready()) GTEST_SKIP() << fs.reason();
//
// A user who may not mount can still run such a test's body in a child process with a
// user and a mount namespace of its own, where it is root and may mount a tmpfs:
//
//   switch (in_own_mount_namespace([&] { SmallTmpfs fs(...); ...; })) { ... }
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

namespace zuv::platform {

enum class OwnMounts {
    kPassed,       // the body ran in the namespace without a failure
    kFailed,       // it ran and failed (its failures were printed by the child)
    kUnavailable,  // the system gives this user no such namespace
};

namespace own_mounts_detail {

inline bool write_text(const char* path, const std::string& text)
{
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In the child: a user namespace in which this user is root, and a mount namespace whose
// mounts do not reach the parent's.
inline bool enter(uid_t uid, gid_t gid)
{
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && write_text("/proc/self/setgroups", "deny") &&
           write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

constexpr int kNoNamespace = 77;

}  // namespace own_mounts_detail

// Runs `body` in a child process inside a user and a mount namespace of its own (see
// above); the child's mounts and everything it changes in memory end with it, what it
// writes to other file systems stays.
inline OwnMounts in_own_mount_namespace(const std::function<void()>& body)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t child = ::fork();
    if (child < 0)
        return OwnMounts::kUnavailable;
    if (child == 0) {
        if (!own_mounts_detail::enter(uid, gid))
            ::_exit(own_mounts_detail::kNoNamespace);
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == own_mounts_detail::kNoNamespace)
        return OwnMounts::kUnavailable;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OwnMounts::kPassed : OwnMounts::kFailed;
}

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
