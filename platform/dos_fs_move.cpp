// The same-file question and the move of a file that never loses the only copy: a rename
// within one file system, else a synced copy whose length is checked before the source is
// deleted.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"

namespace zuv::platform {
namespace {

// Renames without replacing an existing entry; an errno. A file system without the
// no-replace rename falls back to a plain rename after a look for the name.
int rename_no_replace(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st;
    if (lstat(to.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Copies the open source `source` (opened by the name `source_fd`) into a temporary file
// renamed to `target`, synced and with the source's mode and modification time, after
// checking that the source did not change meanwhile and the copy holds all of it. 0 or a
// DOS error number (57 for a source that changed).
int verified_copy(int source_fd, const struct stat& st, const std::string& source, const std::string& target)
{
    bool try_reflink = true;
    return replace_file(target, st.st_mode, false, &st.st_mtim, SyncPolicy::kAlways, [&](int out) {
        return copy_unchanged_source(source_fd, st, AT_FDCWD, source, out, try_reflink);
    });
}

}  // namespace

bool DosFileSystem::same_file(std::string_view a, std::string_view b) const
{
    Result<Target> first = locate(a);
    Result<Target> second = locate(b);
    if (!first || !second || !first->exists() || !second->exists())
        return false;
    struct stat sa, sb;
    return stat(first->host().c_str(), &sa) == 0 && stat(second->host().c_str(), &sb) == 0 &&
           same_inode(sa, sb);
}

Status DosFileSystem::move_file(std::string_view from, std::string_view to, bool replace)
{
    Result<Target> source = locate_existing_not_root(from);
    if (!source)
        return Status::failure(source.error());
    HostEntry source_entry;
    if (int err = host_entry(source->host(), source_entry))
        return Status::failure(dos_error_from_errno(err));
    if (!source_entry.is_regular())
        return Status::failure(source_entry.dangling ? kFileNotFound : kPathFileAccessError);
    if (is_read_only(source_entry, source->host()))
        return Status::failure(kPermissionDenied);

    Result<Target> target = locate_not_root(to);
    if (!target)
        return Status::failure(target.error());
    bool target_exists = false;
    if (target->exists()) {
        HostEntry target_entry;
        if (host_entry(target->host(), target_entry) == 0 && !target_entry.dangling) {
            if (same_inode(target_entry.st, source_entry.st) || !target_entry.is_regular())
                return Status::failure(kPathFileAccessError);
            if (!replace)
                return Status::failure(kFileAlreadyExists);
            if (is_read_only(target_entry, target->host()))
                return Status::failure(kPermissionDenied);
        } else if (!replace) {
            return Status::failure(kFileAlreadyExists);
        }
        target_exists = true;
    }

    std::string source_host = source->host();
    std::string target_host = target->host();
    int err = target_exists ? (::rename(source_host.c_str(), target_host.c_str()) == 0 ? 0 : errno)
                            : rename_no_replace(source_host, target_host);
    if (err == 0)
        return {};
    if (err != EXDEV)
        return Status::failure(dos_error_from_errno(err));

    // Another file system: copy, check, and only then delete the source.
    struct stat st;
    Result<int> fd = open_with_status(source_host, st);
    if (!fd)
        return Status::failure(fd.error());
    struct stat existing;
    if (!target_exists && lstat(target_host.c_str(), &existing) == 0) {
        close(*fd);
        return Status::failure(kFileAlreadyExists);
    }
    int failed = verified_copy(*fd, st, source_host, target_host);
    // A source changed since its copy was checked stays, beside its complete older copy.
    if (failed == 0 && source_unchanged(*fd, st, AT_FDCWD, source_host) != 0)
        failed = kDeviceIoError;
    close(*fd);
    if (failed)
        return Status::failure(failed);
    if (unlink(source_host.c_str()) != 0)
        return Status::failure(last_dos_error());
    return {};
}

}  // namespace zuv::platform
