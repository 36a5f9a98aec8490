// Which names of a ZIP archive are UTF-8: those of the central directory whose entry has
// the UTF-8 flag (bit 11 of the general-purpose flags), and the Unicode path of an entry's
// "up" extra field (0x7075), which libarchive gives instead of the entry's own name. The
// names are kept as their bytes, which is how libarchive hands out names it does not
// convert, so that an entry is looked up by the name libarchive gives.
#pragma once

#include <string>
#include <unordered_set>

namespace zuv {

struct ZipNameFlags {
    bool read = false;                            // a central directory was found
    std::unordered_set<std::string> utf8_names;
};

ZipNameFlags read_zip_name_flags(const std::string& host_path);

}  // namespace zuv
