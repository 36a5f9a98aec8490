// Chains link each position to the previous one with the same 3-byte hash; the chain
// array is a ring of the window size, valid for every position still within reach.
#include "lha/lh5/match_finder.h"

#include "lha/lh5/lh5_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zuv::lha::lh5 {

namespace {

constexpr int kHashBits = 15;
constexpr std::int32_t kNone = -1;

inline std::uint32_t hash3(const std::uint8_t* p)
{
    const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Length of the common prefix of a and b, at most `limit`, compared a word at a time.
inline int common_length(const std::uint8_t* a, const std::uint8_t* b, int limit)
{
    int n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + std::countr_zero(x ^ y) / 8;
            else
                return n + std::countl_zero(x ^ y) / 8;
        }
        n += 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

}

MatchFinder::MatchFinder(int max_chain)
    : m_max_chain(max_chain), m_head(std::size_t{1} << kHashBits, kNone), m_prev(kWindow, kNone)
{
}

void MatchFinder::reset()
{
    std::fill(m_head.begin(), m_head.end(), kNone);
    std::fill(m_prev.begin(), m_prev.end(), kNone);
    m_next = 0;
}

void MatchFinder::insert(const std::uint8_t* buf, int pos)
{
    const std::uint32_t h = hash3(buf + pos);
    m_prev[static_cast<std::size_t>(pos & (kWindow - 1))] = m_head[h];
    m_head[h] = pos;
}

void MatchFinder::insert_until(const std::uint8_t* buf, int pos, int avail)
{
    while (m_next < pos && m_next + 2 < avail)
        insert(buf, m_next++);
}

int MatchFinder::find(const std::uint8_t* buf, int pos, int max_length, Match* out, int max_out)
{
    const std::uint32_t h = hash3(buf + pos);
    std::int32_t cand = m_head[h];
    m_prev[static_cast<std::size_t>(pos & (kWindow - 1))] = cand;
    m_head[h] = pos;
    m_next = pos + 1;

    const std::int32_t lowest = pos - kMaxDistance;
    const std::uint8_t* cur = buf + pos;
    int best = kMinMatch - 1;
    int found = 0;
    int chain = m_max_chain;
    while (cand >= lowest && cand >= 0 && chain-- > 0) {
        const std::uint8_t* prev = buf + cand;
        if (prev[best] == cur[best] && prev[0] == cur[0]) {
            const int len = common_length(prev, cur, max_length);
            if (len > best) {
                best = len;
                out[found++] = {static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(pos - cand)};
                if (len >= max_length || found == max_out)
                    break;
            }
        }
        cand = m_prev[static_cast<std::size_t>(cand & (kWindow - 1))];
    }
    return found;
}

}
