// After the blocks are chosen, each block of a segment cut in several is priced once more
// with the statistics of its own tokens, so its parse fits the tables it is written with.
#include "lha/lh5/segment_coder.h"

#include "lha/lh5/block_splitter.h"

namespace zuv::lha::lh5 {

namespace {
constexpr int kMaxChain = 256;
constexpr int kPasses = 3;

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
        if (m_ends.size() > 1) {
            BlockStats stats;
            stats.add(m_tokens.data() + first, last - first);
            m_parser.reparse(buf, begin, byte_at, byte_at + bytes, costs_from_stats(stats), m_block);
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
