// Host-side helpers of the DOS file system: what an entry is, its DOS attributes and date,
// errno mapping, the kernel's copy of file data, and the replacement of a file through a
// temporary file.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_fs.h"

namespace zuv::platform {

struct HostEntry {
    struct stat st {};      // of the target when the entry is a symbolic link
    bool dangling = false;  // a symbolic link whose target is missing (st is the link's own)
    bool is_directory() const { return !dangling && S_ISDIR(st.st_mode); }
    bool is_regular() const { return !dangling && S_ISREG(st.st_mode); }
};

// Whether two statuses are of the same file (device and inode).
inline bool same_inode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Follows symbolic links; 0 or an errno.
int host_entry(const std::string& host_path, HostEntry& entry);

// The DOS attribute byte of an entry named `name` at `host_path`.
int dos_attributes(const HostEntry& entry, std::string_view name, const std::string& host_path);
bool is_read_only(const HostEntry& entry, const std::string& host_path);

DosDateTime dos_date_time(const timespec& time);

// Error of a failed host call: the DOS number of the current errno.
int last_dos_error();

// Opens `host_path` read-only and reads its status into `st` (the source of a copy): the
// descriptor, or the DOS error number.
Result<int> open_with_status(const std::string& host_path, struct stat& st);

// Writes `target` afresh: the content from `fill` (which returns 0 or an errno), the
// permission bits `mode` (through the umask unless `exact_mode`), the modification time
// `mtime` when given. A missing target is written as a new file named only when complete
// (write_new_file, new_file.h: 58 when the name was taken meanwhile); an existing one is
// replaced by a temporary file in the same directory, synced and renamed over it. Returns
// 0 or a DOS error number; on failure no new file is left and the target is untouched.
int replace_file(const std::string& target, mode_t mode, bool exact_mode, const timespec* mtime,
                 const std::function<int(int fd)>& fill);

// When replace_file syncs the new file before it is named.
enum class SyncPolicy {
    kAlways,         // always (whole-file writes: the bytes exist nowhere else)
    kWhenReplacing,  // only when it replaces an existing file (copies: the source still
                     // holds the bytes, so a crash can lose nothing before the rename)
};
int replace_file(const std::string& target, mode_t mode, bool exact_mode, const timespec* mtime,
                 SyncPolicy sync, const std::function<int(int fd)>& fill);

// replace_file for an entry that must stay where it is: a symbolic link at `target` is
// itself replaced by the new file (synced), and what it points to is left as it was.
int replace_entry(const std::string& target, mode_t mode, bool exact_mode,
                  const std::function<int(int fd)>& fill);

// Copies the whole of `from` to the empty file `to`, freshly opened: first as a reflink
// (FICLONE) where the file system shares blocks, else through copy_file_range, else by
// read and write when the kernel refuses the in-kernel copy (EXDEV, EINVAL, ENOSYS,
// EOPNOTSUPP and the like). `from` is read at explicit offsets, its file offset left alone,
// so that a second call copies it again from the start. 0 or an errno.
int copy_file_data(int from, int to);
// The same for a source of `size` bytes by the caller's status of it.
int copy_file_data(int from, int to, off_t size);
// The same within a run of copies: the reflink is tried only while `try_reflink`, which is
// cleared when the file systems turn out to share no blocks.
int copy_file_data(int from, int to, off_t size, bool& try_reflink);

// Whether the source of a copy is still as it was when it was opened: the open descriptor
// `fd` shows the length and the modification time of `opened` (its status then), and the
// name it was opened by (`name` relative to the directory `dir_fd`, or AT_FDCWD, links
// followed) still names that file. A source another program rewrote, truncated or replaced
// meanwhile may have given the copy old bytes, new ones or a mixture. 0, or EIO (DOS error
// 57) for a source that changed.
int source_unchanged(int fd, const struct stat& opened, int dir_fd, const std::string& name);
// copy_file_data of the source `from` (of status `opened`, found as `name` relative to
// `dir_fd`), then the check that the source did not change meanwhile and that the copy
// holds as many bytes: 0, EIO for a changed source or a short copy, or the copy's errno.
int copy_unchanged_source(int from, const struct stat& opened, int dir_fd, const std::string& name, int to,
                          bool& try_reflink);

// The copy of copy_file once both sides are known as host paths: the source a regular
// file, the target existing or not (dos_fs_changes.cpp).
Status copy_host_file(const std::string& source_host, const std::string& target_host);

// Writes all of `bytes` to `fd`; 0 or an errno.
int write_all(int fd, std::string_view bytes);

}  // namespace zuv::platform
