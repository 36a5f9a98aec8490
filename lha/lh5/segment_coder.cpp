// After the blocks are chosen, each block is priced once more with the statistics of its
// own tokens, so its parse fits the tables it will be written with.
#include "lha/lh5/segment_coder.h"

#include "lha/lh5/block_splitter.h"

#include <cstdlib>

namespace zuv::lha::lh5 {

namespace {
int envi(const char* n, int d) { const char* v = getenv(n); return v ? atoi(v) : d; }
const int kMaxChain = envi("CHAIN", 48);
const int kPasses = envi("FPASS", 2);
const int kReparse = envi("REPARSE", 0);

int token_bytes(Token t)
{
    return token_code(t) < 256 ? 1 : token_code(t) - 256 + kMinMatch;
}

}

SegmentCoder::SegmentCoder() : m_finder(kMaxChain) {}

void SegmentCoder::code(Segment& segment)
{
    const std::uint8_t* buf = segment.bytes.data();
    const int begin = segment.window;
    const int end = static_cast<int>(segment.bytes.size());
    m_finder.reset();
    m_finder.insert_until(buf, begin, end);
    m_parser.parse(m_finder, buf, begin, end, kPasses, m_tokens);
    m_ends.clear();
    split_blocks(m_tokens.data(), m_tokens.size(), m_ends);

    segment.tokens.clear();
    segment.ends.clear();
    std::size_t first = 0;
    int byte_at = 0;
    for (std::size_t last : m_ends) {
        int bytes = 0;
        for (std::size_t k = first; k < last; ++k)
            bytes += token_bytes(m_tokens[k]);
        if (kReparse > 0 && m_ends.size() > 1) {
            BlockStats stats;
            stats.add(m_tokens.data() + first, last - first);
            for (int r = 0; r < kReparse; ++r) {
                m_parser.reparse(buf, begin, byte_at, byte_at + bytes, costs_from_stats(stats), m_block);
                stats = BlockStats{};
                stats.add(m_block.data(), m_block.size());
            }
            segment.tokens.insert(segment.tokens.end(), m_block.begin(), m_block.end());
        } else {
            segment.tokens.insert(segment.tokens.end(), m_tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                  m_tokens.begin() + static_cast<std::ptrdiff_t>(last));
        }
        segment.ends.push_back(segment.tokens.size());
        byte_at += bytes;
        first = last;
    }
}

}
