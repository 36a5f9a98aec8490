// The entries of one directory that match a wildcard, as the find record presents them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dirkit/dos_stamp.h"
#include "dirkit/search_path.h"

namespace zuv::dirkit {

struct ListedEntry {
    char name[13] = {};          // the 8.3 name or the short alias, NUL-terminated
    std::uint8_t attributes = 0;
    DosStamp stamp;
    std::uint32_t size = 0;
};

// The order of entries: "." and ".." first, then by upper-cased name, then by the bytes.
bool listed_before(std::string_view a, std::string_view b);

// Every entry of spec.directory whose 8.3 name matches spec.pattern, "." and ".." included
// below a drive root, in name order. Empty when the directory cannot be read.
std::optional<std::vector<ListedEntry>> list_matching(const SearchSpec& spec);

}  // namespace zuv::dirkit
