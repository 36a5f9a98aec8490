// Bits are read most significant first from a 64-bit buffer refilled a word at a time.
// A Huffman code is looked up by its first bits in a table of every code that short; a
// longer code is found by walking the canonical code lengths. Output is built in one flat
// buffer after a copy of the history, so that copies need no wrapping; a full buffer goes
// to the caller and its last history's worth moves to the front.
#include "lha/lh5/lh5_decoder.h"

#include "lha/lh5/crc16.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zuv::lha {

namespace {

constexpr int kMaxCodeBits = 16;
constexpr int kNumLitLen = 510;   // 256 literals + lengths 3..256
constexpr int kNumLenCodes = 19;  // code-length codes of the literal/length table
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr std::size_t kChunk = 256 * 1024;
constexpr std::size_t kSlack = kMaxMatch + 16;  // room for a copy that runs past the chunk
constexpr int kMaxPadding = 16;                 // zero bytes read past the end before giving up

class BitReader {
public:
    explicit BitReader(const ReadFn& read) : m_read(read), m_in(64 * 1024) {}

    // At least 56 bits in the buffer afterwards (zeros past the end of the input).
    void refill()
    {
        if (m_end - m_p >= 8) {
            std::uint64_t v;
            std::memcpy(&v, m_p, 8);
            v = __builtin_bswap64(v);
            m_acc |= v >> m_bits;
            m_p += (63 - m_bits) >> 3;
            m_bits |= 56;
            return;
        }
        while (m_bits <= 56) {
            if (m_p == m_end && !fetch()) {
                ++m_padding;
            } else {
                m_acc |= static_cast<std::uint64_t>(*m_p++) << (56 - m_bits);
            }
            m_bits += 8;
        }
    }

    // The next `n` (1..32) bits, without taking them.
    std::uint32_t peek(int n) const { return static_cast<std::uint32_t>(m_acc >> (64 - n)); }
    void consume(int n)
    {
        m_acc <<= n;
        m_bits -= n;
    }
    std::uint32_t get(int n)
    {
        if (n == 0)
            return 0;
        refill();
        const std::uint32_t v = peek(n);
        consume(n);
        return v;
    }

    // Bits past the end of the input were taken, or far more were asked for.
    bool overrun() const { return m_padding * 8 > m_bits || m_padding > kMaxPadding; }
    bool read_failed() const { return m_failed; }

private:
    bool fetch()
    {
        if (m_done)
            return false;
        const long got = m_read(m_in.data(), m_in.size());
        if (got <= 0 || static_cast<std::size_t>(got) > m_in.size()) {
            m_failed = got != 0;
            m_done = true;
            return false;
        }
        m_p = m_in.data();
        m_end = m_p + got;
        return true;
    }

    const ReadFn& m_read;
    std::vector<std::uint8_t> m_in;
    const std::uint8_t* m_p = nullptr;
    const std::uint8_t* m_end = nullptr;
    std::uint64_t m_acc = 0;  // the next bits, most significant first
    int m_bits = 0;           // valid bits in m_acc
    int m_padding = 0;        // zero bytes given out past the end of the input
    bool m_done = false;
    bool m_failed = false;
};

// A canonical Huffman code: shorter codes first, equal lengths in symbol order.
class HuffmanTable {
public:
    explicit HuffmanTable(int primary_bits)
        : m_primary_bits(primary_bits), m_primary(std::size_t{1} << primary_bits)
    {
    }

    // Every code decodes to `symbol` and takes no bits.
    void set_single(int symbol) { std::fill(m_primary.begin(), m_primary.end(), entry(symbol, 0)); }

    // False when the lengths make no prefix code (too many short codes, or a length
    // over 16); unused bit patterns are met only when decoding.
    bool build(const std::uint8_t* lengths, int count)
    {
        std::fill(std::begin(m_count), std::end(m_count), std::uint16_t{0});
        for (int i = 0; i < count; ++i) {
            if (lengths[i] > kMaxCodeBits)
                return false;
            ++m_count[lengths[i]];
        }
        m_count[0] = 0;
        int left = 1;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            left = 2 * left - m_count[len];
            if (left < 0)
                return false;
        }
        std::uint16_t offset[kMaxCodeBits + 2] = {};
        std::uint32_t next_code[kMaxCodeBits + 1] = {};
        std::uint32_t code = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            offset[len + 1] = static_cast<std::uint16_t>(offset[len] + m_count[len]);
            code = (code + m_count[len - 1]) << 1;
            next_code[len] = code;
        }
        std::fill(m_primary.begin(), m_primary.end(), 0u);
        for (int sym = 0; sym < count; ++sym) {
            const int len = lengths[sym];
            if (len == 0)
                continue;
            m_sorted[offset[len]++] = static_cast<std::uint16_t>(sym);
            const std::uint32_t c = next_code[len]++;
            if (len <= m_primary_bits) {
                const std::size_t first = std::size_t{c} << (m_primary_bits - len);
                const std::size_t n = std::size_t{1} << (m_primary_bits - len);
                std::fill_n(m_primary.begin() + static_cast<std::ptrdiff_t>(first), n, entry(sym, len));
            }
        }
        return true;
    }

    // The next symbol, or -1 for a bit pattern that is no code. The reader holds at
    // least 16 bits.
    int decode(BitReader& in) const
    {
        const std::uint32_t e = m_primary[in.peek(m_primary_bits)];
        if (e & kValid) {
            in.consume(static_cast<int>(e & 31));
            return static_cast<int>(e >> 8);
        }
        return decode_long(in);
    }

private:
    static constexpr std::uint32_t kValid = 0x80;
    static std::uint32_t entry(int symbol, int len)
    {
        return (static_cast<std::uint32_t>(symbol) << 8) | kValid | static_cast<std::uint32_t>(len);
    }

    int decode_long(BitReader& in) const
    {
        const std::uint32_t bits = in.peek(kMaxCodeBits);
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            code |= static_cast<int>((bits >> (kMaxCodeBits - len)) & 1);
            const int count = m_count[len];
            if (code - first < count) {
                in.consume(len);
                return m_sorted[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

    int m_primary_bits;
    std::vector<std::uint32_t> m_primary;
    std::uint16_t m_count[kMaxCodeBits + 1] = {};
    std::uint16_t m_sorted[kNumLitLen] = {};
};

class Decoder {
public:
    Decoder(Lh5Method method, const ReadFn& read, const WriteFn& write)
        : m_in(read), m_write(write), m_len_codes(8), m_lit_len(12), m_slots(8)
    {
        switch (method) {
        case Lh5Method::lh5:
            m_history = 1 << 13;
            m_num_slots = 14;
            m_slot_count_bits = 4;
            break;
        case Lh5Method::lh6:
            m_history = 1 << 15;
            m_num_slots = 16;
            m_slot_count_bits = 5;
            break;
        case Lh5Method::lh7:
            m_history = 1 << 16;
            m_num_slots = 17;
            m_slot_count_bits = 5;
            break;
        }
    }

    Lh5DecodeResult run(std::uint64_t total)
    {
        Lh5DecodeResult result;
        m_buf.assign(static_cast<std::size_t>(m_history) + kChunk + kSlack, ' ');
        std::size_t pos = static_cast<std::size_t>(m_history);
        const std::size_t chunk_end = pos + kChunk;
        bool damaged = false;
        while (result.produced < total) {
            // Decode until the chunk is full or the data is complete.
            const std::uint64_t wanted = total - result.produced;
            const std::size_t stop = wanted < kChunk ? pos + static_cast<std::size_t>(wanted) : chunk_end;
            if (!decode_into(pos, stop))
                damaged = true;
            const std::size_t start = static_cast<std::size_t>(m_history);
            // A copy may run past the chunk (all of it is kept) or past the data (cut off).
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(pos - start, wanted));
            if (n > 0) {
                result.crc = crc16_update(result.crc, m_buf.data() + start, n);
                if (!m_write(m_buf.data() + start, n)) {
                    result.status = Lh5DecodeResult::write_failed;
                    return result;
                }
                result.produced += n;
            }
            if (damaged)
                break;
            std::memmove(m_buf.data(), m_buf.data() + pos - start, start);
            pos = start;
        }
        if (m_in.read_failed())
            result.status = Lh5DecodeResult::read_failed;
        else if (damaged || m_in.overrun())
            result.status = Lh5DecodeResult::damaged;
        else
            result.status = Lh5DecodeResult::ok;
        return result;
    }

private:
    // Decodes symbols at `pos` until it reaches `stop`; false when the stream is damaged.
    bool decode_into(std::size_t& pos, std::size_t stop)
    {
        std::uint8_t* const buf = m_buf.data();
        while (pos < stop) {
            if (m_block_left == 0) {
                if (!start_block())
                    return false;
                continue;
            }
            --m_block_left;
            m_in.refill();
            const int sym = m_lit_len.decode(m_in);
            if (sym < 0)
                return false;
            if (sym < 256) {
                buf[pos++] = static_cast<std::uint8_t>(sym);
                continue;
            }
            const int len = sym - 256 + kMinMatch;
            const int slot = m_slots.decode(m_in);
            if (slot < 0)
                return false;
            std::size_t offset = static_cast<std::size_t>(slot);
            if (slot >= 2) {
                const int extra = slot - 1;
                offset = (std::size_t{1} << extra) + m_in.peek(extra);
                m_in.consume(extra);
            }
            const std::size_t dist = offset + 1;
            std::uint8_t* dst = buf + pos;
            const std::uint8_t* src = dst - dist;
            if (dist >= 8) {
                for (int i = 0; i < len; i += 8)
                    std::memcpy(dst + i, src + i, 8);
            } else {
                for (int i = 0; i < len; ++i)
                    dst[i] = src[i];
            }
            pos += static_cast<std::size_t>(len);
        }
        return true;
    }

    bool start_block()
    {
        if (m_in.overrun())
            return false;
        m_block_left = m_in.get(16);
        return read_len_codes() && read_lit_len() && read_slots();
    }

    // A code length: 3 bits, and when they are all ones, one more for every further 1 bit.
    bool read_length(std::uint8_t& out)
    {
        int len = static_cast<int>(m_in.get(3));
        if (len == 7)
            while (m_in.get(1)) {
                if (++len > kMaxCodeBits)
                    return false;
            }
        out = static_cast<std::uint8_t>(len);
        return true;
    }

    bool read_len_codes()
    {
        const int n = static_cast<int>(m_in.get(5));
        if (n == 0) {
            m_len_codes.set_single(static_cast<int>(m_in.get(5)));
            return true;
        }
        if (n > kNumLenCodes)
            return false;
        std::uint8_t lengths[kNumLenCodes] = {};
        int i = 0;
        while (i < n) {
            if (!read_length(lengths[i++]))
                return false;
            if (i == 3)  // after the third length, 2 bits count unused codes that follow
                for (int skip = static_cast<int>(m_in.get(2)); skip > 0 && i < n; --skip)
                    lengths[i++] = 0;
        }
        return m_len_codes.build(lengths, n);
    }

    bool read_lit_len()
    {
        const int n = static_cast<int>(m_in.get(9));
        if (n == 0) {
            const int sym = static_cast<int>(m_in.get(9));
            if (sym >= kNumLitLen)
                return false;
            m_lit_len.set_single(sym);
            return true;
        }
        if (n > kNumLitLen)
            return false;
        std::uint8_t lengths[kNumLitLen] = {};
        int i = 0;
        while (i < n) {
            m_in.refill();
            const int c = m_len_codes.decode(m_in);
            if (c < 0)
                return false;
            int run = 0;
            if (c == 0)
                run = 1;
            else if (c == 1)
                run = static_cast<int>(m_in.get(4)) + 3;
            else if (c == 2)
                run = static_cast<int>(m_in.get(9)) + 20;
            if (run == 0) {
                if (c - 2 > kMaxCodeBits)
                    return false;
                lengths[i++] = static_cast<std::uint8_t>(c - 2);
                continue;
            }
            for (; run > 0 && i < n; --run)
                lengths[i++] = 0;
        }
        return m_lit_len.build(lengths, n);
    }

    bool read_slots()
    {
        const int n = static_cast<int>(m_in.get(m_slot_count_bits));
        if (n == 0) {
            const int sym = static_cast<int>(m_in.get(m_slot_count_bits));
            if (sym >= m_num_slots)
                return false;
            m_slots.set_single(sym);
            return true;
        }
        if (n > m_num_slots)
            return false;
        std::uint8_t lengths[32] = {};
        for (int i = 0; i < n; ++i)
            if (!read_length(lengths[i]))
                return false;
        return m_slots.build(lengths, n);
    }

    BitReader m_in;
    const WriteFn& m_write;
    HuffmanTable m_len_codes;
    HuffmanTable m_lit_len;
    HuffmanTable m_slots;
    int m_history = 0;
    int m_num_slots = 0;
    int m_slot_count_bits = 0;
    std::uint32_t m_block_left = 0;
    std::vector<std::uint8_t> m_buf;
};

}  // namespace

Lh5DecodeResult lh5_decode(Lh5Method method, const ReadFn& read, std::uint64_t original_size,
                           const WriteFn& write)
{
    Decoder decoder(method, read, write);
    return decoder.run(original_size);
}

}  // namespace zuv::lha
