// One -lh5- block: its symbol count, the three code tables (code-length codes, literal/
// length codes, distance slots) and the coded tokens. Also gives the exact size a block
// would take, so that block boundaries can be chosen by cost.
#pragma once

#include "lha/lh5/bit_writer.h"
#include "lha/lh5/lh5_format.h"

#include <cstddef>
#include <cstdint>

namespace zuv::lha::lh5 {

struct BlockStats {
    std::uint32_t lit_len[kNumLitLen] = {};
    std::uint32_t slot[kNumSlots] = {};

    void add(Token t)
    {
        ++lit_len[token_code(t)];
        if (token_code(t) >= 256)
            ++slot[offset_slot(token_offset(t))];
    }
    void add(const Token* tokens, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            add(tokens[i]);
    }
};

// Size in bits of a block holding tokens with these statistics, headers included.
std::uint64_t block_bits(const BlockStats& stats);

// Writes `count` tokens (1..kMaxBlockSymbols) as one block.
void write_block(BitWriter& out, const Token* tokens, std::size_t count);

}  // namespace zuv::lha::lh5
