// Block boundaries of the -lh5- encoder: every block within the size a block can hold,
// the cut found where the statistics of the tokens change, and no cut where one block is
// smaller.
#include "lha/lh5/block_coder.h"
#include "lha/lh5/block_splitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zuv::lha::lh5 {
namespace {

// `count` literals drawn from `kinds` byte values starting at `first`.
void add_literals(std::vector<Token>& t, std::size_t count, int first, int kinds, unsigned seed)
{
    std::mt19937 gen(seed);
    for (std::size_t i = 0; i < count; ++i)
        t.push_back(literal_token(
            static_cast<std::uint8_t>(first + static_cast<int>(gen() % static_cast<unsigned>(kinds)))));
}

std::uint64_t bits_of(const std::vector<Token>& t, std::size_t begin, std::size_t end)
{
    BlockStats stats;
    stats.add(t.data() + begin, end - begin);
    return block_bits(stats);
}

TEST(Lh5BlockSplitter, BlocksCoverTheTokensAndHoldNoMoreThanABlockCan)
{
    struct Case {
        const char* name;
        std::size_t count;
    };
    const Case cases[] = {
        {"one token", 1},
        {"exactly one full block", kMaxBlockSymbols},
        {"one token more than a block", kMaxBlockSymbols + 1},
        {"three and a half blocks", 3 * kMaxBlockSymbols + kMaxBlockSymbols / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Token> tokens;
        add_literals(tokens, c.count, 0, 256, 1);
        std::vector<std::size_t> ends;
        split_blocks(tokens.data(), tokens.size(), ends);
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.back(), tokens.size());
        std::size_t begin = 0;
        for (std::size_t end : ends) {
            EXPECT_GT(end, begin);
            EXPECT_LE(end - begin, static_cast<std::size_t>(kMaxBlockSymbols));
            begin = end;
        }
    }
}

std::uint64_t split_bits(const std::vector<Token>& t, const std::vector<std::size_t>& ends)
{
    std::uint64_t bits = 0;
    std::size_t begin = 0;
    for (std::size_t end : ends) {
        bits += bits_of(t, begin, end);
        begin = end;
    }
    return bits;
}

TEST(Lh5BlockSplitter, CutsWhereTheStatisticsChange)
{
    // Letters, then high bytes: two tables are much smaller than one. The change lies off
    // every sixteenth of the range, so only the finer searches come near it.
    std::vector<Token> tokens;
    const std::size_t change = 23457;
    add_literals(tokens, change, 'a', 8, 2);
    add_literals(tokens, 40000 - change, 0x80, 8, 3);
    std::vector<std::size_t> ends;
    split_blocks(tokens.data(), tokens.size(), ends);
    // The finest search steps by a few tokens.
    const auto near = std::find_if(ends.begin(), ends.end(),
                                   [&](std::size_t end) { return end + 8 >= change && end <= change + 8; });
    EXPECT_NE(near, ends.end()) << ::testing::PrintToString(ends);
    EXPECT_LT(split_bits(tokens, ends), bits_of(tokens, 0, tokens.size()));
}

// Uniform tokens are still cut where chance makes local tables pay, but the blocks chosen
// are never larger in all than the tokens as one block.
TEST(Lh5BlockSplitter, BlocksAreNeverLargerThanOneBlock)
{
    struct Case {
        const char* name;
        int kinds;
        std::size_t count;
    };
    const Case cases[] = {
        {"two values", 2, 30000},
        {"forty values", 40, 50000},
        {"all byte values", 256, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Token> tokens;
        add_literals(tokens, c.count, 0, c.kinds, 4);
        std::vector<std::size_t> ends;
        split_blocks(tokens.data(), tokens.size(), ends);
        EXPECT_LE(split_bits(tokens, ends), bits_of(tokens, 0, tokens.size()));
    }
}

}  // namespace
}  // namespace zuv::lha::lh5
