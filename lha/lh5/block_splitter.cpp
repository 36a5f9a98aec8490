// Top-down splitting: a range is tried at each sixteenth; the cut that gives the smallest
// pair of blocks (exact sizes, tables included) is kept when it beats one block, and both
// sides are tried again. A range longer than a block can hold is always cut.
#include "lha/lh5/block_splitter.h"

#include "lha/lh5/block_coder.h"

namespace zuv::lha::lh5 {

namespace {

constexpr std::size_t kMinBlock = 512;
constexpr int kCuts = 16;

BlockStats difference(const BlockStats& a, const BlockStats& b)
{
    BlockStats d;
    for (int i = 0; i < kNumLitLen; ++i)
        d.lit_len[i] = a.lit_len[i] - b.lit_len[i];
    for (int i = 0; i < kNumSlots; ++i)
        d.slot[i] = a.slot[i] - b.slot[i];
    return d;
}

void split_range(const Token* tokens, std::size_t begin, std::size_t end, const BlockStats& whole,
                 std::vector<std::size_t>& ends)
{
    const std::size_t size = end - begin;
    const bool must = size > kMaxBlockSymbols;
    if (size < 2 * kMinBlock && !must) {
        ends.push_back(end);
        return;
    }
    BlockStats prefix[kCuts];
    std::size_t cut_at[kCuts];
    BlockStats running;
    std::size_t pos = begin;
    for (int k = 1; k < kCuts; ++k) {
        cut_at[k] = begin + size * static_cast<std::size_t>(k) / kCuts;
        running.add(tokens + pos, cut_at[k] - pos);
        pos = cut_at[k];
        prefix[k] = running;
    }
    std::uint64_t best = must ? UINT64_MAX : block_bits(whole);
    int best_k = 0;
    for (int k = 1; k < kCuts; ++k) {
        if (!must && (cut_at[k] - begin < kMinBlock || end - cut_at[k] < kMinBlock))
            continue;
        const std::uint64_t two = block_bits(prefix[k]) + block_bits(difference(whole, prefix[k]));
        if (two < best) {
            best = two;
            best_k = k;
        }
    }
    if (best_k == 0) {
        ends.push_back(end);
        return;
    }
    split_range(tokens, begin, cut_at[best_k], prefix[best_k], ends);
    split_range(tokens, cut_at[best_k], end, difference(whole, prefix[best_k]), ends);
}

}

void split_blocks(const Token* tokens, std::size_t count, std::vector<std::size_t>& ends)
{
    if (count == 0)
        return;
    BlockStats whole;
    whole.add(tokens, count);
    split_range(tokens, 0, count, whole, ends);
}

}
