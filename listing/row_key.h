// The 12-byte key of a listed name: what the grid shows in the name column and what the
// comment file stores. Widths are CP932 bytes; a double-byte character is never split.
#pragma once

#include <string>
#include <string_view>

namespace zuv {

// The part before the first "." fitted to 9 bytes, then the next 3 bytes after that ".";
// a name without "." fitted to 12. A character CP932 cannot hold counts as "?".
std::string RowKey(std::string_view name);

// The last three bytes of a key: its extension part.
std::string key_extension(std::string_view key);

// The cell picture of a file row: 3 for a program (the key's extension found in
// " EXE COM BAT"), otherwise IconIndex.
int file_picture(std::string_view key, std::string_view assoc_exts);

// 1 when the key's extension, without its leading and trailing blanks, occurs in the
// association list (an empty extension always does), else 2.
int IconIndex(std::string_view key, std::string_view assoc_exts);

}  // namespace zuv
