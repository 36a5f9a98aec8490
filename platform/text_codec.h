// CP932 (Shift-JIS) on disk, UTF-8 in memory.
//
// Every code reads as Windows reads it; a lead byte always takes its trail byte, so a trail
// byte 0x5C is never a "\". Bytes no table assigns are carried through UTF-8 as private-use
// characters no CP932 table uses, one per byte or pair: a double-byte code without a
// character as U+F0000 + code, a lead byte without a trail byte as U+F700 + byte. Encoding
// writes them back as the same bytes.
//
// Decoding is not one-to-one: the duplicate codes of the NEC and IBM extensions read as the
// same characters (0xED40 and 0xFA5C are both U+7E8A), and encoding writes the one code
// Windows chooses. Code that must keep a file's bytes keeps the bytes it read and writes
// them back unchanged for a line or name whose decoded text the user did not change.
#pragma once

#include <cstdint>
#include <cstring>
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

// True when every byte is ASCII: such a text is the same in UTF-8 and CP932, one byte a
// character, so the width rules need no conversion.
inline bool is_ascii(std::string_view text)
{
    // Eight bytes at a time: their high bits gathered, then those of the rest.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        high |= word;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ull) == 0;
}

}  // namespace zuv::platform
