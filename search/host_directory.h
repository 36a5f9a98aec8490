// The entries of one host directory as they stand on disk, found by the 8.3 names (or
// short aliases) that DIRKIT reports, so that the search window can show long names in
// full and tell symbolic links apart. The directory is read once, at the first question,
// without a status query per entry (getdents64 on its descriptor).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuv {

class HostDirectory {
public:
    struct Entry {
        std::string name;        // as it stands on disk
        unsigned char type = 0;  // the directory's own type of the entry (DT_*), DT_UNKNOWN when it does not say
    };

    explicit HostDirectory(std::string host_path) : m_path(std::move(host_path)) {}

    const std::string& path() const { return m_path; }
    // The entry whose 8.3 name or short alias is `dos_name` (any letter case); nullptr when
    // the directory cannot be read or holds no such entry (it changed since DIRKIT read it).
    const Entry* find(std::string_view dos_name);
    // The host path of an entry of this directory.
    std::string child_path(const std::string& name) const;
    // Whether the entry is a symbolic link (asked of the file system when the directory
    // did not say).
    bool is_link(const Entry& entry) const;

private:
    void read();

    std::string m_path;
    bool m_read = false;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_by_short_name;   // upper-cased
};

}  // namespace zuv
