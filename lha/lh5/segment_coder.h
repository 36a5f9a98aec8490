// Codes one segment of input on its own: the window before it is entered into a fresh
// match finder, the segment is parsed and its tokens are cut into blocks. Segments are
// independent of each other, so several can be coded at once; the result depends only
// on the bytes of the segment and of its window.
#pragma once

#include "lha/lh5/lh5_format.h"
#include "lha/lh5/match_finder.h"
#include "lha/lh5/optimal_parser.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuv::lha::lh5 {

struct Segment {
    std::vector<std::uint8_t> bytes;  // the window before the segment, then the segment
    int window = 0;                   // bytes of window at the front
    std::vector<Token> tokens;        // result: the blocks' tokens, one after the other
    std::vector<std::size_t> ends;    // result: where each block ends in `tokens`
};

class SegmentCoder {
public:
    SegmentCoder();
    void code(Segment& segment);

private:
    bool shrinks(int bytes) const;
    void fit_blocks(const std::uint8_t* buf, int begin, Segment& segment);

    MatchFinder m_finder;
    OptimalParser m_parser;
    std::vector<Token> m_tokens;
    std::vector<std::size_t> m_ends;
    std::vector<Token> m_block;
    std::vector<Token> m_best;
};

}  // namespace zuv::lha::lh5
