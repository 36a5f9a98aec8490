// The per-directory name index behind case-insensitive and alias look-ups.
#include "platform/dos_name_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/dos_names.h"

namespace zuv::platform {
namespace {

constexpr std::size_t kKeptDirectories = 8;

std::string join(const std::string& dir, std::string_view name)
{
    std::string out = dir;
    if (out.empty() || out.back() != '/')
        out += '/';
    out += name;
    return out;
}

bool exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool DosNameIndex::build(Dir& dir)
{
    struct stat st;
    if (stat(dir.host_dir.c_str(), &st) != 0)
        return false;
    DIR* d = opendir(dir.host_dir.c_str());
    if (!d)
        return false;
    dir.names.clear();
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..")
            dir.names.emplace_back(name);
    }
    closedir(d);
    std::sort(dir.names.begin(), dir.names.end());
    dir.by_upper.clear();
    for (std::size_t i = 0; i < dir.names.size(); ++i)
        dir.by_upper.emplace(ascii_upper(dir.names[i]), i);
    dir.by_alias.clear();
    dir.aliases_built = false;
    dir.dev = st.st_dev;
    dir.ino = st.st_ino;
    dir.mtime = st.st_mtim;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    dir.young = now.tv_sec - st.st_mtim.tv_sec < 2;
    return true;
}

DosNameIndex::Dir* DosNameIndex::current(const std::string& host_dir, bool force_rebuild, bool& built)
{
    auto it = std::find_if(m_dirs.begin(), m_dirs.end(),
                           [&](const Dir& d) { return d.host_dir == host_dir; });
    if (it == m_dirs.end()) {
        m_dirs.emplace_front();
        m_dirs.front().host_dir = host_dir;
        force_rebuild = true;
        if (m_dirs.size() > kKeptDirectories)
            m_dirs.pop_back();
    } else if (it != m_dirs.begin()) {
        m_dirs.splice(m_dirs.begin(), m_dirs, it);
    }
    Dir& dir = m_dirs.front();
    if (!force_rebuild) {
        struct stat st;
        force_rebuild = stat(host_dir.c_str(), &st) != 0 || st.st_dev != dir.dev
                     || st.st_ino != dir.ino || !same_time(st.st_mtim, dir.mtime);
    }
    built = force_rebuild;
    if (force_rebuild && !build(dir)) {
        m_dirs.pop_front();
        return nullptr;
    }
    return &dir;
}

NameLookup DosNameIndex::find(const std::string& host_dir, std::string_view component)
{
    if (component.empty())
        return {};
    if (exists(join(host_dir, component)))
        return {NameMatch::kExact, std::string(component)};

    std::lock_guard lock(m_mutex);
    std::string upper = ascii_upper(component);
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool built = false;
        Dir* dir = current(host_dir, attempt > 0, built);
        if (!dir)
            return {};
        if (auto it = dir->by_upper.find(upper); it != dir->by_upper.end()) {
            const std::string& name = dir->names[it->second];
            if (exists(join(host_dir, name)))
                return {NameMatch::kCase, name};
            continue;
        }
        if (component.find('~') != std::string_view::npos) {
            if (!dir->aliases_built) {
                std::vector<std::string> shorts = short_names(dir->names);
                for (std::size_t i = 0; i < shorts.size(); ++i)
                    if (shorts[i] != dir->names[i])
                        dir->by_alias.emplace(ascii_upper(shorts[i]), i);
                dir->aliases_built = true;
            }
            if (auto it = dir->by_alias.find(upper); it != dir->by_alias.end()) {
                const std::string& name = dir->names[it->second];
                if (exists(join(host_dir, name)))
                    return {NameMatch::kAlias, name};
                continue;
            }
        }
        if (!dir->young || built)
            return {};
    }
    return {};
}

}  // namespace zuv::platform
