// Paths of the DOS file system: the current drive and per-drive current directories, the
// turning of DOS paths into absolute ones and into host paths (component by component,
// exact match first, then case-insensitive, then alias), and host paths back into DOS ones.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/dos_names.h"

namespace zuv::platform {
namespace {

int drive_index(char letter) { return ascii_upper(std::string(1, letter))[0] - 'A'; }

bool is_drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t j = text.find(separator, i);
        if (j == std::string_view::npos)
            j = text.size();
        if (j > i)
            parts.emplace_back(text.substr(i, j - i));
        i = j + 1;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, char separator)
{
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += separator;
        out += p;
    }
    return out;
}

// An absolute host path with ".", ".." and doubled "/" resolved lexically.
std::string normal_host_path(std::string_view path)
{
    std::vector<std::string> parts;
    for (std::string& p : split(path, '/')) {
        if (p == ".")
            continue;
        if (p == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(std::move(p));
    }
    return "/" + join(parts, '/');
}

std::string real_path(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The part of `path` below `root`, or nullopt when `root` does not hold it.
std::optional<std::string> below(const std::string& path, const std::string& root)
{
    if (root == "/")
        return path.substr(1);
    if (path == root)
        return std::string();
    if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
        return path.substr(root.size() + 1);
    return std::nullopt;
}

bool is_directory(const std::string& host)
{
    HostEntry entry;
    return host_entry(host, entry) == 0 && entry.is_directory();
}

}  // namespace

DosFileSystem::DosFileSystem(DriveMap map) : m_map(std::move(map)), m_index(std::make_shared<DosNameIndex>())
{
    char cwd[PATH_MAX];
    std::optional<std::string> start;
    if (getcwd(cwd, sizeof cwd))
        start = dos_path_of_host(cwd);
    if (start) {
        m_current_drive = (*start)[0];
        m_current_dirs[drive_index(m_current_drive)] = start->substr(3);
        return;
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
    (void)follow_current_directory();
}

std::string DosFileSystem::current_directory() const
{
    return std::string(1, m_current_drive) + ":\\" + m_current_dirs[drive_index(m_current_drive)];
}

Result<std::string> DosFileSystem::current_directory(char drive) const
{
    if (!is_drive_letter(drive))
        return Result<std::string>::failure(kInvalidCall);
    const Drive* d = m_map.find(drive);
    if (!d)
        return Result<std::string>::failure(kDeviceUnavailable);
    return std::string(1, d->letter) + ":\\" + m_current_dirs[drive_index(d->letter)];
}

Status DosFileSystem::follow_current_directory() const
{
    Result<std::string> host = host_path(current_directory());
    if (!host)
        return Status::failure(host.error());
    if (chdir(host->c_str()) != 0)
        return Status::failure(last_dos_error());
    return {};
}

Status DosFileSystem::change_drive(std::string_view drive)
{
    if (drive.empty() || !is_drive_letter(drive[0]))
        return Status::failure(kInvalidCall);
    const Drive* d = m_map.find(drive[0]);
    if (!d)
        return Status::failure(kDeviceUnavailable);
    if (!is_directory(d->root))
        return Status::failure(kDiskNotReady);
    std::string& dir = m_current_dirs[drive_index(d->letter)];
    // A current directory removed meanwhile falls back to the root, as a changed disk would.
    Result<std::string> host = host_path(std::string(1, d->letter) + ":\\" + dir);
    if (!host || !is_directory(*host))
        dir.clear();
    char previous = m_current_drive;
    m_current_drive = d->letter;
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
    if (!target->exists() || !is_directory(target->host()))
        return Status::failure(kPathNotFound);
    std::vector<std::string> parts = target->parents;
    if (!target->is_root())
        parts.push_back(target->name());
    std::string& dir = m_current_dirs[drive_index(target->drive)];
    std::string previous = dir;
    dir = join(parts, '\\');
    if (target->drive == m_current_drive) {
        if (chdir(target->host().c_str()) != 0) {
            int error = last_dos_error();
            dir = previous;
            return Status::failure(error);
        }
    }
    return {};
}

Result<std::vector<std::string>> DosFileSystem::split_path(std::string_view path, char& drive) const
{
    using R = Result<std::vector<std::string>>;
    if (!path.empty() && path.front() == '/') {
        std::optional<std::string> dos_path = dos_path_of_host(path);
        if (!dos_path)
            return R::failure(kPathNotFound);
        return split_path(*dos_path, drive);
    }
    drive = m_current_drive;
    if (path.size() >= 2 && path[1] == ':') {
        if (!is_drive_letter(path[0]))
            return R::failure(kInvalidCall);
        drive = ascii_upper(path.substr(0, 1))[0];
        path.remove_prefix(2);
    }
    if (!m_map.find(drive))
        return R::failure(kDeviceUnavailable);
    std::vector<std::string> parts;
    if (path.empty() || path.front() != '\\')
        parts = split(m_current_dirs[drive - 'A'], '\\');
    for (std::string& p : split(path, '\\')) {
        if (p == ".")
            continue;
        if (p == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(std::move(p));
    }
    return parts;
}

Result<std::string> DosFileSystem::full_path(std::string_view path) const
{
    char drive = 0;
    auto parts = split_path(path, drive);
    if (!parts)
        return Result<std::string>::failure(parts.error());
    return std::string(1, drive) + ":\\" + join(*parts, '\\');
}

Result<DosFileSystem::Target> DosFileSystem::locate(std::string_view path) const
{
    using R = Result<Target>;
    Target target;
    auto parts = split_path(path, target.drive);
    if (!parts)
        return R::failure(parts.error());
    const Drive* drive = m_map.find(target.drive);
    if (!is_directory(drive->root))
        return R::failure(kDiskNotReady);
    target.dir = drive->root;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        NameLookup found = m_index->find(target.dir, (*parts)[i]);
        if (found.match == NameMatch::kNone)
            return R::failure(kPathNotFound);
        target.dir = target.dir == "/" ? "/" + found.name : target.dir + "/" + found.name;
        if (!is_directory(target.dir))
            return R::failure(kPathNotFound);
        target.parents.push_back(std::move(found.name));
    }
    if (!parts->empty()) {
        target.given = parts->back();
        target.found = m_index->find(target.dir, target.given);
    }
    return target;
}

Result<std::string> DosFileSystem::host_path(std::string_view path) const
{
    Result<Target> target = locate(path);
    if (!target)
        return Result<std::string>::failure(target.error());
    return target->host();
}

std::optional<std::string> DosFileSystem::dos_path_of_host(std::string_view host_path) const
{
    if (host_path.empty() || host_path.front() != '/')
        return std::nullopt;
    std::string lexical = normal_host_path(host_path);
    std::string resolved = real_path(lexical);
    const Drive* best = nullptr;
    std::size_t best_length = 0;
    std::string rest;
    for (const Drive& d : m_map.drives()) {
        for (const std::string& root : {d.root, real_path(d.root)}) {
            for (const std::string& path : {lexical, resolved}) {
                std::optional<std::string> part = below(path, root);
                if (part && (!best || root.size() > best_length)) {
                    best = &d;
                    best_length = root.size();
                    rest = *part;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    for (char& c : rest)
        if (c == '/')
            c = '\\';
    return std::string(1, best->letter) + ":\\" + rest;
}

std::string DosFileSystem::accept_user_path(std::string_view text) const
{
    if (!text.empty() && text.front() == '/')
        if (std::optional<std::string> dos_path = dos_path_of_host(text))
            return *dos_path;
    return std::string(text);
}

}  // namespace zuv::platform
