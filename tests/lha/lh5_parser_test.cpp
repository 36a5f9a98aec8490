// The optimal parser on its own: its tokens give back the input, the first pass starts from
// literal-only prices where those end smaller, and a second pricing pass runs where the
// first prices were far off (records of random numbers, where a greedy parse takes poor
// matches) and is skipped where they were nearly right (copies, where it would still
// change some tokens).
#include "lha/lh5/block_coder.h"
#include "lha/lh5/match_finder.h"
#include "lha/lh5/optimal_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace zuv::lha::lh5 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lines of a sales list: numbers, dates and amounts drawn at random.
Bytes number_records(std::size_t n)
{
    std::mt19937 gen(3);
    Bytes b;
    char line[96];
    for (unsigned k = 1; b.size() < n; ++k) {
        const unsigned year = 1990 + gen() % 10, month = 1 + gen() % 12, day = 1 + gen() % 28;
        const unsigned item = gen() % 20000, units = gen() % 10000, cents = gen() % 100;
        std::snprintf(line, sizeof line, "%06u,%04u-%02u-%02u,ITEM%05u,%u.%02u,%s\r\n", k, year, month, day,
                      item, units, cents, gen() % 3 ? "OK" : "RETURNED");
        b.insert(b.end(), line, line + std::strlen(line));
    }
    b.resize(n);
    return b;
}

// A random stretch followed by copies of itself, with one byte in `every` drawn anew (none
// when 0): matches of all lengths, long ones mostly, so a greedy parse prices nearly right.
Bytes copies(std::size_t n, std::size_t period, unsigned every)
{
    std::mt19937 gen(4);
    Bytes b(period);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(gen());
    while (b.size() < n)
        b.push_back(every && gen() % every == 0 ? static_cast<std::uint8_t>(gen()) : b[b.size() - period]);
    return b;
}

std::vector<Token> parse(const Bytes& input, int passes)
{
    MatchFinder finder(64);
    finder.reset();
    OptimalParser parser;
    std::vector<Token> tokens;
    const bool shrinks = parser.parse(finder, input.data(), 0, static_cast<int>(input.size()), passes,
                                      UINT64_MAX, tokens);
    EXPECT_TRUE(shrinks);
    return tokens;
}

Bytes replay(const std::vector<Token>& tokens)
{
    Bytes out;
    for (Token t : tokens) {
        const int code = token_code(t);
        if (code < 256) {
            out.push_back(static_cast<std::uint8_t>(code));
            continue;
        }
        const std::size_t distance = static_cast<std::size_t>(token_offset(t)) + 1;
        if (distance > out.size())
            return {};
        for (int k = 0; k < code - 256 + kMinMatch; ++k)
            out.push_back(out[out.size() - distance]);
    }
    return out;
}

std::uint64_t bits_of(const std::vector<Token>& tokens)
{
    BlockStats stats;
    stats.add(tokens.data(), tokens.size());
    return block_bits(stats);
}

// Prices from a greedy parse: the longest match wherever there is one.
Costs greedy_costs(const Bytes& input)
{
    MatchFinder finder(64);
    finder.reset();
    const int n = static_cast<int>(input.size());
    BlockStats stats;
    int i = 0;
    while (i < n) {
        Match found[32];
        finder.insert_until(input.data(), i, n);
        const int count = n - i >= kMinMatch
                              ? finder.find(input.data(), i, std::min(kMaxMatch, n - i), found, 32)
                              : 0;
        if (count == 0) {
            stats.add(literal_token(input[static_cast<std::size_t>(i)]));
            ++i;
        } else {
            stats.add(match_token(found[count - 1].length, found[count - 1].distance));
            i += found[count - 1].length;
        }
    }
    return costs_from_stats(stats);
}

// Records of random numbers settle much smaller from prices that know only the literals
// than from greedy prices; copies do best from the greedy ones.
TEST(Lh5OptimalParser, StartsFromTheLiteralPricesWhereTheyEndSmaller)
{
    struct Case {
        const char* name;
        Bytes input;
        std::uint64_t percent_of_greedy;  // the one-pass size at most this share of the greedy-priced one
    };
    const Case cases[] = {
        {"records of random numbers", number_records(60000), 98},
        {"copies, one byte in 8 new", copies(60000, 3000, 8), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFinder finder(64);
        finder.reset();
        OptimalParser parser;
        std::vector<Token> tokens;
        const int n = static_cast<int>(c.input.size());
        ASSERT_TRUE(parser.parse(finder, c.input.data(), 0, n, 1, UINT64_MAX, tokens));
        std::vector<Token> from_greedy;
        parser.reparse(c.input.data(), 0, 0, n, greedy_costs(c.input), from_greedy);
        EXPECT_EQ(replay(tokens), c.input);
        EXPECT_LE(bits_of(tokens) * 100, bits_of(from_greedy) * c.percent_of_greedy);
    }
}

TEST(Lh5OptimalParser, RepricesOnlyWhereTheFirstPricesWereFarOff)
{
    struct Case {
        const char* name;
        Bytes input;
        bool reprices;
    };
    const Case cases[] = {
        {"records of random numbers", number_records(60000), true},
        {"copies 8000 bytes back", copies(60000, 8000, 0), false},
        {"copies, one byte in 8 new", copies(60000, 3000, 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Token> once = parse(c.input, 1);
        const std::vector<Token> twice = parse(c.input, 2);
        EXPECT_EQ(replay(once), c.input);
        EXPECT_EQ(replay(twice), c.input);
        if (c.reprices)
            EXPECT_LT(bits_of(twice), bits_of(once));
        else
            EXPECT_EQ(twice, once);
    }
}

}  // namespace
}  // namespace zuv::lha::lh5
