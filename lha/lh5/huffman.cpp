// Optimal code lengths under a limit. When the plain Huffman code exceeds the limit,
// package-merge runs over the used symbols, sorted by frequency: each level merges the
// leaves with pairs ("packages") of the previous level; the first 2n-2 items of the last
// level give every symbol's code length as the number of times its leaf occurs in them.
#include "lha/lh5/huffman.h"

#include "lha/lh5/lh5_format.h"

#include <algorithm>
#include <vector>

namespace zuv::lha::lh5 {

namespace {

constexpr int kInsertionSortMax = 32;

struct Item {
    std::uint64_t weight;
    int left;  // leaf: -1 - symbol position in the sorted leaves; package: item index
    int right;
};

// Code lengths of an optimal (unlimited) prefix code, computed in place over weights sorted
// in ascending order (Moffat and Katajainen): on return w[i] is the length for weight i.
void minimum_redundancy(std::uint64_t* w, int n)
{
    w[0] += w[1];
    int root = 0;
    int leaf = 2;
    for (int next = 1; next < n - 1; ++next) {
        if (leaf >= n || w[root] < w[leaf]) {
            w[next] = w[root];
            w[root++] = static_cast<std::uint64_t>(next);
        } else {
            w[next] = w[leaf++];
        }
        if (leaf >= n || (root < next && w[root] < w[leaf])) {
            w[next] += w[root];
            w[root++] = static_cast<std::uint64_t>(next);
        } else {
            w[next] += w[leaf++];
        }
    }
    w[n - 2] = 0;
    for (int next = n - 3; next >= 0; --next)
        w[next] = w[w[next]] + 1;
    int avail = 1;
    int used = 0;
    std::uint64_t depth = 0;
    int root2 = n - 2;
    int next = n - 1;
    while (avail > 0) {
        while (root2 >= 0 && w[root2] == depth) {
            ++used;
            --root2;
        }
        while (avail > used) {
            w[next--] = depth;
            --avail;
        }
        avail = 2 * used;
        ++depth;
        used = 0;
    }
}

void package_merge(const std::uint32_t* freq, const int* used, int n, int max_bits, std::uint8_t* lengths)
{
    // The work lists keep their memory from call to call: block sizes are asked for often.
    thread_local std::vector<Item> items;
    thread_local std::vector<int> level;
    thread_local std::vector<int> next;
    thread_local std::vector<int> stack;
    items.clear();
    for (int i = 0; i < n; ++i)
        items.push_back({freq[used[i]], -1 - i, 0});

    const std::size_t keep = static_cast<std::size_t>(2 * n - 2);
    level.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        level[static_cast<std::size_t>(i)] = i;
    for (int depth = 1; depth < max_bits; ++depth) {
        next.clear();
        std::size_t leaf = 0;
        std::size_t pair = 0;
        while (next.size() < keep) {
            const bool have_pair = pair + 1 < level.size();
            const bool have_leaf = leaf < static_cast<std::size_t>(n);
            if (!have_pair && !have_leaf)
                break;
            const std::uint64_t pair_weight =
                have_pair ? items[static_cast<std::size_t>(level[pair])].weight +
                                items[static_cast<std::size_t>(level[pair + 1])].weight
                          : 0;
            if (have_leaf && (!have_pair || items[leaf].weight <= pair_weight)) {
                next.push_back(static_cast<int>(leaf));
                ++leaf;
            } else {
                items.push_back({pair_weight, level[pair], level[pair + 1]});
                next.push_back(static_cast<int>(items.size() - 1));
                pair += 2;
            }
        }
        level.swap(next);
    }

    stack.clear();
    for (std::size_t k = 0; k < keep && k < level.size(); ++k) {
        stack.push_back(level[k]);
        while (!stack.empty()) {
            const Item& item = items[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            if (item.left < 0) {
                ++lengths[used[-1 - item.left]];
            } else {
                stack.push_back(item.left);
                stack.push_back(item.right);
            }
        }
    }
}

}  // namespace

int limited_code_lengths(const std::uint32_t* freq, int count, int max_bits, std::uint8_t* lengths)
{
    // Keys of frequency and symbol, sorted by frequency, then symbol: by an insertion sort
    // when few, else by a stable radix sort a byte of the frequency at a time over the
    // symbols taken in order.
    std::uint64_t keys[kNumLitLen];
    int n = 0;
    std::uint32_t most = 0;
    for (int i = 0; i < count; ++i) {
        lengths[i] = 0;
        if (freq[i] > 0) {
            keys[n++] = (std::uint64_t{freq[i]} << 16) | static_cast<std::uint64_t>(i);
            most |= freq[i];
        }
    }
    if (n < 2)
        return n;
    std::uint64_t sorted[kNumLitLen];
    if (n <= kInsertionSortMax) {
        // The small tables (code-length codes, distance slots): the radix passes' counting
        // arrays would cost more than the keys.
        for (int k = 1; k < n; ++k) {
            const std::uint64_t key = keys[k];
            int j = k;
            for (; j > 0 && keys[j - 1] > key; --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
        most = 0;
    }
    for (unsigned shift = 16; shift < 48 && (most >> (shift - 16)) != 0; shift += 8) {
        int start[257] = {};
        for (int k = 0; k < n; ++k)
            ++start[((keys[k] >> shift) & 0xFF) + 1];
        for (int b = 0; b < 256; ++b)
            start[b + 1] += start[b];
        for (int k = 0; k < n; ++k)
            sorted[start[(keys[k] >> shift) & 0xFF]++] = keys[k];
        std::copy(sorted, sorted + n, keys);
    }
    int used[kNumLitLen];
    std::uint64_t w[kNumLitLen];
    for (int i = 0; i < n; ++i) {
        used[i] = static_cast<int>(keys[i] & 0xFFFF);
        w[i] = keys[i] >> 16;
    }

    // The plain Huffman code is optimal whenever it fits the limit; package-merge is only
    // needed for the rare skewed tables that it does not.
    minimum_redundancy(w, n);
    if (w[0] <= static_cast<std::uint64_t>(max_bits)) {
        for (int i = 0; i < n; ++i)
            lengths[used[i]] = static_cast<std::uint8_t>(w[i]);
        return n;
    }
    package_merge(freq, used, n, max_bits, lengths);
    return n;
}

void canonical_codes(const std::uint8_t* lengths, int count, std::uint16_t* codes)
{
    unsigned per_length[kMaxCodeBits + 1] = {};
    for (int i = 0; i < count; ++i)
        ++per_length[lengths[i]];
    per_length[0] = 0;
    unsigned next[kMaxCodeBits + 2] = {};
    unsigned code = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
        code = (code + per_length[bits - 1]) << 1;
        next[bits] = code;
    }
    for (int i = 0; i < count; ++i)
        codes[i] = lengths[i] ? static_cast<std::uint16_t>(next[lengths[i]]++) : 0;
}

}  // namespace zuv::lha::lh5
