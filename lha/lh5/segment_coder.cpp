// One pricing pass over the whole segment (two where the first prices prove far off) gives
// tokens to choose blocks by; then each block is parsed again at the code lengths its own
// tokens give, so that its parse fits the tables it is written with. The chain depth and
// the single refit keep the work near that of a plain deflate coder; more of either buys
// only a few bytes per thousand.
#include "lha/lh5/segment_coder.h"

#include "lha/lh5/block_splitter.h"

namespace zuv::lha::lh5 {

namespace {
constexpr int kMaxChain = 64;
constexpr int kPasses = 2;
constexpr int kBlockRounds = 1;

int token_bytes(Token t) { return token_code(t) < 256 ? 1 : token_code(t) - 256 + kMinMatch; }

}  // namespace

SegmentCoder::SegmentCoder() : m_finder(kMaxChain) {}

void SegmentCoder::code(Segment& segment)
{
    const std::uint8_t* buf = segment.bytes.data();
    const int begin = segment.window;
    const int end = static_cast<int>(segment.bytes.size());
    m_finder.reset();
    m_finder.insert_until(buf, begin, end);
    const bool may_shrink = m_parser.parse(m_finder, buf, begin, end, kPasses,
                                           8 * static_cast<std::uint64_t>(end - begin), m_tokens);
    if (!may_shrink || !shrinks(end - begin)) {
        // Random or packed data: refining would gain a few bytes at a high price, and the
        // archiver stores a member that does not shrink anyway.
        segment.tokens = m_tokens;
        segment.ends.clear();
        const std::size_t count = m_tokens.size();
        const std::size_t blocks = (count + kMaxBlockSymbols - 1) / kMaxBlockSymbols;
        for (std::size_t k = 1; k <= blocks; ++k)
            segment.ends.push_back(count * k / blocks);
        return;
    }
    m_ends.clear();
    split_blocks(m_tokens.data(), m_tokens.size(), m_ends);
    fit_blocks(buf, begin, segment);
}

bool SegmentCoder::shrinks(int bytes) const
{
    BlockStats stats;
    stats.add(m_tokens.data(), m_tokens.size());
    return block_bits(stats) < 8 * static_cast<std::uint64_t>(bytes);
}

// Each block is parsed again at the prices of the code lengths its tokens would be written
// with, as long as that makes it smaller.
void SegmentCoder::fit_blocks(const std::uint8_t* buf, int begin, Segment& segment)
{
    segment.tokens.clear();
    segment.ends.clear();
    std::size_t first = 0;
    int byte_at = 0;
    for (std::size_t last : m_ends) {
        int bytes = 0;
        for (std::size_t k = first; k < last; ++k)
            bytes += token_bytes(m_tokens[k]);
        BlockStats stats;
        stats.add(m_tokens.data() + first, last - first);
        m_best.assign(m_tokens.begin() + static_cast<std::ptrdiff_t>(first),
                      m_tokens.begin() + static_cast<std::ptrdiff_t>(last));
        std::uint64_t best_bits = block_bits(stats);
        for (int round = 0; round < kBlockRounds; ++round) {
            m_parser.reparse(buf, begin, byte_at, byte_at + bytes, costs_from_lengths(stats), m_block);
            BlockStats next;
            next.add(m_block.data(), m_block.size());
            const std::uint64_t bits = block_bits(next);
            if (bits >= best_bits || m_block.size() > kMaxBlockSymbols)
                break;
            best_bits = bits;
            m_best.swap(m_block);
            stats = next;
        }
        segment.tokens.insert(segment.tokens.end(), m_best.begin(), m_best.end());
        segment.ends.push_back(segment.tokens.size());
        byte_at += bytes;
        first = last;
    }
}

}  // namespace zuv::lha::lh5
