// Reading a host directory's names once and finding them by their DOS short names.
#include "search/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_names.h"

namespace zuv {

const HostDirectory::Entry* HostDirectory::find(std::string_view dos_name)
{
    // The directory is read only at the first lookup, so an object that is never asked costs no
    // system call.
    if (!m_read)
        read();
    const auto it = m_by_short_name.find(platform::ascii_upper(dos_name));
    // The entries are filled in once and not added to later, so the pointer stays good while this
    // object lives.
    return it == m_by_short_name.end() ? nullptr : &m_entries[it->second];
}

std::string HostDirectory::child_path(const std::string& name) const
{
    // A root already ends in "/": "/" and "etc" give "/etc", not "//etc".
    return m_path.ends_with('/') ? m_path + name : m_path + "/" + name;
}

bool HostDirectory::is_link(const Entry& entry) const
{
    if (entry.type != DT_UNKNOWN)
        return entry.type == DT_LNK;
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it; an entry that cannot be queried
    // counts as no link.
    return ::lstat(child_path(entry.name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void HostDirectory::read()
{
    // Set before the open, so a directory that fails to open stays empty and is not tried again.
    m_read = true;
    // The entries straight from getdents64 on the directory's descriptor: no status query
    // of the directory and no stream allocated for it.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<std::string> names;
    std::vector<unsigned char> types;
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
        // 0 is the end and -1 an error; either way the names gathered so far are kept.
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* d = reinterpret_cast<const dirent64*>(buffer + at);
            at += d->d_reclen;
            const std::string_view name = d->d_name;
            if (name == "." || name == "..")
                continue;
            names.emplace_back(name);
            types.push_back(d->d_type);
        }
    }
    ::close(fd);
    // Needs the whole list, so it runs before the loop below moves the names out; alias i must
    // belong to name i.
    const std::vector<std::string> shorts = platform::short_names(names);
    m_entries.reserve(names.size());
    m_by_short_name.reserve(shorts.size());
    for (std::size_t i = 0; i < shorts.size(); ++i) {
        m_entries.push_back({std::move(names[i]), types[i]});
        // emplace keeps the first entry if two aliases fold to the same key.
        m_by_short_name.emplace(platform::ascii_upper(shorts[i]), i);
    }
}

}  // namespace zuv
