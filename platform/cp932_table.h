// The CP932 tables of the text codec (platform/cp932_table.cpp, written by
// tools/make_cp932_table.py): the character of every single byte and double-byte code as
// Windows reads them, and the encodings those do not give by themselves.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuv::platform::cp932 {

constexpr bool is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool is_trail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

constexpr int kLeadCount = 60;
constexpr int kTrailCount = 188;
constexpr int lead_index(unsigned char b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 0x1F; }
constexpr int trail_index(unsigned char b) { return b < 0x7F ? b - 0x40 : b - 0x41; }

// The character of each byte; 0 for the lead bytes (and for the byte 0 itself).
extern const char16_t kSingle[256];
// The character of each double-byte code, by lead_index and trail_index; 0 when unassigned.
extern const char16_t kPairs[kLeadCount][kTrailCount];

// A character and the code written for it: the Windows choice among several codes that read
// as that character, and characters written as a code that reads as another one.
struct Encoding {
    char16_t character;
    std::uint16_t code;  // < 0x100: one byte
};
extern const Encoding kExtraEncodings[];
extern const std::size_t kExtraCount;

}  // namespace zuv::platform::cp932
