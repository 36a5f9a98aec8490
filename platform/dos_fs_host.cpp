// Host-side helpers: entry kinds, DOS attributes and dates, the copy of file data through
// the kernel, and the writing of a whole file: a new one named when complete (new_file.h),
// an existing one replaced through a temporary file in its directory (write, fsync,
// rename, fsync of the directory).
#include "platform/dos_fs_host.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/new_file.h"

namespace zuv::platform {
namespace {

std::string parent_of(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A symbolic link is replaced where it points, so that the link itself stays (a dangling
// link is replaced itself). `occupied` tells whether an entry holds the returned path now:
// then the new file must replace it, else it is written as a new file.
std::string final_target(const std::string& path, bool& occupied)
{
    struct stat st;
    occupied = lstat(path.c_str(), &st) == 0;
    if (!occupied || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Copies from the offset `at` of `from` to the end, appending to `to`.
int copy_by_read_write(int from, int to, off_t at)
{
    std::vector<char> buffer(1 << 18);
    for (;;) {
        ssize_t n = pread(from, buffer.data(), buffer.size(), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        if (int err = write_all(to, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return err;
        at += n;
    }
}

// The errors by which the kernel declines copy_file_range for this pair of files, rather
// than failing the copy itself (a full disk or an I/O error stays an error).
bool kernel_copy_refused(int err)
{
    return err == EXDEV || err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == EBADF ||
           err == EPERM || err == ETXTBSY;
}

// The errors by which FICLONE says the file systems share no blocks at all (rather than
// declining one file), so that a run of copies need not ask again.
bool reflink_unsupported(int err)
{
    return err == EOPNOTSUPP || err == ENOTTY || err == ENOSYS || err == EXDEV;
}

// Replaces the existing file `final_path` in the directory open as `dir_fd`: a named
// temporary file, filled and finished, renamed over it. 0 or an errno; on failure the
// temporary file is gone and the old file as it was.
int replace_existing(int dir_fd, const std::string& final_path, const FileFinish& finish,
                     const std::function<int(int fd)>& fill)
{
    const int err = write_through_temporary(dir_fd, finish, fill, [&](const std::string& temp) {
        return renameat(dir_fd, temp.c_str(), AT_FDCWD, final_path.c_str()) == 0 ? 0 : errno;
    });
    if (err != 0)
        return err;
    if (finish.sync)
        fsync(dir_fd);
    return 0;
}

}  // namespace

int copy_file_data(int from, int to)
{
    struct stat st;
    if (fstat(from, &st) != 0)
        return errno;
    return copy_file_data(from, to, st.st_size);
}

int copy_file_data(int from, int to, off_t size)
{
    bool try_reflink = true;
    return copy_file_data(from, to, size, try_reflink);
}

int copy_file_data(int from, int to, off_t size, bool& try_reflink)
{
    if (try_reflink) {
        if (ioctl(to, FICLONE, from) == 0)
            return 0;
        if (reflink_unsupported(errno))
            try_reflink = false;
    }
    loff_t at = 0;
    for (;;) {
        ssize_t n = copy_file_range(from, &at, to, nullptr, std::size_t{1} << 30, 0);
        if (n > 0)
            continue;
        if (n == 0) {
            // Some file systems report end of file at once for files they cannot copy in
            // the kernel; the plain copy then finds out whether there is more.
            if (at == 0 && size > 0)
                break;
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (!kernel_copy_refused(errno))
            return errno;
        break;
    }
    // `to` stands after the bytes copied so far; the plain copy goes on from there.
    return copy_by_read_write(from, to, at);
}

int source_unchanged(int fd, const struct stat& opened, int dir_fd, const std::string& name)
{
    struct stat now, named;
    if (fstat(fd, &now) != 0 || fstatat(dir_fd, name.c_str(), &named, 0) != 0)
        return EIO;
    const bool same = now.st_size == opened.st_size && now.st_mtim.tv_sec == opened.st_mtim.tv_sec &&
                      now.st_mtim.tv_nsec == opened.st_mtim.tv_nsec && same_inode(named, opened);
    return same ? 0 : EIO;
}

int copy_unchanged_source(int from, const struct stat& opened, int dir_fd, const std::string& name, int to,
                          bool& try_reflink)
{
    if (int err = copy_file_data(from, to, opened.st_size, try_reflink))
        return err;
    if (int err = source_unchanged(from, opened, dir_fd, name))
        return err;
    struct stat copy;
    if (fstat(to, &copy) != 0)
        return errno;
    return copy.st_size == opened.st_size ? 0 : EIO;
}

int host_entry(const std::string& host_path, HostEntry& entry)
{
    // The link's own status first: a missing entry or one that is no link costs one query.
    entry = HostEntry();
    if (lstat(host_path.c_str(), &entry.st) != 0)
        return errno;
    if (!S_ISLNK(entry.st.st_mode))
        return 0;
    struct stat followed;
    if (stat(host_path.c_str(), &followed) == 0) {
        entry.st = followed;
        return 0;
    }
    if (errno != ENOENT)
        return errno;
    entry.dangling = true;
    return 0;
}

bool is_read_only(const HostEntry& entry, const std::string& host_path)
{
    if (entry.is_directory() || entry.dangling)
        return false;
    if (access(host_path.c_str(), W_OK) != 0)
        return true;
    // The super-user may write anything; the mode bits still say what the file is meant to be.
    return geteuid() == 0 && (entry.st.st_mode & 0222) == 0;
}

int dos_attributes(const HostEntry& entry, std::string_view name, const std::string& host_path)
{
    int attributes = 0;
    if (entry.is_directory())
        attributes |= kAttrDirectory;
    else if (!entry.is_regular())
        attributes |= kAttrSystem;
    if (!name.empty() && name.front() == '.')
        attributes |= kAttrHidden;
    if (is_read_only(entry, host_path))
        attributes |= kAttrReadOnly;
    return attributes;
}

DosDateTime dos_date_time(const timespec& time)
{
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int last_dos_error() { return dos_error_from_errno(errno); }

Result<int> open_with_status(const std::string& host_path, struct stat& st)
{
    int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result<int>::failure(last_dos_error());
    if (fstat(fd, &st) != 0) {
        int err = last_dos_error();
        close(fd);
        return Result<int>::failure(err);
    }
    return fd;
}

int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int replace_file(const std::string& target, mode_t mode, bool exact_mode, const timespec* mtime,
                 const std::function<int(int fd)>& fill)
{
    return replace_file(target, mode, exact_mode, mtime, SyncPolicy::kAlways, fill);
}

namespace {

// Writes the file at `final_path` (`replacing`: an entry is there now) as replace_file says.
int write_at(const std::string& final_path, bool replacing, mode_t mode, bool exact_mode,
             const timespec* mtime, SyncPolicy sync, const std::function<int(int fd)>& fill)
{
    std::string dir = parent_of(final_path);
    FileFinish finish{mode, exact_mode, mtime, sync == SyncPolicy::kAlways || replacing};
    // A directory that may be written but not read is still held, though it cannot be synced.
    int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0)
        dir_fd = open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0)
        return last_dos_error();
    int err = 0;
    if (replacing) {
        err = replace_existing(dir_fd, final_path, finish, fill);
    } else {
        NewFileWays ways;
        err = write_new_file(dir_fd, final_path.substr(final_path.rfind('/') + 1), finish, ways, fill);
    }
    close(dir_fd);
    return err ? dos_error_from_errno(err) : 0;
}

}  // namespace

int replace_file(const std::string& target, mode_t mode, bool exact_mode, const timespec* mtime,
                 SyncPolicy sync, const std::function<int(int fd)>& fill)
{
    bool replacing = false;
    const std::string final_path = final_target(target, replacing);
    return write_at(final_path, replacing, mode, exact_mode, mtime, sync, fill);
}

int replace_entry(const std::string& target, mode_t mode, bool exact_mode,
                  const std::function<int(int fd)>& fill)
{
    struct stat st;
    const bool replacing = lstat(target.c_str(), &st) == 0;
    return write_at(target, replacing, mode, exact_mode, nullptr, SyncPolicy::kAlways, fill);
}

}  // namespace zuv::platform
