// Forward shortest-path parse. price[i] is the cheapest cost of coding the first i bytes
// of the stretch; each position relaxes its literal and every length of its matches. The
// matches of every position are searched once and kept for all passes, which only change
// the prices.
#include "lha/lh5/optimal_parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuv::lha::lh5 {

namespace {

constexpr int kMaxMatchesPerPos = 32;
constexpr int kTakeAtOnce = 96;  // a match this long is taken without weighing others
constexpr std::uint32_t kInfinity = std::numeric_limits<std::uint32_t>::max() / 2;
constexpr double kUnit = 16.0;
constexpr std::uint32_t kMinPrice = 16;
constexpr std::uint32_t kMaxPrice = 16 * 18;

// The price of a symbol is its information content in the statistics; an unused symbol
// is priced as if seen once, which also stands for the cost of adding it to the table.
std::uint32_t price_of(std::uint32_t freq, double total)
{
    const double f = freq ? static_cast<double>(freq) : 1.0;
    const double bits = std::log2(total / f);
    return std::clamp(static_cast<std::uint32_t>(bits * kUnit + 0.5), kMinPrice, kMaxPrice);
}

}

Costs costs_from_stats(const BlockStats& stats)
{
    Costs c;
    double total = 0;
    for (auto f : stats.lit_len)
        total += f;
    for (int i = 0; i < kNumLitLen; ++i)
        c.lit_len[i] = total > 0 ? price_of(stats.lit_len[i], total) : 9 * 16;
    double matches = 0;
    for (auto f : stats.slot)
        matches += f;
    for (int s = 0; s < kNumSlots; ++s)
        c.slot[s] = (matches > 0 ? price_of(stats.slot[s], matches) : 4 * 16)
                    + static_cast<std::uint32_t>(slot_extra_bits(s)) * 16;
    return c;
}

void OptimalParser::parse(MatchFinder& finder, const std::uint8_t* buf, int begin, int end, int passes,
                          std::vector<Token>& out)
{
    const int n = end - begin;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    m_price.resize(slots);
    m_from_len.resize(slots);
    m_from_dist.resize(slots);
    find_matches(finder, buf, begin, end);
    BlockStats stats = greedy_stats(buf, begin, n);
    for (int pass = 0; pass < passes; ++pass) {
        out.clear();
        price_range(buf, begin, 0, n, costs_from_stats(stats), out);
        stats = BlockStats{};
        stats.add(out.data(), out.size());
    }
}

void OptimalParser::reparse(const std::uint8_t* buf, int begin, int lo, int hi, const Costs& costs,
                            std::vector<Token>& out)
{
    out.clear();
    price_range(buf, begin, lo, hi, costs, out);
}

// Positions inside a match that is taken at once are never priced, so their matches are
// not searched (they are entered into the chains all the same).
void OptimalParser::find_matches(MatchFinder& finder, const std::uint8_t* buf, int begin, int end)
{
    const int n = end - begin;
    m_matches.clear();
    m_first.assign(static_cast<std::size_t>(n) + 1, 0);
    m_count.assign(static_cast<std::size_t>(n) + 1, 0);
    int i = 0;
    while (i < n) {
        const int max_len = std::min(kMaxMatch, n - i);
        if (max_len < kMinMatch)
            break;
        Match found[kMaxMatchesPerPos];
        finder.insert_until(buf, begin + i, end);
        const int count = finder.find(buf, begin + i, max_len, found, kMaxMatchesPerPos);
        m_first[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(m_matches.size());
        m_count[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count);
        m_matches.insert(m_matches.end(), found, found + count);
        i += count && found[count - 1].length >= kTakeAtOnce ? found[count - 1].length : 1;
    }
    finder.insert_until(buf, end, end);
}

BlockStats OptimalParser::greedy_stats(const std::uint8_t* buf, int begin, int n) const
{
    BlockStats stats;
    int i = 0;
    while (i < n) {
        const int count = m_count[static_cast<std::size_t>(i)];
        if (count == 0) {
            stats.add(literal_token(buf[begin + i]));
            ++i;
            continue;
        }
        const Match& m = m_matches[m_first[static_cast<std::size_t>(i)] + static_cast<std::uint32_t>(count - 1)];
        stats.add(match_token(m.length, m.distance));
        i += m.length;
    }
    return stats;
}

void OptimalParser::price_range(const std::uint8_t* buf, int begin, int lo, int hi, const Costs& costs,
                                std::vector<Token>& out)
{
    const std::uint8_t* data = buf + begin;
    int run = lo;         // start of the stretch now being priced
    int priced = lo + 1;  // m_price is valid below this index
    m_price[static_cast<std::size_t>(lo)] = 0;
    int i = lo;
    while (i < hi) {
        int count = m_count[static_cast<std::size_t>(i)];
        const Match* m = count ? &m_matches[m_first[static_cast<std::size_t>(i)]] : nullptr;

        // A match is never longer than what is left of the range.
        const int longest = count ? std::min<int>(m[count - 1].length, hi - i) : 0;
        if (count && m[count - 1].length >= kTakeAtOnce) {
            trace_back(buf, begin, run, i, out);
            out.push_back(match_token(longest, m[count - 1].distance));
            i += longest;
            run = i;
            m_price[static_cast<std::size_t>(i)] = 0;
            priced = i + 1;
            continue;
        }
        if (longest < kMinMatch)
            count = 0;

        const int reach = count ? i + longest : i + 1;
        while (priced <= reach)
            m_price[static_cast<std::size_t>(priced++)] = kInfinity;

        const std::uint32_t base = m_price[static_cast<std::size_t>(i)];
        std::uint32_t* price = m_price.data() + i;
        const std::uint32_t lit = base + costs.lit_len[data[i]];
        if (lit < price[1]) {
            price[1] = lit;
            m_from_len[static_cast<std::size_t>(i) + 1] = 1;
        }
        int shorter = kMinMatch - 1;
        for (int k = 0; k < count && shorter < longest; ++k) {
            const std::uint32_t dist_cost = costs.slot[offset_slot(m[k].distance - 1)];
            const std::uint32_t* len_cost = costs.lit_len + 256 - kMinMatch;
            const int top = std::min<int>(m[k].length, longest);
            for (int len = shorter + 1; len <= top; ++len) {
                const std::uint32_t c = base + len_cost[len] + dist_cost;
                if (c < price[len]) {
                    price[len] = c;
                    m_from_len[static_cast<std::size_t>(i + len)] = static_cast<std::uint16_t>(len);
                    m_from_dist[static_cast<std::size_t>(i + len)] = m[k].distance;
                }
            }
            shorter = top;
        }
        ++i;
    }
    trace_back(buf, begin, run, hi, out);
}

void OptimalParser::trace_back(const std::uint8_t* buf, int begin, int from, int to, std::vector<Token>& out)
{
    m_reverse.clear();
    int j = to;
    while (j > from) {
        const int len = m_from_len[static_cast<std::size_t>(j)];
        if (len == 1)
            m_reverse.push_back(literal_token(buf[begin + j - 1]));
        else
            m_reverse.push_back(match_token(len, m_from_dist[static_cast<std::size_t>(j)]));
        j -= len;
    }
    out.insert(out.end(), m_reverse.rbegin(), m_reverse.rend());
}

}
