// Finding a DOS name component in a host directory: exact, case-insensitive, or alias.
//
// An exact name costs one lstat. Other look-ups use an index of the directory's names that
// is kept for a few directories and rebuilt when the directory changes (its inode or mtime);
// a name found through the index is checked on disk, and a miss in an index built within
// the mtime's granularity rescans, so the index never answers with a stale name. In a large
// directory that changed since its index was built (files being copied into it one by
// one), a name with few letters is looked up by probing its spellings in ASCII case
// instead of reading the directory again.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuv::platform {

enum class NameMatch { kNone, kExact, kCase, kAlias };

struct NameLookup {
    NameMatch match = NameMatch::kNone;
    std::string name;  // the host name found
};

class DosNameIndex {
public:
    NameLookup find(const std::string& host_dir, std::string_view component);

private:
    struct Dir {
        std::string host_dir;
        dev_t dev = 0;
        ino_t ino = 0;
        timespec mtime{};
        bool young = false;              // built so soon after its mtime that a change may not show
        std::vector<std::string> names;  // byte order
        std::unordered_map<std::string, std::size_t> by_upper;  // the first in byte order
        std::unordered_map<std::string, std::size_t> by_alias;  // filled at first use
        bool aliases_built = false;
    };

    Dir* current(const std::string& host_dir, bool force_rebuild, bool& built);
    std::optional<NameLookup> probe_when_cheaper(const std::string& host_dir, std::string_view component);
    static bool build(Dir& dir);

    std::mutex m_mutex;
    std::list<Dir> m_dirs;  // most recently used first
};

}  // namespace zuv::platform
