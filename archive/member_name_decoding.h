// Member names from their bytes in an archive to UTF-8. A name known to be UTF-8 (a ZIP
// name flagged so, or one libarchive already turned into UTF-8) is taken as it is when it
// is valid UTF-8. Other names are read as CP932 when every byte of them is a CP932
// character (archives made on Japanese Windows), else as CP437 (the code page of the
// original ZIP tools, which holds every byte).
//
// Which names of a ZIP archive are UTF-8 is read from its central directory: those whose
// entry has the UTF-8 flag (bit 11 of the general-purpose flags), and the Unicode path of an
// entry's "up" extra field (0x7075), which libarchive gives instead of the entry's own
// name. The names are kept as their bytes, which is how libarchive hands out names it does
// not convert, so that an entry is looked up by the name libarchive gives.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace zuv {

enum class NameBytes {
    utf8,       // flagged as UTF-8
    unflagged,  // a ZIP name without the UTF-8 flag
    unknown,    // another kind: UTF-8 when valid, else as unflagged
};

std::string decode_member_name(std::string_view raw, NameBytes kind);

bool is_valid_utf8(std::string_view text);
bool is_valid_cp932(std::string_view text);
std::string cp437_to_utf8(std::string_view text);

struct ZipNameFlags {
    bool read = false;  // a central directory was found
    std::unordered_set<std::string> utf8_names;
};

ZipNameFlags read_zip_name_flags(const std::string& host_path);

}  // namespace zuv
