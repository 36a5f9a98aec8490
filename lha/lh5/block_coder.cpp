// Builds a block's tables from its statistics and writes them the way decoders read them:
// the literal/length code lengths are run-length coded with the code-length codes (0, 1
// and 2 stand for runs of unused symbols); a table with a single used symbol takes the
// one-symbol form (a zero count followed by the symbol), whose symbol then costs no bits.
#include "lha/lh5/block_coder.h"

#include "lha/lh5/huffman.h"

namespace zuv::lha::lh5 {

namespace {

constexpr int kLenCountBits = 5;  // count field of the code-length code table
constexpr int kLitLenCountBits = 9;
constexpr int kSlotCountBits = 4;

struct Tables {
    std::uint8_t c_len[kNumLitLen];
    std::uint16_t c_code[kNumLitLen];
    int c_used;
    int c_single;  // the symbol of a one-symbol table
    int c_count;   // entries written: up to the last used symbol
    std::uint8_t t_len[kNumLenCodes];
    std::uint16_t t_code[kNumLenCodes];
    int t_used;
    int t_single;
    int t_count;
    std::uint8_t p_len[kNumSlots];
    std::uint16_t p_code[kNumSlots];
    int p_used;
    int p_single;
    int p_count;
};

int first_used(const std::uint32_t* freq, int count)
{
    for (int i = 0; i < count; ++i)
        if (freq[i])
            return i;
    return 0;
}

int trimmed_count(const std::uint8_t* len, int count)
{
    while (count > 0 && len[count - 1] == 0)
        --count;
    return count;
}

// Runs of the literal/length code lengths as code-length codes: a length L is code L+2;
// a run of unused symbols is code 0 (one), code 1 with 4 bits (3..18) or code 2 with
// 9 bits (20..531); a run of 19 is one code 0 and a run of 18.
template <class Fn>
void for_each_length_code(const std::uint8_t* len, int count, Fn&& fn)
{
    int i = 0;
    while (i < count) {
        if (len[i] != 0) {
            fn(len[i] + 2, 0, 0u);
            ++i;
            continue;
        }
        int run = 0;
        while (i < count && len[i] == 0) {
            ++run;
            ++i;
        }
        if (run <= 2) {
            for (int k = 0; k < run; ++k)
                fn(0, 0, 0u);
        } else if (run <= 18) {
            fn(1, 4, static_cast<unsigned>(run - 3));
        } else if (run == 19) {
            fn(0, 0, 0u);
            fn(1, 4, 15u);
        } else {
            fn(2, 9, static_cast<unsigned>(run - 20));
        }
    }
}

// Code values are needed only for writing; sizes need the lengths alone.
void build_tables(const BlockStats& stats, Tables& t, bool with_codes)
{
    t.c_used = limited_code_lengths(stats.lit_len, kNumLitLen, kMaxCodeBits, t.c_len);
    t.c_single = first_used(stats.lit_len, kNumLitLen);
    t.c_count = trimmed_count(t.c_len, kNumLitLen);

    std::uint32_t t_freq[kNumLenCodes] = {};
    if (t.c_used > 1)
        for_each_length_code(t.c_len, t.c_count, [&](int code, int, unsigned) { ++t_freq[code]; });
    t.t_used = limited_code_lengths(t_freq, kNumLenCodes, kMaxCodeBits, t.t_len);
    t.t_single = first_used(t_freq, kNumLenCodes);
    t.t_count = trimmed_count(t.t_len, kNumLenCodes);

    t.p_used = limited_code_lengths(stats.slot, kNumSlots, kMaxCodeBits, t.p_len);
    t.p_single = first_used(stats.slot, kNumSlots);
    t.p_count = trimmed_count(t.p_len, kNumSlots);
    if (with_codes) {
        canonical_codes(t.c_len, kNumLitLen, t.c_code);
        canonical_codes(t.t_len, kNumLenCodes, t.t_code);
        canonical_codes(t.p_len, kNumSlots, t.p_code);
    }
}

// A length of the small tables: 0..6 in three bits, 7 and more as 7 followed by
// (length - 7) one bits and a zero bit.
template <class Sink>
void put_small_length(Sink& out, int len)
{
    if (len < 7) {
        out.put(3, static_cast<std::uint32_t>(len));
        return;
    }
    out.put(3, 7);
    const int ones = len - 7;
    out.put(static_cast<unsigned>(ones + 1), ((1u << ones) - 1) << 1);
}

template <class Sink>
void put_tables(Sink& out, const Tables& t)
{
    if (t.c_used <= 1) {
        // The code-length table is read even when the literal/length table has one symbol.
        out.put(kLenCountBits, 0);
        out.put(kLenCountBits, 0);
        out.put(kLitLenCountBits, 0);
        out.put(kLitLenCountBits, static_cast<std::uint32_t>(t.c_single));
    } else {
        if (t.t_used <= 1) {
            out.put(kLenCountBits, 0);
            out.put(kLenCountBits, static_cast<std::uint32_t>(t.t_single));
        } else {
            out.put(kLenCountBits, static_cast<std::uint32_t>(t.t_count));
            for (int i = 0; i < t.t_count; ++i) {
                put_small_length(out, t.t_len[i]);
                if (i == 2) {
                    // Up to three unused entries after the third are skipped by a 2-bit count.
                    int skip = 0;
                    while (skip < 3 && i + 1 + skip < t.t_count && t.t_len[i + 1 + skip] == 0)
                        ++skip;
                    out.put(2, static_cast<std::uint32_t>(skip));
                    i += skip;
                }
            }
        }
        out.put(kLitLenCountBits, static_cast<std::uint32_t>(t.c_count));
        for_each_length_code(t.c_len, t.c_count, [&](int code, int extra, unsigned value) {
            out.put(t.t_len[code], t.t_code[code]);
            if (extra)
                out.put(static_cast<unsigned>(extra), value);
        });
    }
    if (t.p_used <= 1) {
        out.put(kSlotCountBits, 0);
        out.put(kSlotCountBits, static_cast<std::uint32_t>(t.p_single));
    } else {
        out.put(kSlotCountBits, static_cast<std::uint32_t>(t.p_count));
        for (int i = 0; i < t.p_count; ++i)
            put_small_length(out, t.p_len[i]);
    }
}

struct BitCounter {
    std::uint64_t bits = 0;
    void put(unsigned count, std::uint32_t) { bits += count; }
};

}  // namespace

std::uint64_t block_bits(const BlockStats& stats)
{
    Tables t;
    build_tables(stats, t, false);
    BitCounter counter;
    counter.put(16, 0);
    put_tables(counter, t);
    for (int c = 0; c < kNumLitLen; ++c)
        counter.bits += static_cast<std::uint64_t>(stats.lit_len[c]) * t.c_len[c];
    for (int s = 0; s < kNumSlots; ++s)
        counter.bits += static_cast<std::uint64_t>(stats.slot[s]) * (t.p_len[s] + slot_extra_bits(s));
    return counter.bits;
}

void write_block(BitWriter& out, const Token* tokens, std::size_t count)
{
    BlockStats stats;
    stats.add(tokens, count);
    Tables t;
    build_tables(stats, t, true);
    out.put(16, static_cast<std::uint32_t>(count));
    put_tables(out, t);
    for (std::size_t i = 0; i < count; ++i) {
        const int code = token_code(tokens[i]);
        out.put(t.c_len[code], t.c_code[code]);
        if (code >= 256) {
            const int offset = token_offset(tokens[i]);
            const int slot = offset_slot(offset);
            out.put(t.p_len[slot], t.p_code[slot]);
            if (slot >= 2)
                out.put(static_cast<unsigned>(slot - 1),
                        static_cast<std::uint32_t>(offset) - (1u << (slot - 1)));
        }
    }
}

}  // namespace zuv::lha::lh5
