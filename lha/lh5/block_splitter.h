// Chooses where blocks end: a stretch of tokens is cut where two blocks with their own
// tables come out smaller than one.
#pragma once

#include "lha/lh5/lh5_format.h"

#include <cstddef>
#include <vector>

namespace zuv::lha::lh5 {

// Appends to `ends` the end index of each block of tokens[0, count), the last being
// `count`; no tokens give no blocks. No block holds more than kMaxBlockSymbols tokens.
void split_blocks(const Token* tokens, std::size_t count, std::vector<std::size_t>& ends);

}  // namespace zuv::lha::lh5
