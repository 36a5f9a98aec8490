// Member names from their bytes in an archive to UTF-8. A name known to be UTF-8 (a ZIP
// name flagged so, or one libarchive already turned into UTF-8) is taken as it is when it
// is valid UTF-8. Other names are read as CP932 when every byte of them is a CP932
// character (archives made on Japanese Windows), else as CP437 (the code page of the
// original ZIP tools, which holds every byte).
#pragma once

#include <string>
#include <string_view>

namespace zuv {

enum class NameBytes {
    utf8,        // flagged as UTF-8
    unflagged,   // a ZIP name without the UTF-8 flag
    unknown,     // another kind: UTF-8 when valid, else as unflagged
};

std::string decode_member_name(std::string_view raw, NameBytes kind);

bool is_valid_utf8(std::string_view text);
bool is_valid_cp932(std::string_view text);
std::string cp437_to_utf8(std::string_view text);

}  // namespace zuv
