// CP932 (Shift-JIS) on disk, UTF-8 in memory.
//
// Bytes that are not valid CP932 are carried through UTF-8 as U+F700 + byte (a private-use
// code point) and written back as the same byte, so a read-write round trip never changes
// a file's bytes. The same holds for the few duplicate codes of the NEC and IBM extensions
// (0xED40.., 0xEEEF.., 0x8790..): glibc writes their characters back under the other code,
// so they are carried byte by byte too. Characters that CP932 writes but never reads back
// as themselves (U+301C WAVE DASH, U+00A5 YEN SIGN, ...) are written as glibc writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuv::platform {

std::string cp932_to_utf8(std::string_view cp932);
// nullopt when the text holds a character CP932 cannot hold.
std::optional<std::string> utf8_to_cp932(std::string_view utf8);
// Characters CP932 cannot hold become "?" (used where a key is built from a file name).
std::string utf8_to_cp932_lossy(std::string_view utf8);

// Widths count CP932 bytes: a double-byte character counts two.
std::size_t cp932_width(std::string_view utf8);
// The text cut or padded with blanks to exactly `width` CP932 bytes; a double-byte character
// that would be split is replaced by a blank.
std::string cp932_fit(std::string_view utf8, std::size_t width);
// The longest prefix of at most `width` CP932 bytes, never splitting a character.
std::string cp932_prefix(std::string_view utf8, std::size_t width);

}  // namespace zuv::platform
