// Forward shortest-path parse. price[i] is the cheapest cost of coding the first i bytes
// of the stretch; each position relaxes its literal and every length of its matches. The
// matches of every position are searched once and kept for all passes, which only change
// the prices.
#include "lha/lh5/optimal_parser.h"

#include "lha/lh5/huffman.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuv::lha::lh5 {

namespace {

constexpr int kMaxMatchesPerPos = 32;
constexpr int kTakeAtOnce = 16;  // a match this long is taken without weighing others
constexpr double kUnit = 16.0;
constexpr std::uint32_t kMinPrice = 16;
constexpr std::uint32_t kMaxPrice = 16 * 18;
// A further pricing pass runs only when the pass before came out at least a fifth smaller
// (as one block) than the tokens it was priced by: then those prices were far off, as a
// greedy parse's are for text of short matches, and new ones win about one percent.
// Elsewhere a pass changes a few bytes in ten thousand for the work of a whole parse.
constexpr std::uint64_t kRepriceDenominator = 5;
// Pricing passes settle where they start: prices from a greedy parse lead to a parse of
// many short matches, prices that know only the literals to one of fewer, longer ones.
// Most data does best from the greedy start; data made of short, marginal matches (tables
// of numbers, say) does better by several percent from the literal start. The two are
// weighed on the first kProbeBytes of the segment; the literal start is taken when it
// comes out at least half a percent smaller there.
constexpr int kProbeBytes = 32768;
constexpr std::uint64_t kProbeMargin = 995;
constexpr std::uint64_t kProbeDenominator = 1000;

// A node holds the price of reaching a position and the token that reaches it, packed so
// that relaxing is one unsigned minimum without branches: the price above the token's
// length (9 bits) and distance offset (13 bits). Equal prices keep the shorter token.
constexpr int kNodeShift = 22;
constexpr std::uint64_t kUnreached = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint64_t node(std::uint64_t price, int len, int offset)
{
    return (price << kNodeShift) | (static_cast<std::uint64_t>(len) << 13) |
           static_cast<std::uint64_t>(offset);
}

// The price of a symbol is its information content in the statistics; an unused symbol
// is priced as if seen once, which also stands for the cost of adding it to the table.
std::uint32_t price_of(std::uint32_t freq, double total)
{
    const double f = freq ? static_cast<double>(freq) : 1.0;
    const double bits = std::log2(total / f);
    return std::clamp(static_cast<std::uint32_t>(bits * kUnit + 0.5), kMinPrice, kMaxPrice);
}

// The statistics of the segment's bytes as literals: every match priced as unused.
BlockStats literal_stats(const std::uint8_t* buf, int begin, int n)
{
    BlockStats stats;
    for (int i = 0; i < n; ++i)
        ++stats.lit_len[buf[begin + i]];
    return stats;
}

}  // namespace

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
        c.slot[s] = (matches > 0 ? price_of(stats.slot[s], matches) : 4 * 16) +
                    static_cast<std::uint32_t>(slot_extra_bits(s)) * 16;
    return c;
}

Costs costs_from_lengths(const BlockStats& stats)
{
    Costs c = costs_from_stats(stats);
    std::uint8_t len[kNumLitLen];
    if (limited_code_lengths(stats.lit_len, kNumLitLen, kMaxCodeBits, len) > 1)
        for (int i = 0; i < kNumLitLen; ++i)
            if (len[i])
                c.lit_len[i] = len[i] * 16u;
    std::uint8_t plen[kNumSlots];
    if (limited_code_lengths(stats.slot, kNumSlots, kMaxCodeBits, plen) > 1)
        for (int s = 0; s < kNumSlots; ++s)
            if (plen[s])
                c.slot[s] = (plen[s] + static_cast<std::uint32_t>(slot_extra_bits(s))) * 16u;
    return c;
}

bool OptimalParser::parse(MatchFinder& finder, const std::uint8_t* buf, int begin, int end, int passes,
                          std::uint64_t give_up_bits, std::vector<Token>& out)
{
    const int n = end - begin;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    m_node.resize(slots);
    find_matches(finder, buf, begin, end);
    BlockStats stats = greedy_stats(buf, begin, n);
    if (block_bits(stats) >= give_up_bits) {
        out.assign(buf + begin, buf + end);  // a literal token is its byte
        return false;
    }
    std::uint64_t before = block_bits(stats);
    for (int pass = 0; pass < passes; ++pass) {
        out.clear();
        price_range(buf, begin, 0, n, costs_from_stats(stats), out);
        if (pass == 0 && literal_start_pays(buf, begin, n, out)) {
            stats = literal_stats(buf, begin, n);
            before = block_bits(stats);
            out.clear();
            price_range(buf, begin, 0, n, costs_from_stats(stats), out);
        }
        stats = BlockStats{};
        stats.add(out.data(), out.size());
        // Another pass pays only where this one moved far from the prices it was given.
        const std::uint64_t after = block_bits(stats);
        if (after * kRepriceDenominator > before * (kRepriceDenominator - 1))
            break;
        before = after;
    }
    return true;
}

// The first pass from the greedy prices (`first`) is weighed on the probe stretch against
// a pass from the literal-only prices; the literal start must win by a clear margin, as
// a probe does not speak for the whole segment.
bool OptimalParser::literal_start_pays(const std::uint8_t* buf, int begin, int n,
                                       const std::vector<Token>& first)
{
    BlockStats greedy_start;
    std::size_t k = 0;
    int hi = 0;
    while (k < first.size() && hi < kProbeBytes) {
        greedy_start.add(first[k]);
        hi += token_code(first[k]) < 256 ? 1 : token_code(first[k]) - 256 + kMinMatch;
        ++k;
    }
    m_probe.clear();
    price_range(buf, begin, 0, hi, costs_from_stats(literal_stats(buf, begin, n)), m_probe);
    BlockStats literal_start;
    literal_start.add(m_probe.data(), m_probe.size());
    return block_bits(literal_start) * kProbeDenominator < block_bits(greedy_start) * kProbeMargin;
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
        const Match& m =
            m_matches[m_first[static_cast<std::size_t>(i)] + static_cast<std::uint32_t>(count - 1)];
        stats.add(match_token(m.length, m.distance));
        i += m.length;
    }
    return stats;
}

void OptimalParser::price_range(const std::uint8_t* buf, int begin, int lo, int hi, const Costs& costs,
                                std::vector<Token>& out)
{
    const std::uint8_t* data = buf + begin;
    int run = lo;  // start of the stretch now being priced
    // Every node starts unreached. A position relaxes at most kTakeAtOnce - 1 bytes ahead,
    // so a match taken at once lands beyond every node relaxed before it.
    std::fill(m_node.begin() + lo + 1, m_node.begin() + hi + 1, kUnreached);
    m_node[static_cast<std::size_t>(lo)] = 0;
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
            m_node[static_cast<std::size_t>(i)] = 0;
            continue;
        }
        if (longest < kMinMatch)
            count = 0;

        const std::uint64_t base = m_node[static_cast<std::size_t>(i)] >> kNodeShift;
        std::uint64_t* at = m_node.data() + i;
        at[1] = std::min(at[1], node(base + costs.lit_len[data[i]], 1, 0));
        int shorter = kMinMatch - 1;
        for (int k = 0; k < count && shorter < longest; ++k) {
            const std::uint64_t from = base + costs.slot[offset_slot(m[k].distance - 1)];
            const std::uint32_t* len_cost = costs.lit_len + 256 - kMinMatch;
            const int top = std::min<int>(m[k].length, longest);
            const int offset = m[k].distance - 1;
            for (int len = shorter + 1; len <= top; ++len)
                at[len] = std::min(at[len], node(from + len_cost[len], len, offset));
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
        const std::uint64_t n = m_node[static_cast<std::size_t>(j)];
        const int len = static_cast<int>((n >> 13) & 0x1FF);
        if (len == 1)
            m_reverse.push_back(literal_token(buf[begin + j - 1]));
        else
            m_reverse.push_back(match_token(len, static_cast<int>(n & 0x1FFF) + 1));
        j -= len;
    }
    out.insert(out.end(), m_reverse.rbegin(), m_reverse.rend());
}

}  // namespace zuv::lha::lh5
