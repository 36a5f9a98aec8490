// New files named only when complete: an unnamed file linked into place, else a named
// temporary file renamed without replacing.
#include "platform/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/temp_file.h"

namespace zuv::platform {
namespace {

// The errors by which openat refuses O_TMPFILE for the directory's file system (EISDIR:
// a kernel that does not know the flag takes it for O_DIRECTORY).
bool unnamed_refused(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

// The errors by which a way of linking the unnamed file fails as a way (no /proc, no right
// to link by descriptor), rather than for the name or the directory (taken, full, read-only).
bool link_way_unusable(int err) { return err == ENOENT || err == ENOTDIR || err == EACCES || err == EPERM; }

// Links the unnamed file `fd` as `name`; 0 or an errno. A way found unusable is dropped
// from `ways`.
int link_unnamed(int fd, int dir_fd, const std::string& name, NewFileWays& ways)
{
    int err = ENOENT;
    if (ways.link_by_proc) {
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, proc.c_str(), dir_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        err = errno;
        if (!link_way_unusable(err))
            return err;
        ways.link_by_proc = false;
    }
    if (ways.link_by_descriptor) {
        if (linkat(fd, "", dir_fd, name.c_str(), AT_EMPTY_PATH) == 0)
            return 0;
        err = errno;
        if (!link_way_unusable(err))
            return err;
        ways.link_by_descriptor = false;
    }
    return err;
}

// Renames the temporary file `temp` to `name` unless that name is taken; an errno. A file
// system without the no-replace rename gets a plain rename after a look for the name.
int rename_new(int dir_fd, const std::string& temp, const std::string& name)
{
    if (renameat2(dir_fd, temp.c_str(), dir_fd, name.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st;
    if (fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return renameat(dir_fd, temp.c_str(), dir_fd, name.c_str()) == 0 ? 0 : errno;
}

// The unnamed way. 0 or an errno; `done` false when no way of linking worked, so that the
// named way is to be taken (nothing is left behind then).
int write_unnamed(int dir_fd, const std::string& name, const FileFinish& finish, NewFileWays& ways,
                  const std::function<int(int fd)>& fill, bool& done)
{
    done = true;
    int fd = openat(dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, finish.mode & 0777);
    if (fd < 0) {
        int err = errno;
        if (!unnamed_refused(err))
            return err;
        ways.unnamed = false;
        done = false;
        return 0;
    }
    int err = finish_file(fd, finish, fill);
    bool linked = false;
    if (err == 0) {
        err = link_unnamed(fd, dir_fd, name, ways);
        linked = err == 0;
        if (!linked && !ways.link_by_proc && !ways.link_by_descriptor) {
            ways.unnamed = false;
            done = false;
        }
    }
    // A file system that reports a failed write only at close (a network one) must not
    // keep the name of a file that may be incomplete.
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0 && linked)
        unlinkat(dir_fd, name.c_str(), 0);
    return done ? err : 0;
}

}  // namespace

int finish_file(int fd, const FileFinish& finish, const std::function<int(int fd)>& fill)
{
    if (int err = fill(fd))
        return err;
    if (finish.exact_mode && fchmod(fd, finish.mode & 07777) != 0)
        return errno;
    if (finish.mtime) {
        timespec times[2] = {*finish.mtime, *finish.mtime};
        if (futimens(fd, times) != 0)
            return errno;
    }
    if (finish.sync && fsync(fd) != 0)
        return errno;
    return 0;
}

int write_through_temporary(int dir_fd, const FileFinish& finish, const std::function<int(int fd)>& fill,
                            const std::function<int(const std::string& temp)>& put)
{
    std::string temp;
    int fd = create_temporary(dir_fd, finish.mode & 0777, temp);
    if (fd < 0)
        return errno;
    int err = finish_file(fd, finish, fill);
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0)
        err = put(temp);
    if (err != 0)
        unlinkat(dir_fd, temp.c_str(), 0);
    return err;
}

int write_new_file(int dir_fd, const std::string& name, const FileFinish& finish, NewFileWays& ways,
                   const std::function<int(int fd)>& fill)
{
    int err = 0;
    bool done = false;
    if (ways.unnamed)
        err = write_unnamed(dir_fd, name, finish, ways, fill, done);
    if (!done)
        err = write_through_temporary(
            dir_fd, finish, fill, [&](const std::string& temp) { return rename_new(dir_fd, temp, name); });
    if (err == 0 && finish.sync)
        fsync(dir_fd);
    return err;
}

}  // namespace zuv::platform
