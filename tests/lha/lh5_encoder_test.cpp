// The -lh5- encoder against Debian's liblhasa decoder and against the strict stream
// checker: round trips of the inputs where encoders go wrong, the one-symbol table forms,
// and failing reads and writes.
#include "lha/lh5/crc16.h"
#include "lha/lh5/lh5_encoder.h"
#include "lha/lh5_memory.h"
#include "lha/lh5_stream_check.h"
#include "lha/lhasa_memory.h"

#include <gtest/gtest.h>

#include <lhasa.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zuv::lha {
namespace {

using test::Bytes;
using test::encode_memory;
using test::Encoded;
using test::lhasa_decode;
using test::LhasaOutput;
using test::random_bytes;

// Words from a small vocabulary, with line breaks: text that gives short and middle-length
// matches at all distances.
Bytes word_text(std::size_t n, unsigned seed)
{
    static const char* const words[] = {"file",
                                        "archive",
                                        "the",
                                        "directory",
                                        "comment",
                                        "of",
                                        "a",
                                        "\x83\x74\x83\x40\x83\x43\x83\x8b",
                                        "\x88\xb3\x8f\x6b",
                                        "\x93\x57\x8a\x4a",
                                        "and",
                                        "search",
                                        "drive",
                                        "window",
                                        "\x82\xcc",
                                        "\x82\xf0",
                                        "listing"};
    // On average one word in nine is followed by a line break, the others by a space. The text is
    // then cut to exactly `n` bytes, so its last word may be incomplete.
    return test::word_text(n, seed, words, 9);
}

// A random stretch followed by its own copy, so the copy lies exactly `period` bytes back.
Bytes repeated_at(std::size_t n, std::size_t period, unsigned seed)
{
    Bytes b = random_bytes(period, seed);
    // Each new byte is read `period` back in the growing vector, so copies are copied again: with
    // 40000 bytes and a period of 8191 the random stretch is followed by three whole copies and
    // part of a fourth. `period` must be at least 1, or the index would lie past the end.
    while (b.size() < n)
        b.push_back(b[b.size() - period]);
    // The loop stops at exactly `n` bytes, so this only cuts when `period` is larger than `n`.
    b.resize(n);
    return b;
}

Bytes own_program(std::size_t limit)
{
    // This is the running test binary, so the input changes with each build and a failure here may
    // not repeat after a rebuild. Where /proc is missing the stream yields nothing and the case
    // becomes a second empty input.
    std::ifstream f("/proc/self/exe", std::ios::binary);
    Bytes b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() > limit)
        b.resize(limit);
    return b;
}

// A reference that shares no code with `crc16_update`: start value 0, low bit first, no final
// inversion.
std::uint16_t bitwise_crc16(const Bytes& b)
{
    std::uint16_t crc = 0;
    for (std::uint8_t byte : b) {
        crc ^= byte;
        // For the single byte 0x01 the eight steps give A001, F001, D801, CC01, C601, C301, C181
        // and finally C0C1.
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

struct RoundTripCase {
    const char* name;
    Bytes input;
};

std::vector<RoundTripCase> round_trip_cases()
{
    // The -lh5- window is 8192 bytes, so the sizes and copy distances step from one below it to
    // one above. The random stretches inside the copies hold next to no other matches, which
    // leaves the distant copy as the main thing to find.
    return {
        {"empty", {}},
        {"one byte", {0x41}},
        {"two bytes", {0x00, 0xFF}},
        {"three equal bytes", {7, 7, 7}},
        {"random", random_bytes(300000, 1)},
        {"run of one value", Bytes(300000, 0x5A)},
        {"8191 bytes", word_text(8191, 2)},
        {"8192 bytes", word_text(8192, 3)},
        {"8193 bytes", word_text(8193, 4)},
        {"copy 8191 back", repeated_at(40000, 8191, 5)},
        {"copy 8192 back", repeated_at(40000, 8192, 6)},
        {"copy 8193 back", repeated_at(40000, 8193, 7)},
        {"many blocks of literals", random_bytes(200000, 8)},
        {"text", word_text(700000, 9)},
        {"binary", own_program(3 << 20)},
        {"random, then text",
         [] {
             // The symbol statistics change completely at byte 300000, so a code that suits the
             // first half is a poor one for the second.
             Bytes b = random_bytes(300000, 10);
             const Bytes text = word_text(300000, 11);
             b.insert(b.end(), text.begin(), text.end());
             return b;
         }()},
    };
}

TEST(Lh5Encoder, RoundTripsThroughLhasaAndTheStrictChecker)
{
    for (const auto& c : round_trip_cases()) {
        SCOPED_TRACE(c.name);
        const Encoded e = encode_memory(c.input);
        // An ASSERT leaves the whole test, so the cases after a failed encode are not run; the
        // EXPECT checks below let the loop go on.
        ASSERT_TRUE(e.result.ok);
        EXPECT_EQ(e.result.original_size, c.input.size());
        EXPECT_EQ(e.result.compressed_size, e.stream.size());
        EXPECT_EQ(e.result.crc, bitwise_crc16(c.input));

        const test::Lh5StreamReport report = test::check_lh5_stream(e.stream, c.input.size());
        EXPECT_EQ(report.error, "");
        EXPECT_TRUE(report.data == c.input);

        // The original size is passed in because an -lh5- stream has no end mark: a decoder stops
        // when it has produced that many bytes.
        const LhasaOutput decoded = lhasa_decode("-lh5-", e.stream, c.input.size());
        EXPECT_TRUE(decoded.data == c.input);
        // One CRC is taken over the decoded output and the other over the encoder's input, so they
        // agree only if the bytes do.
        EXPECT_EQ(decoded.crc, e.result.crc);
    }
}

TEST(Lh5Encoder, UsesTheWholeWindowAndManyBlocks)
{
    // The next earlier copy would be 16382 bytes back, outside the window, so 8191 is the only
    // distance at which the long copies can be reached.
    const Bytes far = repeated_at(40000, 8191, 10);
    const auto far_report = test::check_lh5_stream(encode_memory(far).stream, far.size());
    EXPECT_EQ(far_report.longest_distance, 8191);

    // Random bytes give almost one symbol each, and the 16-bit count at the head of a block allows
    // at most 65535 symbols. Three blocks hold 196605, so about 200000 symbols need a fourth.
    const Bytes literals = random_bytes(200000, 11);
    const auto many = test::check_lh5_stream(encode_memory(literals).stream, literals.size());
    EXPECT_GE(many.blocks, 4);
}

TEST(Lh5Encoder, WritesTheOneSymbolFormsThatDecode)
{
    struct Case {
        const char* name;
        Bytes input;
        // The three flags say whether the one-symbol form must turn up for the literal/length
        // code, for the code that packs its lengths, and for the distance slots. False means it
        // must not occur at all.
        bool lit_len;
        bool len_codes;
        bool slots;
    };
    Bytes all_bytes_once(256);
    for (int i = 0; i < 256; ++i)
        all_bytes_once[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Three equal bytes stay three literals: a match needs an earlier byte to copy from, and after
    // the first literal only two bytes are left, below the minimum length of 3. The run of 5000
    // uses a literal as well as match lengths, so its literal/length code has more than one
    // symbol.
    const Case cases[] = {
        // One literal: one literal/length symbol (whose code-length table is written in
        // the one-symbol form too) and no distance at all.
        {"single byte", {0x41}, true, true, true},
        {"three equal bytes", {9, 9, 9}, true, true, true},
        // Every byte once: 256 codes of 8 bits, one code-length code.
        {"every byte once", all_bytes_once, false, true, true},
        // A run: every match has distance 1, one slot.
        {"run", Bytes(5000, 0), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Encoded e = encode_memory(c.input);
        ASSERT_TRUE(e.result.ok);
        const auto report = test::check_lh5_stream(e.stream, c.input.size());
        EXPECT_EQ(report.error, "");
        EXPECT_EQ(report.one_symbol_lit_len > 0, c.lit_len);
        EXPECT_EQ(report.one_symbol_len_codes > 0, c.len_codes);
        EXPECT_EQ(report.one_symbol_slots > 0, c.slots);
        EXPECT_TRUE(lhasa_decode("-lh5-", e.stream, c.input.size()).data == c.input);
    }
}

TEST(Lh5Encoder, OutputDoesNotDependOnHowTheInputArrives)
{
    const Bytes input = word_text(150000, 12);
    const Encoded whole = encode_memory(input);
    // Single bytes, an odd size and a large power of two. Equal streams mean that neither the
    // matches nor the block borders depend on where a read happened to end.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{777}, std::size_t{65536}}) {
        SCOPED_TRACE(chunk);
        const Encoded pieces = encode_memory(input, chunk);
        ASSERT_TRUE(pieces.result.ok);
        EXPECT_TRUE(pieces.stream == whole.stream);
        EXPECT_EQ(pieces.result.crc, whole.result.crc);
    }
}

TEST(Lh5Encoder, FailedReadsAndWritesAreReported)
{
    const Bytes input = word_text(300000, 13);
    struct Case {
        const char* name;
        std::size_t fail_read_after;   // bytes handed out before the read fails
        std::size_t fail_write_after;  // bytes accepted before the write fails
    };
    const Case cases[] = {
        {"first write fails", SIZE_MAX, 0},
        {"a later write fails", SIZE_MAX, 20000},
        {"first read fails", 0, SIZE_MAX},
        {"a later read fails", 100000, SIZE_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters start afresh for each case; the two callbacks share them by reference.
        std::size_t at = 0;
        std::size_t written = 0;
        const Lh5Result r = lh5_encode(
            [&](std::uint8_t* buf, std::size_t size) -> long {
                if (at >= c.fail_read_after)
                    return -1;
                // The last term stops the data exactly at the failure point. With a limit of
                // 100000 and requests of 65536, the calls return 65536, then 34464, then -1. Once
                // the input is used up, `n` is 0, which signals its end.
                const std::size_t n = std::min({size, input.size() - at, c.fail_read_after - at});
                if (n > 0)
                    std::memcpy(buf, input.data() + at, n);
                at += n;
                return static_cast<long>(n);
            },
            [&](const std::uint8_t*, std::size_t size) {
                // A write that would cross the limit is refused whole. The case with 20000 only
                // works while the compressed text is longer than that; if the vocabulary or input
                // size changes, check that a write still fails.
                if (written + size > c.fail_write_after)
                    return false;
                written += size;
                return true;
            });
        EXPECT_FALSE(r.ok);
    }
}

TEST(Crc16, KnownValues)
{
    struct Case {
        const char* text;
        std::uint16_t crc;
    };
    // The empty text must leave the start value untouched. 0xBB3D is the usual check value of this
    // CRC for the digits 1 to 9.
    const Case cases[] = {{"", 0x0000}, {"123456789", 0xBB3D}, {"a", 0xE8C1}};
    for (const auto& c : cases)
        EXPECT_EQ(crc16_update(0, c.text, std::strlen(c.text)), c.crc) << c.text;
    // Feeding the data in pieces gives the same value.
    EXPECT_EQ(crc16_update(crc16_update(0, "1234", 4), "56789", 5), 0xBB3D);
}

}  // namespace
}  // namespace zuv::lha
