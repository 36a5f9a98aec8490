// Length-limited Huffman codes: optimal code lengths under a maximum length (package-merge)
// and the canonical code values that LHA decoders rebuild from the lengths alone.
#pragma once

#include <cstdint>

namespace zuv::lha::lh5 {

// Sets lengths[i] for the `count` (at most kNumLitLen) symbols of `freq`: 0 for unused
// symbols, otherwise at most `max_bits`, forming a complete prefix code when two or more
// symbols are used. With only one used symbol, every length is 0 (the caller writes the
// one-symbol form). Returns the number of used symbols.
int limited_code_lengths(const std::uint32_t* freq, int count, int max_bits, std::uint8_t* lengths);

// Canonical codes: shorter codes first, equal lengths in symbol order.
void canonical_codes(const std::uint8_t* lengths, int count, std::uint16_t* codes);

}  // namespace zuv::lha::lh5
