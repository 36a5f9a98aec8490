// Turns a segment of input into tokens by the cheapest path: every position may emit a
// literal or any length of its matches, priced in bits by a cost model. The first prices
// come from a greedy parse of the same matches, or from the literals alone where a probe of
// the segment shows that this start ends smaller; each pass then prices by the tokens of
// the pass before, as long as the pass before shrank the estimate by a fifth or more. A
// match of 16 bytes or more is taken at once and the positions it covers are not searched,
// which keeps repetitive data fast.
#pragma once

#include "lha/lh5/block_coder.h"
#include "lha/lh5/lh5_format.h"
#include "lha/lh5/match_finder.h"

#include <cstdint>
#include <vector>

namespace zuv::lha::lh5 {

// Prices in 1/16 bit. A slot's price includes its extra bits.
struct Costs {
    std::uint32_t lit_len[kNumLitLen];
    std::uint32_t slot[kNumSlots];
};

// Prices by the information content of each symbol in `stats`.
Costs costs_from_stats(const BlockStats& stats);
// Prices by the code lengths a block with `stats` is written with; unused symbols as above.
Costs costs_from_lengths(const BlockStats& stats);

class OptimalParser {
public:
    // Parses buf[begin, end) with up to `passes` (>= 1) pricing passes. Matches never reach past
    // `end`; `finder` must hold the positions before `begin` that are within reach. When
    // a greedy parse of the matches found would take `give_up_bits` or more as one block,
    // the data does not shrink: `out` gets its bytes as literals and the result is false.
    bool parse(MatchFinder& finder, const std::uint8_t* buf, int begin, int end, int passes,
               std::uint64_t give_up_bits, std::vector<Token>& out);

    // Parses again the stretch [lo, hi) of the segment last parsed (offsets from its
    // start), which must begin and end on token boundaries of that parse.
    void reparse(const std::uint8_t* buf, int begin, int lo, int hi, const Costs& costs,
                 std::vector<Token>& out);

private:
    void find_matches(MatchFinder& finder, const std::uint8_t* buf, int begin, int end);
    BlockStats greedy_stats(const std::uint8_t* buf, int begin, int n) const;
    bool literal_start_pays(const std::uint8_t* buf, int begin, int n, const std::vector<Token>& first);
    void price_range(const std::uint8_t* buf, int begin, int lo, int hi, const Costs& costs,
                     std::vector<Token>& out);
    void trace_back(const std::uint8_t* buf, int begin, int from, int to, std::vector<Token>& out);

    std::vector<Match> m_matches;
    std::vector<std::uint32_t> m_first;
    std::vector<std::uint8_t> m_count;
    std::vector<std::uint64_t> m_node;
    std::vector<Token> m_reverse;
    std::vector<Token> m_probe;
};

}  // namespace zuv::lha::lh5
