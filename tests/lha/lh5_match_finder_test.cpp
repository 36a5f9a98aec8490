// The match finder on its own: every match it reports is real and within reach, also when
// one finder serves buffer after buffer and the new buffer holds the old one's bytes (so
// that a position left over from the old buffer would look like a match).
#include "lha/lh5/lh5_format.h"
#include "lha/lh5/match_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace zuv::lha::lh5 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Random bytes from a small alphabet: matches of every length at every distance.
Bytes few_letters(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>('a' + gen() % 4);
    return b;
}

// Finds matches at every position of `buf` and checks each one; returns how many there were.
int check_every_match(MatchFinder& finder, const Bytes& buf)
{
    const int n = static_cast<int>(buf.size());
    int seen = 0;
    for (int pos = 0; pos + kMinMatch <= n; ++pos) {
        Match found[32];
        const int max_length = std::min(kMaxMatch, n - pos);
        finder.insert_until(buf.data(), pos, n);
        const int count = finder.find(buf.data(), pos, max_length, found, 32);
        for (int k = 0; k < count; ++k) {
            const Match m = found[k];
            SCOPED_TRACE(testing::Message() << "position " << pos << ", distance " << m.distance);
            EXPECT_GE(m.distance, 1);
            EXPECT_LE(m.distance, std::min(pos, kMaxDistance));
            EXPECT_LE(m.length, max_length);
            if (m.distance < 1 || m.distance > pos || m.length > max_length)
                return -1;
            EXPECT_EQ(std::memcmp(&buf[static_cast<std::size_t>(pos - m.distance)],
                                  &buf[static_cast<std::size_t>(pos)], m.length),
                      0);
            if (k > 0) {
                EXPECT_GT(m.length, found[k - 1].length);
            }
        }
        seen += count;
    }
    return seen;
}

TEST(Lh5MatchFinder, ReportsOnlyMatchesOfTheBufferItWorksOn)
{
    MatchFinder finder(64);
    const Bytes first = few_letters(20000, 1);
    struct Case {
        const char* name;
        Bytes buf;
    };
    Bytes longer = first;
    longer.insert(longer.end(), first.begin(), first.end());
    const Case cases[] = {
        {"a first buffer", first},
        {"the same bytes again", first},
        {"its first half", Bytes(first.begin(), first.begin() + 10000)},
        {"the bytes twice over", longer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finder.reset();
        EXPECT_GT(check_every_match(finder, c.buf), 0);
    }
}

}  // namespace
}  // namespace zuv::lha::lh5
