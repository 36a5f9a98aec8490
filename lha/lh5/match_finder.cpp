// The chain array is a ring of the window size, valid for every position still within
// reach; a chain is followed only while its positions are.
#include "lha/lh5/match_finder.h"

#include "lha/lh5/lh5_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zuv::lha::lh5 {

namespace {

constexpr int kHash3Bits = 18;
constexpr int kHash4Bits = 16;
constexpr std::int32_t kNone = -1;
constexpr int kAhead = 8;

// The top 18 bits of the product are kept because they depend on all three bytes. Different
// triples can still share a slot, so a hit is only a candidate until its bytes are compared.
inline std::uint32_t hash3(const std::uint8_t* p)
{
    const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    return (v * 2654435761u) >> (32 - kHash3Bits);
}

inline std::uint32_t hash4(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - kHash4Bits);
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
        // The lowest differing byte in memory ends the match: on a little-endian machine, a lowest
        // set bit of 19 in the XOR gives 19 / 8 = 2 more equal bytes.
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

}  // namespace

MatchFinder::MatchFinder(int max_chain)
    : m_max_chain(max_chain), m_head3(std::size_t{1} << kHash3Bits, kNone),
      m_head4(std::size_t{1} << kHash4Bits, kNone), m_prev(kWindow, kNone)
{
}

void MatchFinder::reset()
{
    // Stored positions are indexes into one buffer, so they must be forgotten before another
    // buffer is searched.
    std::fill(m_head3.begin(), m_head3.end(), kNone);
    std::fill(m_head4.begin(), m_head4.end(), kNone);
    std::fill(m_prev.begin(), m_prev.end(), kNone);
    m_next = 0;
}

void MatchFinder::insert(const std::uint8_t* buf, int pos, int avail)
{
    m_head3[hash3(buf + pos)] = pos;
    // The four-byte hash needs bytes pos to pos + 3; the last three-byte position goes into
    // m_head3 alone.
    if (pos + 3 < avail) {
        const std::uint32_t h = hash4(buf + pos);
        m_prev[static_cast<std::size_t>(pos & (kWindow - 1))] = m_head4[h];
        m_head4[h] = pos;
    }
}

void MatchFinder::insert_until(const std::uint8_t* buf, int pos, int avail)
{
    // Catches up on positions that find() was not called for, such as those inside a match.
    while (m_next < pos && m_next + 2 < avail)
        insert(buf, m_next++, avail);
}

int MatchFinder::find(const std::uint8_t* buf, int pos, int max_length, Match* out, int max_out)
{
    // At pos 10000 the lowest usable position is 1809; at 0 or above, it also rejects kNone.
    const std::int32_t lowest = std::max(pos - kMaxDistance, 0);
    const std::uint8_t* cur = buf + pos;
    int best = kMinMatch - 1;
    int found = 0;

    // The table slots of a later position are fetched ahead: they are rarely in cache.
    if (max_length > kAhead + 3) {
        __builtin_prefetch(&m_head3[hash3(cur + kAhead)], 1);
        __builtin_prefetch(&m_head4[hash4(cur + kAhead)], 1);
    }
    const std::uint32_t h3 = hash3(cur);
    const std::int32_t near = m_head3[h3];
    // Three-byte matches have no chain: only the latest position is kept.
    m_head3[h3] = pos;
    if (near >= lowest && near < pos) {
        const int len = common_length(buf + near, cur, max_length);
        if (len >= kMinMatch) {
            best = len;
            out[found++] = {static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(pos - near)};
        }
    }
    // Set before the early return, so that insert_until() does not insert pos again and link it to
    // itself.
    m_next = pos + 1;
    if (max_length < 4)
        return found;

    const std::uint32_t h4 = hash4(cur);
    std::int32_t cand = m_head4[h4];
    // Position 8192 reuses the entry of position 0, which is by then out of reach.
    m_prev[static_cast<std::size_t>(pos & (kWindow - 1))] = cand;
    m_head4[h4] = pos;
    int chain = m_max_chain;
    while (cand >= lowest && chain-- > 0 && best < max_length && found < max_out) {
        const std::uint8_t* prev = buf + cand;
        // A longer match must agree at index best, so one byte rules out most candidates; lengths
        // in `out` therefore strictly rise.
        if (prev[best] == cur[best]) {
            const int len = common_length(prev, cur, max_length);
            if (len > best) {
                best = len;
                out[found++] = {static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(pos - cand)};
            }
        }
        cand = m_prev[static_cast<std::size_t>(cand & (kWindow - 1))];
    }
    return found;
}

}  // namespace zuv::lha::lh5
