// Turns a stretch of input into tokens by the cheapest path: every position may emit a
// literal or any length of its matches, priced in bits by a cost model taken from the
// statistics of the previous parse. A very long match is taken at once, which keeps runs
// and repeats fast.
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

Costs initial_costs();
Costs costs_from_stats(const BlockStats& stats);

class OptimalParser {
public:
    explicit OptimalParser(MatchFinder& finder);

    // Parses buf[begin, end); matches never reach past `end`, and the finder may look at
    // bytes up to `avail`. The first pass uses `costs`; each further pass prices by the
    // tokens of the pass before. On return `costs` holds the prices of the final tokens.
    void parse(const std::uint8_t* buf, int begin, int end, int avail, int passes, Costs& costs,
               std::vector<Token>& out);

private:
    void run_pass(const std::uint8_t* buf, int begin, int end, int avail, bool find, const Costs& costs,
                  std::vector<Token>& out);
    void trace_back(const std::uint8_t* buf, int begin, int from, int to, std::vector<Token>& out);

    MatchFinder& m_finder;
    std::vector<Match> m_matches;
    std::vector<std::uint32_t> m_first;
    std::vector<std::uint8_t> m_count;
    std::vector<std::uint32_t> m_price;
    std::vector<std::uint16_t> m_from_len;
    std::vector<std::uint16_t> m_from_dist;
    std::vector<Token> m_reverse;
};

}
