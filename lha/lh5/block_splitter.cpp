// Top-down splitting: a range is tried at each quarter; the cut that gives the smallest
// pair of blocks (exact sizes, tables included) is looked for again, finer and finer,
// around the best quarter, and kept when it beats one block; both sides are then tried
// again. A range longer than a block can hold is always cut. Last, neighbouring blocks
// that come out smaller as one are joined.
#include "lha/lh5/block_splitter.h"

#include "lha/lh5/block_coder.h"

#include <algorithm>

namespace zuv::lha::lh5 {

namespace {

constexpr std::size_t kMinBlock = 128;
constexpr int kCuts = 4;
constexpr std::size_t kFinest = 16;  // tokens between the last cuts tried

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
    // The cut is then sought again, finer each time, between the neighbours of the best one.
    std::size_t cut = cut_at[best_k];
    BlockStats head = prefix[best_k];
    std::size_t step = size / kCuts;
    while (step >= kFinest) {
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
            const std::uint64_t two = block_bits(fine) + block_bits(difference(whole, fine));
            if (two < best) {
                best = two;
                found = c;
                found_head = fine;
            }
        }
        cut = found;
        head = found_head;
        step = next_step;
    }
    split_range(tokens, begin, cut, head, ends);
    split_range(tokens, cut, end, difference(whole, head), ends);
}

}

void split_blocks(const Token* tokens, std::size_t count, std::vector<std::size_t>& ends)
{
    if (count == 0)
        return;
    BlockStats whole;
    whole.add(tokens, count);
    const std::size_t first = ends.size();
    split_range(tokens, 0, count, whole, ends);

    // Each cut was weighed against its range as one block; neighbours from different
    // ranges are weighed here, and joined when one block for both is smaller.
    std::vector<BlockStats> stats;
    std::size_t from = 0;
    for (std::size_t k = first; k < ends.size(); ++k) {
        stats.emplace_back();
        stats.back().add(tokens + from, ends[k] - from);
        from = ends[k];
    }
    std::size_t k = first;
    while (k + 1 < ends.size()) {
        const std::size_t i = k - first;
        const std::size_t begin = k == first ? 0 : ends[k - 1];
        BlockStats both = stats[i];
        for (int c = 0; c < kNumLitLen; ++c)
            both.lit_len[c] += stats[i + 1].lit_len[c];
        for (int c = 0; c < kNumSlots; ++c)
            both.slot[c] += stats[i + 1].slot[c];
        if (ends[k + 1] - begin <= kMaxBlockSymbols
            && block_bits(both) < block_bits(stats[i]) + block_bits(stats[i + 1])) {
            stats[i] = both;
            stats.erase(stats.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

}
