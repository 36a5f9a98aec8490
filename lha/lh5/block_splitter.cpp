// Top-down splitting: a range is tried at each quarter; the cut that gives the smallest
// pair of blocks (exact sizes, tables included) is looked for again, finer and finer,
// around the best quarter, and kept when it beats one block; both sides are then tried
// again. The search goes down to a few tokens only where the best quarter cut already
// makes the range much smaller, as where the data changes kind; elsewhere the sizes
// change slowly with the cut and a coarser search finds nearly as small a pair. A range
// longer than a block can hold is always cut. Last, neighbouring blocks that come out
// smaller as one are joined.
#include "lha/lh5/block_splitter.h"

#include "lha/lh5/block_coder.h"

#include <algorithm>
#include <cstdint>

namespace zuv::lha::lh5 {

namespace {

constexpr std::size_t kMinBlock = 128;
constexpr int kCuts = 4;
constexpr std::size_t kFinest = 16;  // tokens between the last cuts tried
// Where the best quarter cut saves less than kSharpPercent of the range as one block, the
// search stops at kCoarsest tokens: finer cuts there win about two bytes in ten thousand
// for a quarter of the splitting work.
constexpr std::uint64_t kSharpPercent = 5;
constexpr std::size_t kCoarsest = 256;
constexpr std::uint64_t kUnknownBits = UINT64_MAX;

// A block chosen: its statistics and its size in bits (kUnknownBits until needed).
struct Leaf {
    BlockStats stats;
    std::uint64_t bits;
};

BlockStats difference(const BlockStats& a, const BlockStats& b)
{
    BlockStats d;
    for (int i = 0; i < kNumLitLen; ++i)
        d.lit_len[i] = a.lit_len[i] - b.lit_len[i];
    for (int i = 0; i < kNumSlots; ++i)
        d.slot[i] = a.slot[i] - b.slot[i];
    return d;
}

// `whole_bits` is the size of [begin, end) as one block when the caller knows it, else
// kUnknownBits.
void split_range(const Token* tokens, std::size_t begin, std::size_t end, const BlockStats& whole,
                 std::uint64_t whole_bits, std::vector<std::size_t>& ends, std::vector<Leaf>& leaves)
{
    const std::size_t size = end - begin;
    const bool must = size > kMaxBlockSymbols;
    if (size < 2 * kMinBlock && !must) {
        ends.push_back(end);
        leaves.push_back({whole, whole_bits});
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
    const std::uint64_t one_block = must                         ? UINT64_MAX
                                    : whole_bits != kUnknownBits ? whole_bits
                                                                 : block_bits(whole);
    std::uint64_t best = one_block;
    std::uint64_t head_bits = 0;  // the two blocks of the best cut
    std::uint64_t tail_bits = 0;
    int best_k = 0;
    for (int k = 1; k < kCuts; ++k) {
        if (!must && (cut_at[k] - begin < kMinBlock || end - cut_at[k] < kMinBlock))
            continue;
        const std::uint64_t a = block_bits(prefix[k]);
        const std::uint64_t b = block_bits(difference(whole, prefix[k]));
        if (a + b < best) {
            best = a + b;
            head_bits = a;
            tail_bits = b;
            best_k = k;
        }
    }
    if (best_k == 0) {
        ends.push_back(end);
        leaves.push_back({whole, best});
        return;
    }
    // The cut is then sought again, finer each time, between the neighbours of the best one.
    std::size_t cut = cut_at[best_k];
    BlockStats head = prefix[best_k];
    std::size_t step = size / kCuts;
    const bool sharp = must || (one_block - best) * 100 >= one_block * kSharpPercent;
    const std::size_t finest = sharp ? kFinest : kCoarsest;
    while (step >= finest) {
        const std::size_t lo = cut - begin > step ? cut - step : begin;
        const std::size_t hi = end - cut > step ? cut + step : end;
        const std::size_t next_step = (hi - lo) / kCuts;
        if (next_step == 0)
            break;
        BlockStats between;
        between.add(tokens + lo, cut - lo);
        BlockStats fine = difference(head, between);  // the tokens of [begin, lo)
        std::size_t at = lo;
        std::size_t found = cut;
        BlockStats found_head = head;
        for (int k = 1; k < kCuts; ++k) {
            const std::size_t c = lo + next_step * static_cast<std::size_t>(k);
            fine.add(tokens + at, c - at);
            at = c;
            if (c - begin < kMinBlock || end - c < kMinBlock)
                continue;
            const std::uint64_t a = block_bits(fine);
            const std::uint64_t b = block_bits(difference(whole, fine));
            if (a + b < best) {
                best = a + b;
                head_bits = a;
                tail_bits = b;
                found = c;
                found_head = fine;
            }
        }
        cut = found;
        head = found_head;
        step = next_step;
    }
    split_range(tokens, begin, cut, head, head_bits, ends, leaves);
    split_range(tokens, cut, end, difference(whole, head), tail_bits, ends, leaves);
}

}  // namespace

void split_blocks(const Token* tokens, std::size_t count, std::vector<std::size_t>& ends)
{
    if (count == 0)
        return;
    BlockStats whole;
    whole.add(tokens, count);
    const std::size_t first = ends.size();
    std::vector<Leaf> leaves;
    split_range(tokens, 0, count, whole, kUnknownBits, ends, leaves);

    // Each cut was weighed against its range as one block; neighbours from different
    // ranges are weighed here, and joined when one block for both is smaller.
    auto bits_of = [](Leaf& leaf) {
        if (leaf.bits == kUnknownBits)
            leaf.bits = block_bits(leaf.stats);
        return leaf.bits;
    };
    std::size_t k = first;
    while (k + 1 < ends.size()) {
        const std::size_t i = k - first;
        const std::size_t begin = k == first ? 0 : ends[k - 1];
        if (ends[k + 1] - begin > kMaxBlockSymbols) {
            ++k;
            continue;
        }
        BlockStats both = leaves[i].stats;
        for (int c = 0; c < kNumLitLen; ++c)
            both.lit_len[c] += leaves[i + 1].stats.lit_len[c];
        for (int c = 0; c < kNumSlots; ++c)
            both.slot[c] += leaves[i + 1].stats.slot[c];
        const std::uint64_t both_bits = block_bits(both);
        if (both_bits < bits_of(leaves[i]) + bits_of(leaves[i + 1])) {
            leaves[i] = {both, both_bits};
            leaves.erase(leaves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

}  // namespace zuv::lha::lh5
