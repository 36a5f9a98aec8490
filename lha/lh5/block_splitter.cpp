// Top-down splitting: a range is tried at its eighths with a quick entropy estimate of the
// two halves; the best cut is kept when the exact sizes confirm it, and both sides are
// tried again.
#include "lha/lh5/block_splitter.h"

#include "lha/lh5/block_coder.h"

#include <cmath>
#include <cstdlib>

namespace zuv::lha::lh5 {

namespace {

static const std::size_t kMinBlock = getenv("MINB") ? atoi(getenv("MINB")) : 1024;
static const int kCuts = getenv("CUTS") ? atoi(getenv("CUTS")) : 8;

double entropy_bits(const std::uint32_t* freq, int count, int& used)
{
    double total = 0;
    double sum = 0;
    used = 0;
    for (int i = 0; i < count; ++i) {
        if (freq[i]) {
            const double f = freq[i];
            total += f;
            sum += f * std::log2(f);
            ++used;
        }
    }
    return total > 0 ? total * std::log2(total) - sum : 0.0;
}

double estimated_bits(const BlockStats& s)
{
    int used_c = 0;
    int used_p = 0;
    double bits = entropy_bits(s.lit_len, kNumLitLen, used_c) + entropy_bits(s.slot, kNumSlots, used_p);
    for (int k = 2; k < kNumSlots; ++k)
        bits += static_cast<double>(s.slot[k]) * slot_extra_bits(k);
    return bits + 60.0 + 4.0 * used_c + 3.0 * used_p;
}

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
    BlockStats prefix[32];
    std::size_t cut_at[32];
    BlockStats running;
    std::size_t pos = begin;
    for (int k = 1; k < kCuts; ++k) {
        cut_at[k] = begin + size * static_cast<std::size_t>(k) / kCuts;
        running.add(tokens + pos, cut_at[k] - pos);
        pos = cut_at[k];
        prefix[k] = running;
    }
    const double one = estimated_bits(whole);
    double best = must ? 1e300 : one;
    int best_k = 0;
    for (int k = 1; k < kCuts; ++k) {
        if (!must && (cut_at[k] - begin < kMinBlock || end - cut_at[k] < kMinBlock))
            continue;
        const double two = estimated_bits(prefix[k]) + estimated_bits(difference(whole, prefix[k]));
        if (two < best) {
            best = two;
            best_k = k;
        }
    }
    if (best_k == 0) {
        ends.push_back(end);
        return;
    }
    const BlockStats right = difference(whole, prefix[best_k]);
    if (!must && block_bits(prefix[best_k]) + block_bits(right) >= block_bits(whole)) {
        ends.push_back(end);
        return;
    }
    split_range(tokens, begin, cut_at[best_k], prefix[best_k], ends);
    split_range(tokens, cut_at[best_k], end, right, ends);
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
