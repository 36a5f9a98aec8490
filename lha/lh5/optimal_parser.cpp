// Forward shortest-path parse. price[i] is the cheapest cost of coding the first i bytes
// of the stretch; each position relaxes its literal and every match length. The matches
// found in the first pass are kept for the later passes, which only change the prices.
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

std::uint32_t price_of(std::uint32_t freq, double total)
{
    const double f = freq ? static_cast<double>(freq) : 0.5;
    const double bits = std::log2(total / f);
    return std::clamp(static_cast<std::uint32_t>(bits * kUnit + 0.5), kMinPrice, kMaxPrice);
}

}

Costs initial_costs()
{
    Costs c;
    for (int i = 0; i < 256; ++i)
        c.lit_len[i] = 8 * 16;
    for (int k = 0; k < kNumLitLen - 256; ++k)
        c.lit_len[256 + k] = static_cast<std::uint32_t>((4.0 + 1.5 * std::log2(k + 1.0)) * kUnit);
    for (int s = 0; s < kNumSlots; ++s)
        c.slot[s] = static_cast<std::uint32_t>((3.0 + 0.25 * s + slot_extra_bits(s)) * kUnit);
    return c;
}

Costs costs_from_stats(const BlockStats& stats)
{
    Costs c = initial_costs();
    double total = 0;
    for (auto f : stats.lit_len)
        total += f;
    if (total > 0)
        for (int i = 0; i < kNumLitLen; ++i)
            c.lit_len[i] = price_of(stats.lit_len[i], total);
    double matches = 0;
    for (auto f : stats.slot)
        matches += f;
    if (matches > 0)
        for (int s = 0; s < kNumSlots; ++s)
            c.slot[s] = price_of(stats.slot[s], matches) + static_cast<std::uint32_t>(slot_extra_bits(s) * 16);
    return c;
}

OptimalParser::OptimalParser(MatchFinder& finder) : m_finder(finder) {}

void OptimalParser::parse(const std::uint8_t* buf, int begin, int end, int avail, int passes, Costs& costs,
                          std::vector<Token>& out)
{
    run_pass(buf, begin, end, avail, true, costs, out);
    BlockStats stats;
    stats.add(out.data(), out.size());
    for (int pass = 1; pass < passes; ++pass) {
        costs = costs_from_stats(stats);
        run_pass(buf, begin, end, avail, false, costs, out);
        stats = BlockStats{};
        stats.add(out.data(), out.size());
    }
    costs = costs_from_stats(stats);
}

void OptimalParser::run_pass(const std::uint8_t* buf, int begin, int end, int avail, bool find,
                             const Costs& costs, std::vector<Token>& out)
{
    const int n = end - begin;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    m_price.resize(slots);
    m_from_len.resize(slots);
    m_from_dist.resize(slots);
    if (find) {
        m_matches.clear();
        m_first.resize(slots);
        m_count.resize(slots);
    }
    out.clear();

    const std::uint8_t* data = buf + begin;
    int run = 0;      // start of the stretch now being priced
    int priced = 1;   // m_price is valid below this index
    m_price[0] = 0;
    int i = 0;
    while (i < n) {
        const Match* m = nullptr;
        int count = 0;
        if (find) {
            Match found[kMaxMatchesPerPos];
            const int max_len = std::min(kMaxMatch, n - i);
            if (max_len >= kMinMatch) {
                m_finder.insert_until(buf, begin + i, avail);
                count = m_finder.find(buf, begin + i, max_len, found, kMaxMatchesPerPos);
            }
            m_first[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(m_matches.size());
            m_count[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count);
            m_matches.insert(m_matches.end(), found, found + count);
        } else {
            count = m_count[static_cast<std::size_t>(i)];
        }
        if (count)
            m = &m_matches[m_first[static_cast<std::size_t>(i)]];

        if (count && m[count - 1].length >= kTakeAtOnce) {
            trace_back(buf, begin, run, i, out);
            out.push_back(match_token(m[count - 1].length, m[count - 1].distance));
            i += m[count - 1].length;
            run = i;
            m_price[static_cast<std::size_t>(i)] = 0;
            priced = i + 1;
            continue;
        }

        const int reach = count ? i + m[count - 1].length : i + 1;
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
        for (int k = 0; k < count; ++k) {
            const std::uint32_t dist_cost = costs.slot[offset_slot(m[k].distance - 1)];
            const std::uint32_t* len_cost = costs.lit_len + 256 - kMinMatch;
            for (int len = shorter + 1; len <= m[k].length; ++len) {
                const std::uint32_t c = base + len_cost[len] + dist_cost;
                if (c < price[len]) {
                    price[len] = c;
                    m_from_len[static_cast<std::size_t>(i + len)] = static_cast<std::uint16_t>(len);
                    m_from_dist[static_cast<std::size_t>(i + len)] = m[k].distance;
                }
            }
            shorter = m[k].length;
        }
        ++i;
    }
    trace_back(buf, begin, run, n, out);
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
