// Reading a host directory's names once and finding them by their DOS short names.
#include "search/host_directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/dos_names.h"

namespace zuv {

const HostDirectory::Entry* HostDirectory::find(std::string_view dos_name)
{
    if (!m_read)
        read();
    const auto it = m_by_short_name.find(platform::ascii_upper(dos_name));
    return it == m_by_short_name.end() ? nullptr : &m_entries[it->second];
}

std::string HostDirectory::child_path(const std::string& name) const
{
    return m_path.ends_with('/') ? m_path + name : m_path + "/" + name;
}

bool HostDirectory::is_link(const Entry& entry) const
{
    if (entry.type != DT_UNKNOWN)
        return entry.type == DT_LNK;
    struct stat st {};
    return ::lstat(child_path(entry.name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void HostDirectory::read()
{
    m_read = true;
    DIR* dir = ::opendir(m_path.c_str());
    if (!dir)
        return;
    while (const dirent* d = ::readdir(dir)) {
        const std::string_view name = d->d_name;
        if (name == "." || name == "..")
            continue;
        m_entries.push_back({std::string(name), d->d_type});
    }
    ::closedir(dir);
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        names.push_back(e.name);
    const std::vector<std::string> shorts = platform::short_names(names);
    m_by_short_name.reserve(shorts.size());
    for (std::size_t i = 0; i < shorts.size(); ++i)
        m_by_short_name.emplace(platform::ascii_upper(shorts[i]), i);
}

}  // namespace zuv
