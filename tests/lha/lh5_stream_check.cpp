// The checks: block sizes 1..65535; every table either the one-symbol form or a complete
// prefix code with lengths up to 16; counts and runs within their tables; distances within
// 8191 and within the data decoded so far; no symbol past the original size; the stream
// ends on the last symbol, padded with zero bits to the byte.
#include "lha/lh5_stream_check.h"

#include <cstddef>
#include <stdexcept>

namespace zuv::lha::test {

namespace {

// Thrown at the first broken rule, from any depth. check_lh5_stream catches this type alone and
// turns its text into the report's error; other exceptions reach the caller.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads from the highest bit of each byte down. It keeps a reference to the stream, so the vector
// must outlive it.
class Bits {
public:
    explicit Bits(const std::vector<std::uint8_t>& s) : m_s(s) {}
    // The first bit read ends up highest in the result: from the byte 0xA0, get(3) gives 5. A
    // count of 0 reads nothing and gives 0.
    unsigned get(int count)
    {
        unsigned v = 0;
        for (int i = 0; i < count; ++i) {
            // Tested before each bit, so m_pos never passes size() and the subtraction of the two
            // after the last block cannot wrap.
            if (m_pos >= m_s.size() * 8)
                throw Failure("read past the end of the stream");
            v = (v << 1) | ((m_s[m_pos / 8] >> (7 - m_pos % 8)) & 1u);
            ++m_pos;
        }
        return v;
    }
    std::size_t position() const { return m_pos; }
    std::size_t size() const { return m_s.size() * 8; }

private:
    const std::vector<std::uint8_t>& m_s;
    std::size_t m_pos = 0;
};

// A canonical prefix code, or a single symbol that costs no bits.
class Code {
public:
    void set_single(int symbol) { m_single = symbol; }
    // Replaces whichever form was set before. Symbols are listed by length, then by value, which
    // is the order canonical codes are assigned in and the one read() relies on: lengths {2, 1, 2}
    // list the symbols 1, 0, 2.
    void set_lengths(const std::vector<int>& lengths, const char* name)
    {
        m_single = -1;
        m_count.assign(17, 0);
        m_symbols.clear();
        long kraft = 0;
        int used = 0;
        for (int len : lengths) {
            if (len > 16)
                throw Failure(std::string(name) + ": code length over 16");
            if (len) {
                ++m_count[static_cast<std::size_t>(len)];
                // A code of length len covers 2^(16-len) of the 65536 strings of 16 bits, so a
                // complete code sums to exactly 65536: lengths 1, 2, 2 give 32768 + 16384 + 16384.
                // A smaller sum leaves strings without a symbol, a larger one makes codes overlap.
                kraft += 1L << (16 - len);
                ++used;
            }
        }
        if (used < 2)
            throw Failure(std::string(name) + ": fewer than two codes outside the one-symbol form");
        if (kraft != 1L << 16)
            throw Failure(std::string(name) + ": incomplete or oversubscribed code");
        for (int len = 1; len <= 16; ++len)
            for (std::size_t s = 0; s < lengths.size(); ++s)
                if (lengths[s] == len)
                    m_symbols.push_back(static_cast<int>(s));
    }
    // One of the two setters must have run first. `first` is the lowest code of the current length
    // and `index` the place of its symbol in m_symbols. With lengths {2, 1, 2}, the bits 10 miss
    // at length 1; then first is 2, index is 1, and code 2 picks m_symbols[1], symbol 0.
    int read(Bits& in) const
    {
        if (m_single >= 0)
            return m_single;
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= 16; ++len) {
            code |= static_cast<int>(in.get(1));
            const int count = m_count[static_cast<std::size_t>(len)];
            if (code - first < count)
                return m_symbols[static_cast<std::size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw Failure("no code matches");
    }

private:
    int m_single = -1;
    std::vector<int> m_count;
    std::vector<int> m_symbols;
};

// Lengths 0 to 6 take three bits; 7 grows by one for each 1 bit that follows, up to a 0 bit, so
// 111 110 is 9. Nine 1 bits reach 16 and a tenth fails.
int small_length(Bits& in)
{
    int len = static_cast<int>(in.get(3));
    if (len == 7)
        while (in.get(1))
            if (++len > 16)
                throw Failure("small-table length over 16");
    return len;
}

}  // namespace

Lh5StreamReport check_lh5_stream(const std::vector<std::uint8_t>& stream, std::uint64_t original_size)
{
    Lh5StreamReport r;
    Bits in(stream);
    try {
        // Every symbol adds at least one byte or throws, so the loop ends. For an original size of
        // 0 no block is read and only the check of the remaining bits applies.
        while (r.data.size() < original_size) {
            const unsigned symbols = in.get(16);
            if (symbols == 0)
                throw Failure("block of zero symbols");
            ++r.blocks;

            Code len_codes;
            unsigned n = in.get(5);
            // A count of 0 marks the one-symbol form: the symbol follows in a field as wide as the
            // count, and reading it later costs no bits.
            if (n == 0) {
                const unsigned v = in.get(5);
                if (v >= 19)
                    throw Failure("code-length table: single symbol out of range");
                len_codes.set_single(static_cast<int>(v));
                ++r.one_symbol_len_codes;
            } else {
                if (n > 19)
                    throw Failure("code-length table: count over 19");
                std::vector<int> lengths(n, 0);
                for (unsigned i = 0; i < n; ++i) {
                    lengths[i] = small_length(in);
                    // The third length is followed by a 2-bit number of lengths to leave at zero.
                    // With n = 5 and skip = 2, i becomes 4 and the loop ends; a skip of 3 would
                    // pass the count.
                    if (i == 2) {
                        const unsigned skip = in.get(2);
                        if (i + skip >= n)
                            throw Failure("code-length table: skip past its count");
                        i += skip;
                    }
                }
                len_codes.set_lengths(lengths, "code-length table");
            }

            Code lit_len;
            n = in.get(9);
            if (n == 0) {
                const unsigned v = in.get(9);
                if (v >= 510)
                    throw Failure("literal/length table: single symbol out of range");
                lit_len.set_single(static_cast<int>(v));
                ++r.one_symbol_lit_len;
            } else {
                if (n > 510)
                    throw Failure("literal/length table: count over 510");
                std::vector<int> lengths;
                while (lengths.size() < n) {
                    // Symbols 0, 1 and 2 stand for runs of 1, 3 to 18 and 20 to 531 zero lengths;
                    // a symbol from 3 to 18 is a length of 1 to 16. If this table has one symbol,
                    // no bits are read here: symbol 10 with n = 256 gives 256 codes of length 8.
                    const int c = len_codes.read(in);
                    unsigned run = 0;
                    if (c == 0)
                        run = 1;
                    else if (c == 1)
                        run = in.get(4) + 3;
                    else if (c == 2)
                        run = in.get(9) + 20;
                    if (c <= 2) {
                        if (lengths.size() + run > n)
                            throw Failure("literal/length table: run past its count");
                        lengths.insert(lengths.end(), run, 0);
                    } else {
                        lengths.push_back(c - 2);
                    }
                }
                lit_len.set_lengths(lengths, "literal/length table");
            }

            Code slots;
            // This table has no skip field after its third length, and it is read even when the
            // block turns out to hold no match.
            n = in.get(4);
            if (n == 0) {
                const unsigned v = in.get(4);
                if (v >= 14)
                    throw Failure("slot table: single symbol out of range");
                slots.set_single(static_cast<int>(v));
                ++r.one_symbol_slots;
            } else {
                if (n > 14)
                    throw Failure("slot table: count over 14");
                std::vector<int> lengths(n, 0);
                for (unsigned i = 0; i < n; ++i)
                    lengths[i] = small_length(in);
                slots.set_lengths(lengths, "slot table");
            }

            for (unsigned k = 0; k < symbols; ++k) {
                if (r.data.size() >= original_size)
                    throw Failure("symbols after the end of the data");
                const int c = lit_len.read(in);
                if (c < 256) {
                    r.data.push_back(static_cast<std::uint8_t>(c));
                    continue;
                }
                // Symbol 256 is a match of 3 bytes and 509, the highest the table admits, one of
                // 256.
                const std::size_t length = static_cast<std::size_t>(c - 253);
                const int slot = slots.read(in);
                // Slots 0 and 1 are the offset itself; a higher slot gives the top bit and is
                // followed by slot - 1 lower bits. Slot 5 covers 16 to 31 and slot 13 covers 4096
                // to 8191, so the next check refuses just the last offset, distance 8192.
                const int offset = slot < 2 ? slot : static_cast<int>((1u << (slot - 1)) + in.get(slot - 1));
                const std::size_t distance = static_cast<std::size_t>(offset) + 1;
                if (distance > 8191)
                    throw Failure("distance over 8191");
                if (distance > r.data.size())
                    throw Failure("distance before the start of the data");
                if (r.data.size() + length > original_size)
                    throw Failure("match past the end of the data");
                if (static_cast<int>(distance) > r.longest_distance)
                    r.longest_distance = static_cast<int>(distance);
                // The source may overlap the bytes being appended: distance 1 repeats the last
                // byte `length` times. Copying byte by byte makes the new bytes available in time.
                const std::size_t from = r.data.size() - distance;
                for (std::size_t i = 0; i < length; ++i)
                    r.data.push_back(r.data[from + i]);
            }
        }
        // After 21 bits of a 3-byte stream, 3 bits are left and must be zero. Eight or more would
        // be a whole byte too many.
        const std::size_t rest = in.size() - in.position();
        if (rest >= 8)
            throw Failure("bytes after the last symbol");
        if (rest > 0 && in.get(static_cast<int>(rest)) != 0)
            throw Failure("padding bits are not zero");
    } catch (const Failure& f) {
        // The data and counters gathered before the failure stay in the report.
        r.error = f.what();
    }
    return r;
}

}  // namespace zuv::lha::test
