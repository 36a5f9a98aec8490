// Code lengths, canonical codes and block sizes of the -lh5- encoder: lengths optimal and
// complete within the limit, canonical codes as decoders rebuild them, and the block size
// the splitter relies on equal to what is written.
#include "lha/lh5/bit_writer.h"
#include "lha/lh5/block_coder.h"
#include "lha/lh5/huffman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace zuv::lha::lh5 {
namespace {

using Freqs = std::vector<std::uint32_t>;

// Cost of an optimal unlimited prefix code: the sum of all merged weights.
std::uint64_t huffman_cost(const Freqs& f)
{
    // `std::greater` turns the queue round so that `top()` is the smallest weight. Unused symbols
    // stay out, since they get no code.
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> q;
    for (auto x : f)
        if (x)
            q.push(x);
    // With fewer than two symbols nothing is merged, and the cost of 0 agrees with the all-zero
    // lengths expected for that case.
    if (q.size() < 2)
        return 0;
    std::uint64_t cost = 0;
    while (q.size() > 1) {
        const auto a = q.top();
        q.pop();
        const auto b = q.top();
        q.pop();
        // A merge puts every symbol beneath it one bit deeper, so its weight is the number of bits
        // it adds. For {3, 1, 1} the merges weigh 2 and 5, and the sum 7 equals 3*1 + 1*2 + 1*2.
        cost += a + b;
        q.push(a + b);
    }
    return cost;
}

struct LengthCase {
    std::string name;
    Freqs freq;
    int limit;
    // Decides whether the cost must be above the unlimited optimum or equal to it.
    bool limit_binds;  // the unlimited code would be longer than the limit
};

std::vector<LengthCase> length_cases()
{
    std::vector<LengthCase> cases;
    cases.push_back({"two symbols", {0, 5, 0, 1}, 16, false});
    cases.push_back({"three symbols", {3, 1, 1}, 16, false});
    cases.push_back({"uniform 256", Freqs(256, 7), 16, false});
    // Each weight exceeds the sum of all smaller ones, so the tree is a chain: 14 symbols give a
    // longest code of 13 bits, still under 16.
    Freqs geometric;
    for (int i = 0; i < 14; ++i)
        geometric.push_back(1u << i);
    cases.push_back({"geometric 14", geometric, 16, false});
    // Fibonacci weights give a chain too. With 30 symbols it reaches 29 bits, beyond both limits
    // used here.
    Freqs fib = {1, 1};
    while (fib.size() < 30)
        fib.push_back(fib[fib.size() - 1] + fib[fib.size() - 2]);
    cases.push_back({"fibonacci 30, limit 16", fib, 16, true});
    cases.push_back({"fibonacci 30, limit 7", fib, 7, true});
    std::mt19937 gen(3);
    // The draws average about 50, so low symbols are frequent and many high ones stay at zero;
    // anything past the end is counted under 509.
    Freqs text(510, 0);
    for (int i = 0; i < 20000; ++i)
        ++text[std::min<std::size_t>(509,
                                     static_cast<std::size_t>(std::exponential_distribution<>(0.02)(gen)))];
    cases.push_back({"skewed 510", text, 16, false});
    return cases;
}

TEST(Lh5Huffman, LengthsAreCompleteWithinTheLimitAndOptimal)
{
    for (const auto& c : length_cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> len(c.freq.size());
        const int used = limited_code_lengths(c.freq.data(), static_cast<int>(c.freq.size()), c.limit,
                                              len.data());
        EXPECT_EQ(used, std::count_if(c.freq.begin(), c.freq.end(), [](auto f) { return f > 0; }));
        // The Kraft sum in units of 2^-32: lengths 1, 2, 2 add 2^31 + 2^30 + 2^30 = 2^32. A
        // smaller total would leave bit patterns without a symbol, a larger one could not be a
        // prefix code.
        std::uint64_t kraft = 0;
        std::uint64_t cost = 0;
        for (std::size_t i = 0; i < c.freq.size(); ++i) {
            EXPECT_EQ(len[i] == 0, c.freq[i] == 0) << "symbol " << i;
            EXPECT_LE(len[i], c.limit);
            if (len[i])
                kraft += 1ull << (32 - len[i]);
            cost += std::uint64_t{c.freq[i]} * len[i];
        }
        EXPECT_EQ(kraft, 1ull << 32);
        if (c.limit_binds)
            EXPECT_GT(cost, huffman_cost(c.freq));
        else
            EXPECT_EQ(cost, huffman_cost(c.freq));
    }
}

TEST(Lh5Huffman, OneOrNoUsedSymbolGivesNoLengths)
{
    for (const Freqs& f : {Freqs{0, 0, 9, 0}, Freqs{0, 0, 0}}) {
        // Filled with 5 beforehand, so the zeros checked below must have been written by the call.
        std::vector<std::uint8_t> len(f.size(), 5);
        const int used = limited_code_lengths(f.data(), static_cast<int>(f.size()), 16, len.data());
        EXPECT_EQ(used, f[2] ? 1 : 0);
        EXPECT_TRUE(std::all_of(len.begin(), len.end(), [](auto l) { return l == 0; }));
    }
}

TEST(Lh5Huffman, CanonicalCodesFollowLengthThenSymbol)
{
    // Codes are handed out by length, then by symbol number: symbol 1 takes 0, symbol 0 takes 10,
    // and symbols 2 and 4 take 110 and 111. Symbol 3 has length 0, so its entry is not checked.
    const std::uint8_t lengths[] = {2, 1, 3, 0, 3};
    std::uint16_t codes[5];
    canonical_codes(lengths, 5, codes);
    EXPECT_EQ(codes[1], 0b0);
    EXPECT_EQ(codes[0], 0b10);
    EXPECT_EQ(codes[2], 0b110);
    EXPECT_EQ(codes[4], 0b111);
}

std::vector<Token> tokens_for(unsigned seed, int count, int literal_kinds, bool matches)
{
    std::mt19937 gen(seed);
    std::vector<Token> t;
    // `literal_kinds` must be at least 1, as it is the divisor; with 1 every literal is zero.
    t.push_back(literal_token(static_cast<std::uint8_t>(gen() % static_cast<unsigned>(literal_kinds))));
    for (int i = 1; i < count; ++i) {
        // About one token in three is a match of length 3 to 62 at distance 1 to 8191. The
        // distance may point before the start of the data, so these tokens serve for measuring
        // sizes and not for decoding.
        if (matches && gen() % 3 == 0)
            t.push_back(match_token(3 + static_cast<int>(gen() % 60), 1 + static_cast<int>(gen() % 8191)));
        else
            t.push_back(
                literal_token(static_cast<std::uint8_t>(gen() % static_cast<unsigned>(literal_kinds))));
    }
    return t;
}

TEST(Lh5BlockCoder, PredictedSizeIsTheWrittenSize)
{
    struct Case {
        const char* name;
        std::vector<Token> tokens;
    };
    const Case cases[] = {
        {"one literal", tokens_for(1, 1, 1, false)},
        {"one literal value, repeated", tokens_for(2, 500, 1, false)},
        {"literals only", tokens_for(3, 5000, 256, false)},
        {"literals and matches", tokens_for(4, 20000, 90, true)},
        {"full block", tokens_for(5, kMaxBlockSymbols, 256, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t written = 0;
        const WriteFn sink = [&](const std::uint8_t*, std::size_t n) {
            written += n;
            return true;
        };
        BitWriter out(sink);
        write_block(out, c.tokens.data(), c.tokens.size());
        // The count is compared only after this call, once the last, partly filled byte has been
        // written.
        out.finish();
        BlockStats stats;
        stats.add(c.tokens.data(), c.tokens.size());
        // The prediction is in bits and the sink counts bytes, so it is rounded up: 17 bits make 3
        // bytes.
        EXPECT_EQ(written, (block_bits(stats) + 7) / 8);
    }
}

}  // namespace
}  // namespace zuv::lha::lh5
