// DOS paths turned into absolute ones and into host paths, component by component (an
// exact match first, then a case-insensitive one, then an alias), absolute host paths
// resolved exactly, and host paths back into DOS paths of the drive whose root holds them.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/dos_fs.h"
#include "platform/dos_fs_target.h"
#include "platform/dos_names.h"
#include "platform/dos_path_parts.h"
#include "platform/drive_directories.h"
#include "platform/host_path.h"

namespace zuv::platform {
namespace {

// Appends one component to a path's components, "." and ".." resolved; ".." never climbs
// above the root.
void append_component(std::vector<std::string>& parts, std::string component)
{
    if (component == ".")
        return;
    if (component == "..") {
        if (!parts.empty())
            parts.pop_back();
        return;
    }
    parts.push_back(std::move(component));
}

// An absolute host path with ".", ".." and doubled "/" resolved lexically.
std::string normal_host_path(std::string_view path)
{
    std::vector<std::string> parts;
    for (std::string& p : split_components(path, '/'))
        append_component(parts, std::move(p));
    return "/" + join_components(parts, '/');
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

}  // namespace

Result<std::vector<std::string>> DosFileSystem::split_path(std::string_view path, char& drive) const
{
    using R = Result<std::vector<std::string>>;
    if (!path.empty() && path.front() == '/') {
        std::optional<std::string> dos_path = dos_path_of_host(path);
        if (!dos_path)
            return R::failure(kPathNotFound);
        return split_path(*dos_path, drive);
    }
    // Only a path that leaves out its drive or its root depends on the current directory,
    // which follows the process working directory.
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    if (!has_drive || path.size() < 3 || path[2] != '\\')
        follow_working_directory();
    drive = m_current_drive;
    if (has_drive) {
        if (!is_drive_letter(path[0]))
            return R::failure(kInvalidCall);
        drive = ascii_upper(path.substr(0, 1))[0];
        path.remove_prefix(2);
    }
    if (!m_map.find(drive))
        return R::failure(kDeviceUnavailable);
    std::vector<std::string> parts;
    if (path.empty() || path.front() != '\\')
        parts = split_components(stored_drive_directory(drive), '\\');
    for (std::string& p : split_components(path, '\\')) {
        // A "/" or NUL inside a name would let the host take the name apart (and climb out
        // of the drive with "x/../.."): no DOS name holds them.
        if (p.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
            return R::failure(kPathFileAccessError);
        append_component(parts, std::move(p));
    }
    return parts;
}

Result<std::string> DosFileSystem::full_path(std::string_view path) const
{
    char drive = 0;
    auto parts = split_path(path, drive);
    if (!parts)
        return Result<std::string>::failure(parts.error());
    return std::string(1, drive) + ":\\" + join_components(*parts, '\\');
}

// An absolute host path names its entry exactly: each component is the host name as it
// stands (no other letter case, no alias, no "\" taken as a separator), so a name that a
// DOS path cannot spell, or one with a twin in another case, is reached as itself.
Result<DosFileSystem::Target> DosFileSystem::locate_host(std::string_view path) const
{
    using R = Result<Target>;
    // The host would cut the name at a NUL and reach another entry.
    if (path.find('\0') != std::string_view::npos)
        return R::failure(kPathFileAccessError);
    const std::string lexical = normal_host_path(path);
    std::vector<std::string> parts = split_components(lexical, '/');
    std::string rest;
    const Drive* drive = drive_holding(lexical, rest);
    if (!drive && !parts.empty()) {
        // The directory holding the entry may be reached through a link; the entry itself
        // is not followed.
        std::string parent = "/" +
                             join_components(std::vector<std::string>(parts.begin(), parts.end() - 1), '/');
        drive = drive_holding(host_child(real_path(parent), parts.back()), rest);
    }
    if (!drive)
        return R::failure(kPathNotFound);
    Target target;
    target.drive = drive->letter;
    if (!is_host_directory(drive->root))
        return R::failure(kDiskNotReady);
    target.dir = drive->root;
    std::vector<std::string> below = split_components(rest, '/');
    for (std::size_t i = 0; i + 1 < below.size(); ++i) {
        target.dir = host_child(target.dir, below[i]);
        if (!is_host_directory(target.dir))
            return R::failure(kPathNotFound);
        target.parents.push_back(below[i]);
    }
    if (!below.empty()) {
        target.given = below.back();
        struct stat st;
        if (lstat(host_child(target.dir, target.given).c_str(), &st) == 0)
            target.found = {NameMatch::kExact, target.given};
    }
    return target;
}

const Drive* DosFileSystem::drive_holding(const std::string& host_path, std::string& rest) const
{
    // The roots as mapped first: they cost no look-up on disk.
    for (bool resolved : {false, true}) {
        const Drive* best = nullptr;
        std::size_t best_length = 0;
        for (const Drive& d : m_map.drives()) {
            const std::string root = resolved ? real_path(d.root) : d.root;
            std::optional<std::string> part = below(host_path, root);
            if (part && (!best || root.size() > best_length)) {
                best = &d;
                best_length = root.size();
                rest = *part;
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

Result<DosFileSystem::Target> DosFileSystem::locate(std::string_view path) const
{
    using R = Result<Target>;
    if (!path.empty() && path.front() == '/')
        return locate_host(path);
    Target target;
    auto parts = split_path(path, target.drive);
    if (!parts)
        return R::failure(parts.error());
    const Drive* drive = m_map.find(target.drive);
    if (!is_host_directory(drive->root))
        return R::failure(kDiskNotReady);
    target.dir = drive->root;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        NameLookup found = m_index->find(target.dir, (*parts)[i]);
        if (found.match == NameMatch::kNone)
            return R::failure(kPathNotFound);
        target.dir = host_child(target.dir, found.name);
        if (!is_host_directory(target.dir))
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

Result<DosFileSystem::Target> DosFileSystem::locate_not_root(std::string_view path) const
{
    Result<Target> target = locate(path);
    if (target && target->is_root())
        return Result<Target>::failure(kPathFileAccessError);
    return target;
}

Result<DosFileSystem::Target> DosFileSystem::locate_existing_not_root(std::string_view path) const
{
    Result<Target> target = locate(path);
    if (target && !target->exists())
        return Result<Target>::failure(kFileNotFound);
    if (target && target->is_root())
        return Result<Target>::failure(kPathFileAccessError);
    return target;
}

std::string DosFileSystem::accept_user_path(std::string_view text) const
{
    if (!text.empty() && text.front() == '/')
        if (std::optional<std::string> dos_path = dos_path_of_host(text))
            return *dos_path;
    return std::string(text);
}

}  // namespace zuv::platform
