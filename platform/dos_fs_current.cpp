// The current drive and the current directory of each drive. The process working
// directory is kept on the host folder of the current directory, and read back: when
// something else moved it, the current drive and directory follow. The directories of
// all drives live in the process environment (drive_directories.h), shared with the
// libraries' copies of this layer.
#include <unistd.h>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/dos_path_parts.h"
#include "platform/drive_directories.h"

namespace zuv::platform {

// Starts on the drive that holds the process working directory. When no drive maps that directory,
// the first fixed drive is taken, else the first drive of the map, and the process is moved there.
DosFileSystem::DosFileSystem(DriveMap map) : m_map(std::move(map)), m_index(std::make_shared<DosNameIndex>())
{
    m_working_directory = working_directory();
    if (!m_working_directory.empty()) {
        if (std::optional<std::string> start = dos_path_of_host(m_working_directory)) {
            // A DOS path here looks like "C:\DIR\SUB": index 0 is the letter and substr(3) leaves
            // "DIR\SUB", or "" for the root. Directories are stored in this form, and
            // current_directory() puts the "C:\" back.
            m_current_drive = (*start)[0];
            store_drive_directory(m_current_drive, start->substr(3));
            return;
        }
    }
    const Drive* first = nullptr;
    for (const Drive& d : m_map.drives())
        if (d.type == kDriveFixed) {
            first = &d;
            break;
        }
    if (!first && !m_map.drives().empty())
        first = &m_map.drives().front();
    if (!first)
        return;
    m_current_drive = first->letter;
    // The directory stored for this drive may not be usable; then the root is tried instead. A
    // second failure is dropped, so the drive is still selected while the process stays where it
    // was.
    if (!follow_current_directory()) {
        store_drive_directory(m_current_drive, "");
        (void)follow_current_directory();
    }
}

void DosFileSystem::follow_working_directory() const
{
    std::string now = working_directory();
    // An empty result means the working directory could not be read, and an equal one that nothing
    // moved; both keep the current drive.
    if (now.empty() || now == m_working_directory)
        return;
    // Remembered even when no drive maps it, so a move outside all drives is looked up once and
    // leaves the DOS drive and directory as they were.
    m_working_directory = now;
    if (std::optional<std::string> dos_path = dos_path_of_host(now)) {
        m_current_drive = (*dos_path)[0];
        store_drive_directory(m_current_drive, dos_path->substr(3));
    }
}

char DosFileSystem::current_drive() const
{
    follow_working_directory();
    return m_current_drive;
}

std::string DosFileSystem::current_directory() const
{
    follow_working_directory();
    return std::string(1, m_current_drive) + ":\\" + stored_drive_directory(m_current_drive);
}

Result<std::string> DosFileSystem::current_directory(char drive) const
{
    if (!is_drive_letter(drive))
        return Result<std::string>::failure(kInvalidCall);
    const Drive* d = m_map.find(drive);
    if (!d)
        return Result<std::string>::failure(kDeviceUnavailable);
    // Has to run before the stored directory is read, since it may rewrite the entry of this very
    // drive.
    follow_working_directory();
    return std::string(1, d->letter) + ":\\" + stored_drive_directory(d->letter);
}

Status DosFileSystem::follow_current_directory() const
{
    Result<std::string> host = host_path(current_directory());
    if (!host)
        return Status::failure(host.error());
    if (chdir(host->c_str()) != 0)
        return Status::failure(last_dos_error());
    // Read back instead of keeping the path given to chdir, which may be spelled differently, for
    // instance through a symbolic link. Otherwise the next follow_working_directory() would take
    // this move for a foreign one.
    m_working_directory = working_directory();
    return {};
}

Status DosFileSystem::change_drive(std::string_view drive)
{
    if (drive.empty() || !is_drive_letter(drive[0]))
        return Status::failure(kInvalidCall);
    // Also needed for the switch below: follow_current_directory() follows the working directory
    // again, and an unnoticed move would then overwrite the newly set m_current_drive.
    follow_working_directory();
    const Drive* d = m_map.find(drive[0]);
    if (!d)
        return Status::failure(kDeviceUnavailable);
    if (!is_host_directory(d->root))
        return Status::failure(kDiskNotReady);
    // A current directory removed meanwhile falls back to the root, as a changed disk would.
    Result<std::string> host = host_path(std::string(1, d->letter) + ":\\" +
                                         stored_drive_directory(d->letter));
    if (!host || !is_host_directory(*host))
        store_drive_directory(d->letter, "");
    char previous = m_current_drive;
    m_current_drive = d->letter;
    // On failure the old drive comes back, but a directory reset to the root above stays reset.
    if (Status s = follow_current_directory(); !s) {
        m_current_drive = previous;
        return s;
    }
    return {};
}

Status DosFileSystem::change_directory(std::string_view path)
{
    Result<Target> target = locate(path);
    if (!target)
        return Status::failure(target.error());
    if (!target->exists() || !is_host_directory(target->host()))
        return Status::failure(kPathNotFound);
    std::vector<std::string> parts = target->parents;
    if (!target->is_root())
        parts.push_back(target->name());
    // Only the current drive moves the process. With C: current, "D:\DATA" just stores "DATA" for
    // D:, and a later change_drive to D: enters it. The chdir comes before the store, so a failed
    // one leaves the stored directory alone.
    if (target->drive == m_current_drive) {
        if (chdir(target->host().c_str()) != 0)
            return Status::failure(last_dos_error());
        m_working_directory = working_directory();
    }
    store_drive_directory(target->drive, join_components(parts, '\\'));
    return {};
}

}  // namespace zuv::platform
