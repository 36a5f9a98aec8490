// The symbol alphabets of the -lh5- stream: literal/length codes, distance slots and the
// code-length codes of the table headers, with the mapping from matches to codes.
#pragma once

#include <bit>
#include <cstdint>

namespace zuv::lha::lh5 {

constexpr int kWindow = 8192;       // dictionary size
constexpr int kMaxDistance = 8191;  // largest back distance we ever emit
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kNumLitLen = 510;   // 256 literals + lengths 3..256
constexpr int kNumSlots = 14;     // distance slots: bit length of (distance - 1)
constexpr int kNumLenCodes = 19;  // code-length codes of the literal/length table
constexpr int kMaxCodeBits = 16;
constexpr int kMaxBlockSymbols = 65535;

// A token: one literal, or one match (length, distance), as it goes into a block.
// Packed: bits 0..8 the literal/length code, bits 9..21 the distance minus one.
using Token = std::uint32_t;

constexpr Token literal_token(std::uint8_t byte) { return byte; }
constexpr Token match_token(int length, int distance)
{
    return static_cast<Token>(256 + length - kMinMatch) | (static_cast<Token>(distance - 1) << 9);
}
constexpr int token_code(Token t) { return static_cast<int>(t & 0x1FF); }
constexpr int token_offset(Token t) { return static_cast<int>(t >> 9); }

// Slot of a distance offset (distance - 1): 0 and 1 stand for themselves, a larger
// offset is its bit length, followed by the bits below its top bit.
constexpr int offset_slot(int offset)
{
    return offset < 2 ? offset : std::bit_width(static_cast<unsigned>(offset));
}
constexpr int slot_extra_bits(int slot) { return slot < 2 ? 0 : slot - 1; }

}  // namespace zuv::lha::lh5
