// Writes bits most significant first, as LHA streams are read, and hands full buffers to
// the caller's write function. A failed write is remembered and ends all further output.
#pragma once

#include "lha/lh5/lh5_encoder.h"

#include <cstdint>
#include <vector>

namespace zuv::lha::lh5 {

class BitWriter {
public:
    explicit BitWriter(const WriteFn& write);

    // Appends the low `count` bits of `value` (count <= 32, value < 2^count).
    void put(unsigned count, std::uint32_t value)
    {
        m_acc = (m_acc << count) | value;
        m_bits += count;
        if (m_bits >= 32) {
            m_bits -= 32;
            put_word(static_cast<std::uint32_t>(m_acc >> m_bits));
        }
    }

    // Pads the last byte with zero bits and writes everything out.
    void finish();

    bool ok() const { return m_ok; }
    // Bits put so far (before the padding of `finish`).
    std::uint64_t bit_count() const { return 8 * (m_written + m_used) + m_bits; }
    std::uint64_t bytes_written() const { return m_written; }

private:
    void put_word(std::uint32_t word);
    void flush();

    const WriteFn& m_write;
    std::vector<std::uint8_t> m_buf;
    std::size_t m_used = 0;
    std::uint64_t m_acc = 0;
    unsigned m_bits = 0;
    std::uint64_t m_written = 0;
    bool m_ok = true;
};

}  // namespace zuv::lha::lh5
