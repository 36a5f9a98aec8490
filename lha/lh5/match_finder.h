// Finds matches in the last 8 KiB of input: for a position, the matches in order of
// increasing distance, each one longer than the one before, so that every length from 3
// up to the longest has its nearest distance among them. The nearest 3-byte match comes
// from a table of the last position of each 3-byte hash; longer ones from hash chains
// that link positions with the same 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace zuv::lha::lh5 {

struct Match {
    std::uint16_t length;
    std::uint16_t distance;
};

class MatchFinder {
public:
    explicit MatchFinder(int max_chain);

    // Forgets every position: positions are indexes into a new buffer.
    void reset();

    // Enters the positions before `pos` that are not entered yet; the bytes of the
    // buffer end at `avail`.
    void insert_until(const std::uint8_t* buf, int pos, int avail);

    // Finds matches at `pos` no longer than `max_length` (>= 3, and the bytes up to
    // pos + max_length exist) and enters `pos`. `out` receives at most `max_out`
    // matches; returns their count.
    int find(const std::uint8_t* buf, int pos, int max_length, Match* out, int max_out);

private:
    void insert(const std::uint8_t* buf, int pos, int avail);

    int m_max_chain;
    std::vector<std::int32_t> m_head3;
    std::vector<std::int32_t> m_head4;
    std::vector<std::int32_t> m_prev;
    int m_next = 0;  // first position not entered yet
};

}  // namespace zuv::lha::lh5
