// A run of copies between two directories held open: each file is found and written by
// its name relative to them (fstatat, openat, linkat), a free target name gets a new file
// named only when complete, and anything else goes the way of copy_file.
#include "platform/directory_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/dos_name_index.h"
#include "platform/host_path.h"

namespace zuv::platform {
namespace {

bool single_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Opens a directory to be held for a run: for reading where that is allowed, else as a
// path only, which is enough for the calls relative to it.
int open_held_directory(const std::string& host)
{
    int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fd = open(host.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

}  // namespace

Result<DirectoryCopy> DosFileSystem::directory_copy(std::string_view from_dir, std::string_view to_dir) const
{
    using R = Result<DirectoryCopy>;
    Result<Target> from = locate(from_dir);
    if (!from)
        return R::failure(from.error());
    Result<Target> to = locate(to_dir);
    if (!to)
        return R::failure(to.error());
    if (!from->exists() || !to->exists())
        return R::failure(kPathNotFound);
    std::string from_host = from->host(), to_host = to->host();
    int from_fd = open_held_directory(from_host);
    if (from_fd < 0)
        return R::failure(kPathNotFound);
    int to_fd = open_held_directory(to_host);
    if (to_fd < 0) {
        close(from_fd);
        return R::failure(kPathNotFound);
    }
    return DirectoryCopy(m_index, std::move(from_host), from_fd, std::move(to_host), to_fd);
}

DirectoryCopy::DirectoryCopy(std::shared_ptr<DosNameIndex> index, std::string from_host, int from_fd,
                             std::string to_host, int to_fd)
    : m_index(std::move(index)), m_from_host(std::move(from_host)), m_to_host(std::move(to_host)),
      m_from_fd(from_fd), m_to_fd(to_fd)
{
}

DirectoryCopy::DirectoryCopy(DirectoryCopy&& other) noexcept
    : m_index(std::move(other.m_index)), m_from_host(std::move(other.m_from_host)),
      m_to_host(std::move(other.m_to_host)), m_from_fd(other.m_from_fd), m_to_fd(other.m_to_fd),
      m_ways(other.m_ways), m_no_reflink_from(std::move(other.m_no_reflink_from))
{
    other.m_from_fd = -1;
    other.m_to_fd = -1;
}

DirectoryCopy::~DirectoryCopy()
{
    if (m_from_fd >= 0)
        close(m_from_fd);
    if (m_to_fd >= 0)
        close(m_to_fd);
}

int DirectoryCopy::find_source(std::string_view from_name, std::string& host_name, struct stat& st) const
{
    host_name = from_name;
    if (fstatat(m_from_fd, host_name.c_str(), &st, 0) == 0)
        return 0;
    if (errno != ENOENT)
        return last_dos_error();
    // Another letter case or an alias; a dangling link of the exact name ends here as well.
    NameLookup found = m_index->find(m_from_host, from_name);
    if (found.match == NameMatch::kNone)
        return kFileNotFound;
    host_name = std::move(found.name);
    return fstatat(m_from_fd, host_name.c_str(), &st, 0) == 0 ? 0 : last_dos_error();
}

bool DirectoryCopy::reflink_refused_from(dev_t dev) const
{
    return std::find(m_no_reflink_from.begin(), m_no_reflink_from.end(), dev) != m_no_reflink_from.end();
}

Status DirectoryCopy::copy(std::string_view from_name, std::string_view to_name)
{
    return copy(from_name, to_name, false);
}

Status DirectoryCopy::copy_new(std::string_view from_name, std::string_view to_name)
{
    return copy(from_name, to_name, true);
}

Status DirectoryCopy::copy(std::string_view from_name, std::string_view to_name, bool known_free)
{
    if (!single_name(from_name) || !single_name(to_name))
        return Status::failure(kPathFileAccessError);
    std::string source_name;
    struct stat source;
    if (int err = find_source(from_name, source_name, source))
        return Status::failure(err);
    if (!S_ISREG(source.st_mode))
        return Status::failure(kPathFileAccessError);
    // A target that exists in any form (or cannot be looked at) is copy_file's case: the
    // checks against the source and its read-only state, a link replaced where it points,
    // the old file replaced only by a complete copy.
    const std::string target_name(to_name);
    struct stat target;
    if (!known_free &&
        (fstatat(m_to_fd, target_name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT))
        return copy_host_file(host_child(m_from_host, source_name), host_child(m_to_host, target_name));

    int fd = openat(m_from_fd, source_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Status::failure(last_dos_error());
    struct stat st;
    int opened_err = fstat(fd, &st) != 0 ? last_dos_error() : S_ISREG(st.st_mode) ? 0 : kPathFileAccessError;
    if (opened_err) {
        close(fd);
        return Status::failure(opened_err);
    }
    bool try_reflink = !reflink_refused_from(st.st_dev);
    const bool tried = try_reflink;
    FileFinish finish{st.st_mode, false, &st.st_mtim, false};
    int err = write_new_file(m_to_fd, target_name, finish, m_ways, [&](int out) {
        return copy_unchanged_source(fd, st, m_from_fd, source_name, out, try_reflink);
    });
    if (tried && !try_reflink)
        m_no_reflink_from.push_back(st.st_dev);
    close(fd);
    // The caller's directory listing holds only normal files: a name it did not list may
    // be a directory, a hidden or a system file, which copy_file's way refuses or replaces
    // as it always does. A regular file there took the name since the listing.
    if (err == EEXIST && known_free) {
        struct stat taken;
        if (fstatat(m_to_fd, target_name.c_str(), &taken, 0) != 0 || !S_ISREG(taken.st_mode))
            return copy_host_file(host_child(m_from_host, source_name), host_child(m_to_host, target_name));
    }
    return err ? Status::failure(dos_error_from_errno(err)) : Status();
}

}  // namespace zuv::platform
