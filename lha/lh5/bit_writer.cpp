// Buffered bit output for the -lh5- stream.
#include "lha/lh5/bit_writer.h"

namespace zuv::lha::lh5 {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

// Only a reference to `write` is kept, so the caller's function must outlive the writer.
BitWriter::BitWriter(const WriteFn& write) : m_write(write), m_buf(kBufferSize) {}

void BitWriter::put_word(std::uint32_t word)
{
    if (m_used + 4 > m_buf.size())
        flush();
    m_buf[m_used] = static_cast<std::uint8_t>(word >> 24);
    m_buf[m_used + 1] = static_cast<std::uint8_t>(word >> 16);
    m_buf[m_used + 2] = static_cast<std::uint8_t>(word >> 8);
    m_buf[m_used + 3] = static_cast<std::uint8_t>(word);
    m_used += 4;
}

void BitWriter::flush()
{
    if (m_used == 0)
        return;
    if (m_ok && !m_write(m_buf.data(), m_used))
        m_ok = false;
    if (m_ok)
        m_written += m_used;
    // Emptied even after a failed write, so later words still find room in the buffer.
    m_used = 0;
}

void BitWriter::finish()
{
    // `put` leaves at most 31 bits pending, so up to three whole bytes go out here.
    while (m_bits >= 8) {
        m_bits -= 8;
        if (m_used == m_buf.size())
            flush();
        m_buf[m_used++] = static_cast<std::uint8_t>(m_acc >> m_bits);
    }
    if (m_bits > 0) {
        if (m_used == m_buf.size())
            flush();
        // Three leftover bits 101 become 0xA0; already written bits above them in m_acc drop out
        // in the cast.
        m_buf[m_used++] = static_cast<std::uint8_t>(m_acc << (8 - m_bits));
        m_bits = 0;
    }
    flush();
}

}  // namespace zuv::lha::lh5
