// Changes to the DOS file system: copy, delete, rename and make a directory. The copy's
// data goes through the kernel (reflink or copy_file_range, see copy_file_data).
//
// A copy onto the source itself fails with 75 (path/file access error): the target names
// the file being read, which DOS refuses in the same way as any other access conflict.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/host_path.h"

namespace zuv::platform {

// Copies between two resolved host paths for copy_file and copy_file_as. Everything that can be
// refused is checked by name first, so a refused copy never touches the target; replace_file then
// builds the new file and calls back for the data.
Status copy_host_file(const std::string& source_host, const std::string& target_host)
{
    HostEntry source_entry;
    if (int err = host_entry(source_host, source_entry))
        return Status::failure(dos_error_from_errno(err));
    if (!source_entry.is_regular())
        return Status::failure(source_entry.dangling ? kFileNotFound : kPathFileAccessError);
    HostEntry target_entry;
    // A missing target and a dangling link both skip these checks and count as a free name here.
    if (host_entry(target_host, target_entry) == 0 && !target_entry.dangling) {
        // The inode decides, not the spelling, so a hard link or symbolic link to the source is
        // refused with 75 before anything is written.
        if (same_inode(target_entry.st, source_entry.st) || !target_entry.is_regular())
            return Status::failure(kPathFileAccessError);
        if (is_read_only(target_entry, target_host))
            return Status::failure(kPermissionDenied);
    }

    // From here on the status filled in with the open counts, not the earlier look-up: it supplies
    // the permission bits and modification time, and the callback gets it to detect a source that
    // changed.
    struct stat st;
    Result<int> fd = open_with_status(source_host, st);
    if (!fd)
        return Status::failure(fd.error());
    bool try_reflink = true;
    int err = replace_file(
        target_host, st.st_mode, false, &st.st_mtim, SyncPolicy::kWhenReplacing,
        [&](int out) { return copy_unchanged_source(*fd, st, AT_FDCWD, source_host, out, try_reflink); });
    // The callback reads through this descriptor, so it is closed only after replace_file returns,
    // on success and failure alike.
    close(*fd);
    return err ? Status::failure(err) : Status();
}

Status DosFileSystem::copy_file(std::string_view from, std::string_view to)
{
    Result<Target> source = locate(from);
    if (!source)
        return Status::failure(source.error());
    if (!source->exists())
        return Status::failure(kFileNotFound);
    Result<Target> target = locate_not_root(to);
    if (!target)
        return Status::failure(target.error());
    return copy_host_file(source->host(), target->host());
}

// The name is joined to the host directory without a look-up, so "foo.txt" beside an existing
// "FOO.TXT" makes a second file on a case-sensitive file system.
Status DosFileSystem::copy_file_as(std::string_view from, std::string_view to_dir, std::string_view name)
{
    // A "/" would lead out of the directory, and a NUL would cut the path short in the system
    // calls.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return Status::failure(kPathFileAccessError);
    Result<Target> source = locate(from);
    if (!source)
        return Status::failure(source.error());
    if (!source->exists())
        return Status::failure(kFileNotFound);
    Result<Target> dir = locate(to_dir);
    if (!dir)
        return Status::failure(dir.error());
    if (!dir->exists())
        return Status::failure(kPathNotFound);
    const std::string host_dir = dir->host();
    HostEntry dir_entry;
    if (host_entry(host_dir, dir_entry) != 0 || !dir_entry.is_directory())
        return Status::failure(kPathNotFound);
    return copy_host_file(source->host(), host_child(host_dir, name));
}

Status DosFileSystem::delete_file(std::string_view path)
{
    Result<Target> t = locate(path);
    if (!t)
        return Status::failure(t.error());
    if (!t->exists())
        return Status::failure(kFileNotFound);
    HostEntry entry;
    if (int err = host_entry(t->host(), entry))
        return Status::failure(dos_error_from_errno(err));
    if (t->is_root() || entry.is_directory())
        return Status::failure(kPathFileAccessError);
    // unlink asks only for write permission on the directory, so the kernel would delete a
    // read-only file; the refusal with 70 has to come from here.
    if (is_read_only(entry, t->host()))
        return Status::failure(kPermissionDenied);
    if (unlink(t->host().c_str()) != 0)
        return Status::failure(last_dos_error());
    return {};
}

Status DosFileSystem::rename(std::string_view from, std::string_view to)
{
    Result<Target> source = locate_existing_not_root(from);
    if (!source)
        return Status::failure(source.error());
    Result<Target> target = locate_not_root(to);
    if (!target)
        return Status::failure(target.error());

    std::string source_host = source->host();
    // Built from the name as given, not the one found: renaming foo.txt to FOO.TXT finds foo.txt,
    // and the new spelling would otherwise be lost.
    std::string new_host = host_child(target->dir, target->given);
    if (target->exists()) {
        // The new name may only name the very entry being renamed: a change of case, or the
        // entry's own alias. Anything else is another file that a rename would destroy.
        struct stat a, b, dir_a, dir_b;
        // Same inode and same parent directory are not enough: two hard links a.txt and b.txt in
        // one directory pass both tests. An exact match on a name other than the source's, for a
        // file with more than one link, is therefore taken as another entry and gives 58.
        bool same = lstat(source_host.c_str(), &a) == 0 && lstat(target->host().c_str(), &b) == 0 &&
                    same_inode(a, b) && stat(source->dir.c_str(), &dir_a) == 0 &&
                    stat(target->dir.c_str(), &dir_b) == 0 && same_inode(dir_a, dir_b) &&
                    (target->found.match != NameMatch::kExact || target->found.name == source->name() ||
                     S_ISDIR(a.st_mode) || a.st_nlink == 1);
        if (!same)
            return Status::failure(kFileAlreadyExists);
        // Giving the entry's own alias or its present name succeeds without a change, so a long
        // name is not replaced by its alias.
        if (target->found.match == NameMatch::kAlias || target->given == source->name())
            return {};
        if (::rename(source_host.c_str(), new_host.c_str()) != 0)
            return Status::failure(last_dos_error());
        return {};
    }
    // The kernel tests and renames in one step, so a name taken since the look-up makes this fail
    // instead of being overwritten.
    if (renameat2(AT_FDCWD, source_host.c_str(), AT_FDCWD, new_host.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // EINVAL and ENOSYS lead to the plain rename below. EINVAL also comes from moving a directory
    // below itself, which the plain rename refuses again.
    if (errno != EINVAL && errno != ENOSYS)
        return Status::failure(errno == EXDEV ? kPathFileAccessError : last_dos_error());
    // A file system without the no-replace rename: the look-up above found no such name.
    if (::rename(source_host.c_str(), new_host.c_str()) != 0)
        return Status::failure(errno == EXDEV ? kPathFileAccessError : last_dos_error());
    return {};
}

Status DosFileSystem::make_directory(std::string_view path)
{
    Result<Target> t = locate(path);
    if (!t)
        return Status::failure(t.error());
    // The look-up ignores letter case, so "work" is refused beside "WORK" even where the host
    // would allow both.
    if (t->exists())
        return Status::failure(kPathFileAccessError);
    // EEXIST means the name was taken after the look-up, and gives the same 75 as the check above.
    if (mkdir(t->host().c_str(), 0777) != 0)
        return Status::failure(errno == EEXIST ? kPathFileAccessError : last_dos_error());
    return {};
}

}  // namespace zuv::platform
