// The entries of one directory that match a wildcard, as the find record presents them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dirkit/dos_stamp.h"
#include "dirkit/search_path.h"

namespace zuv::dirkit {

struct ListedEntry {
    std::string host_name;       // as it stands on disk; "." and ".." for those entries
    char name[13] = {};          // the 8.3 name or the short alias, NUL-terminated
    bool regular = false;        // known from the directory itself to be a regular file
    bool detailed = false;       // the fields below are filled in
    std::uint8_t attributes = 0;
    DosStamp stamp;
    std::uint32_t size = 0;
};

struct Listing {
    std::string host_dir;
    std::vector<ListedEntry> entries;   // in name order
};

// The order of entries: "." and ".." first, then by upper-cased name, then by the bytes.
bool listed_before(std::string_view a, std::string_view b);

// Which entries the caller is expected to report: all of them, or the directories only.
enum class Expect { kAll, kDirectories };

// The entries of spec.directory whose 8.3 name matches spec.pattern, "." and ".." included
// below a drive root, in name order. `known_host` is the directory's host path when the
// caller already knows it (tried first; the DOS path is resolved when it fails). The
// entries `expect` names are detailed while the directory is open. Empty when the
// directory cannot be read. The reading of a directory whose times are two seconds older
// than `now()` is kept and used again while those times stay.
using Now = timespec (*)();
timespec real_time_now();
std::optional<Listing> list_matching(const SearchSpec& spec, const std::string* known_host,
                                     Expect expect, Now now = real_time_now);

// Fills in the attributes, size and date of an entry of `host_dir` from the disk, if that
// was not done yet. False when the entry is gone.
bool detail(const std::string& host_dir, ListedEntry& entry);

}  // namespace zuv::dirkit
