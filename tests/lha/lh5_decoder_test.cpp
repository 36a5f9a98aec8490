// Our -lh5-/-lh6-/-lh7- decoder against Debian's liblhasa: streams of our encoder, crafted
// streams with fixed tables (far copies of -lh6- and -lh7-, copies from before the start,
// codes longer than the lookup tables), and damaged streams, which must stop as damaged
// without reading or writing out of bounds.
#include "lha/lh5/bit_writer.h"
#include "lha/lh5/crc16.h"
#include "lha/lh5/lh5_decoder.h"
#include "lha/lh5/lh5_encoder.h"
#include "lha/lh5_memory.h"
#include "lha/lhasa_memory.h"

#include <gtest/gtest.h>

#include <lhasa.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zuv::lha {
namespace {

using test::Bytes;
using test::decode_memory;
using test::Decoded;
using test::encode_memory;
using test::lhasa_decode;
using test::random_bytes;
using test::word_text;

Bytes text(std::size_t n, unsigned seed)
{
    static const char* const words[] = {"archive", "the",    "directory", "of",      "\x88\xb3\x8f\x6b",
                                        "drive",   "window", "a",         "listing", "\x82\xcc"};
    return word_text(n, seed, words, 7);
}

// The name under which lhasa_decode is asked for the same method, so both decoders get the same
// stream.
const char* method_name(Lh5Method m)
{
    switch (m) {
    case Lh5Method::lh5: return "-lh5-";
    case Lh5Method::lh6: return "-lh6-";
    case Lh5Method::lh7: return "-lh7-";
    }
    return "";
}

// One step of a crafted stream. Copies are at least 3 bytes long, so length 1 is free to mean a
// literal.
struct Token {
    int length;  // 1: a literal
    int value;   // the byte, or the distance
};

// Canonical codes of `lengths`: shorter codes first, equal lengths in symbol order.
std::vector<std::uint32_t> canonical(const std::vector<int>& lengths)
{
    std::vector<std::uint32_t> codes(lengths.size());
    // Lengths {1, 2, 2} give the codes 0, 10 and 11: the first symbol takes 0, code becomes 1 and
    // is shifted to 2, and the other two take 2 and 3. A symbol of length 0 has no code; its entry
    // stays 0 and must not be written.
    std::uint32_t code = 0;
    for (int len = 1; len <= 16; ++len) {
        for (std::size_t i = 0; i < lengths.size(); ++i)
            if (lengths[i] == len)
                codes[i] = code++;
        code <<= 1;
    }
    return codes;
}

// A complete code for `n` symbols with two lengths, the shorter for the first symbols
// (liblhasa builds only codes without unused bit patterns).
std::vector<int> flat_lengths(int n)
{
    // For n = 19 the shorter length is 4, and 32 - 19 = 13 symbols get it while the other 6 get 5
    // bits: 13/16 + 6/32 = 1, so no bit pattern is left over. For n = 510 it is 2 symbols of 8
    // bits and 508 of 9. n must be at least 1, or the shift count would be negative.
    const int shorter = std::bit_width(static_cast<unsigned>(n)) - 1;
    const int at_shorter = (2 << shorter) - n;
    std::vector<int> lengths(static_cast<std::size_t>(n), shorter + 1);
    std::fill_n(lengths.begin(), at_shorter, shorter);
    return lengths;
}

// Writes -lh5-/-lh6-/-lh7- blocks with the tables given.
class StreamWriter {
public:
    explicit StreamWriter(Lh5Method method) : m_writer(m_sink)
    {
        // The width of the distance slot count: the 14 slots of -lh5- fit in 4 bits, while the 16
        // and 17 of the other methods need 5.
        m_slot_count_bits = method == Lh5Method::lh5 ? 4 : 5;
    }

    void put(unsigned count, std::uint32_t value) { m_writer.put(count, value); }

    // The block's symbol count and its tables; `slots` empty: the one-symbol form, slot 0.
    void start_block(std::size_t symbols, const std::vector<int>& lit_len, const std::vector<int>& slots)
    {
        // The count field has 16 bits, so a block holds at most 65535 symbols. The caller must
        // then write exactly that many with literal() and copy().
        put(16, static_cast<std::uint32_t>(symbols));
        // The literal table is itself sent in a prefix code, whose 19 symbols stand for code
        // lengths. 19 is also the most the format allows, and lengths up to 16 need all of it, as
        // 16 is sent as symbol 18.
        const std::vector<int> len_codes = flat_lengths(19);
        const std::vector<std::uint32_t> len_code_codes = canonical(len_codes);
        put(5, 19);
        // After the third length the format has a 2-bit count of further lengths to skip as zero.
        // It is 0 here, since all 19 lengths are written out; without the field, everything after
        // it would be read two bits off.
        for (int i = 0; i < 19; ++i) {
            put_length(len_codes[static_cast<std::size_t>(i)]);
            if (i == 2)
                put(2, 0);
        }
        put(9, static_cast<std::uint32_t>(lit_len.size()));
        for (int len : lit_len) {
            // Symbol 0 marks one unused literal code. Symbols 1 and 2 stand for runs of unused
            // codes, which this writer does without, so a length is sent as itself plus 2: length
            // 9 goes out as symbol 11.
            const std::size_t c = len == 0 ? 0 : static_cast<std::size_t>(len + 2);
            put(static_cast<unsigned>(len_codes[c]), len_code_codes[c]);
        }
        put(static_cast<unsigned>(m_slot_count_bits), static_cast<std::uint32_t>(slots.size()));
        // A count of 0 is followed by the single slot in use. That slot costs no bits in the data,
        // and copy() must not be called in such a block, because it would index an empty table.
        if (slots.empty())
            put(static_cast<unsigned>(m_slot_count_bits), 0);
        // The slot lengths have the same form as the code-length lengths, but without the 2-bit
        // skip field.
        for (int len : slots)
            put_length(len);
        // The tables stay in force for literal() and copy() until the next start_block().
        m_lit_len = lit_len;
        m_lit_len_codes = canonical(lit_len);
        m_slots = slots;
        m_slot_codes = canonical(slots);
    }

    void literal(int byte) { put_symbol(byte); }
    void copy(int length, int distance)
    {
        // Lengths 3 to 256 follow the 256 byte values in the same alphabet: 3 is symbol 256, and
        // 256 is symbol 509, the last of the 510.
        put_symbol(256 + length - 3);
        const unsigned offset = static_cast<unsigned>(distance - 1);
        // The slot is the bit width of the offset, and the bits below its top bit follow as they
        // are. Distance 100 is offset 99, slot 7, then 99 - 64 = 35 in 6 bits. Offsets 0 and 1 are
        // slots of their own with no further bits. Distance 8192 gives slot 13, the last one of
        // -lh5-.
        const int slot = offset < 2 ? static_cast<int>(offset) : std::bit_width(offset);
        const std::size_t s = static_cast<std::size_t>(slot);
        put(static_cast<unsigned>(m_slots[s]), m_slot_codes[s]);
        if (slot >= 2)
            put(static_cast<unsigned>(slot - 1), offset - (1u << (slot - 1)));
    }

    Bytes finish()
    {
        // The writer must be finished before the stream is taken, or bits it still holds would be
        // missing at the end.
        m_writer.finish();
        return m_stream;
    }

private:
    void put_length(int len)
    {
        // Lengths up to 6 take three bits. From 7 on, three ones are followed by a one for each
        // step above 7 and a closing zero: 7 is 1110, 9 is 111110.
        if (len < 7) {
            put(3, static_cast<std::uint32_t>(len));
            return;
        }
        put(3, 7);
        for (int k = 7; k < len; ++k)
            put(1, 1);
        put(1, 0);
    }
    void put_symbol(int sym)
    {
        // The symbol must have a nonzero length in the current literal table.
        const std::size_t s = static_cast<std::size_t>(sym);
        put(static_cast<unsigned>(m_lit_len[s]), m_lit_len_codes[s]);
    }

    Bytes m_stream;
    // This must stay declared between m_stream and m_writer: members are built in order, and the
    // constructor hands the sink to the writer. It captures this, so a copied StreamWriter would
    // go on appending to the stream of the original.
    WriteFn m_sink = [this](const std::uint8_t* d, std::size_t n) {
        m_stream.insert(m_stream.end(), d, d + n);
        return true;
    };
    lh5::BitWriter m_writer;
    int m_slot_count_bits;
    std::vector<int> m_lit_len, m_slots;
    std::vector<std::uint32_t> m_lit_len_codes, m_slot_codes;
};

// One block of `tokens` with complete tables of two code lengths each.
Bytes flat_block(Lh5Method method, const std::vector<Token>& tokens)
{
    // The highest slot, one less than the count, sets the reach: 14 slots go up to distance 8192,
    // 16 up to 32768 and 17 up to 65536.
    const int slots = method == Lh5Method::lh5 ? 14 : method == Lh5Method::lh6 ? 16 : 17;
    StreamWriter w(method);
    // 510 is 256 byte values plus the 254 copy lengths from 3 to 256. All the tokens go into one
    // block, so there may be at most 65535 of them.
    w.start_block(tokens.size(), flat_lengths(510), flat_lengths(slots));
    for (const Token& t : tokens) {
        if (t.length == 1)
            w.literal(t.value);
        else
            w.copy(t.length, t.value);
    }
    return w.finish();
}

std::uint64_t decoded_size(const std::vector<Token>& tokens)
{
    // A literal has length 1, so adding up the lengths counts both kinds of token.
    std::uint64_t n = 0;
    for (const Token& t : tokens)
        n += static_cast<std::uint64_t>(t.length);
    return n;
}

struct Input {
    const char* name;
    Bytes bytes;
};

TEST(Lh5Decoder, GivesBackWhatOurEncoderPacked)
{
    Bytes mixed = text(200000, 3);
    Bytes noise = random_bytes(90000, 4);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    Bytes more = text(500000, 5);
    mixed.insert(mixed.end(), more.begin(), more.end());
    const std::vector<Input> inputs = {
        {"empty", {}},
        {"one byte", {0x41}},
        {"a short run", Bytes(5, 0)},
        {"text crossing the output chunks", text(700000, 1)},
        {"random", random_bytes(300000, 2)},
        {"zeros: long copies across the chunks", Bytes(1 << 20, 0)},
        {"text, noise, text", mixed},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.name);
        const Bytes stream = encode_memory(in.bytes).stream;
        // The outcome must not depend on the piece size. 7 is small and odd, so pieces end at
        // places unrelated to the blocks and codes of the stream.
        for (std::size_t piece : {std::size_t{1} << 20, std::size_t{7}}) {
            Decoded d = decode_memory(Lh5Method::lh5, stream, in.bytes.size(), piece);
            EXPECT_EQ(d.result.status, Lh5DecodeResult::ok);
            EXPECT_EQ(d.result.produced, in.bytes.size());
            EXPECT_TRUE(d.data == in.bytes);
            // The decoder's own CRC starts from 0 and covers the output, so it must equal the CRC
            // of the input, for the empty input too.
            EXPECT_EQ(d.result.crc, crc16_update(0, in.bytes.data(), in.bytes.size()));
        }
    }
}

struct Crafted {
    const char* name;
    Lh5Method method;
    std::vector<Token> tokens;
};

TEST(Lh5Decoder, AgreesWithLiblhasaOnCraftedStreams)
{
    // The run is longer than 65536, the farthest distance of -lh7-, so the far copies below start
    // inside data already written.
    std::vector<Token> far = {{1, 'x'}};
    for (int i = 0; i < 300; ++i)
        far.push_back({256, 1});  // 76801 bytes of 'x'
    std::vector<Token> lh6 = far, lh7 = far;
    lh6.push_back({10, 32768});  // the farthest copy of each method
    lh7.push_back({10, 65536});
    lh7.push_back({200, 40000});
    // In the first case only 2 bytes exist when the copy from 100 back begins, and 22 when the one
    // from 8192 back does, so both lie wholly before the start. In the second, a copy longer than
    // its distance reads bytes it has just written: 17 bytes from distance 3 repeat the last three
    // characters.
    const std::vector<Crafted> cases = {
        {"-lh5- copy from before the start reads blanks",
         Lh5Method::lh5,
         {{1, 'a'}, {1, 'b'}, {20, 100}, {5, 8192}}},
        {"-lh5- overlapping copies at every short distance",
         Lh5Method::lh5,
         {{1, '1'},
          {1, '2'},
          {1, '3'},
          {1, '4'},
          {1, '5'},
          {1, '6'},
          {1, '7'},
          {1, '8'},
          {17, 1},
          {17, 2},
          {17, 3},
          {17, 5},
          {17, 7},
          {256, 8},
          {3, 9}}},
        {"-lh6- far copies", Lh5Method::lh6, lh6},
        {"-lh7- far copies", Lh5Method::lh7, lh7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = flat_block(c.method, c.tokens);
        const std::uint64_t size = decoded_size(c.tokens);
        Decoded d = decode_memory(c.method, stream, size);
        EXPECT_EQ(d.result.status, Lh5DecodeResult::ok);
        EXPECT_EQ(d.data.size(), size);
        // The expected bytes come from liblhasa, not from the tokens, so an error shared by
        // StreamWriter and our decoder would still show.
        EXPECT_TRUE(d.data == lhasa_decode(method_name(c.method), stream, size).data);
    }
}

// Literal codes of every length up to 16: the code lengths 1, 2, ... 15, 16, 16 for the
// bytes 'A' to 'Q', and a stream that uses each of them.
TEST(Lh5Decoder, DecodesCodesLongerThanItsLookupTable)
{
    const std::string message = "QPONMLKJIHGFEDCBAABQQPA";
    // The 65 zeros leave the bytes below 'A' without codes. The lengths that follow fill the code
    // exactly, 1/2 + 1/4 + ... + 1/65536 + 1/65536 = 1: 'A' is a single 0 and 'Q' is sixteen ones.
    std::vector<int> lit_len('A', 0);
    for (int len = 1; len <= 16; ++len)
        lit_len.push_back(len);
    lit_len.push_back(16);
    StreamWriter w(Lh5Method::lh5);
    // The message has literals only, so the one-symbol distance table is enough.
    w.start_block(message.size(), lit_len, {});
    for (char ch : message)
        w.literal(ch);
    const Bytes stream = w.finish();
    Decoded d = decode_memory(Lh5Method::lh5, stream, message.size());
    EXPECT_EQ(d.result.status, Lh5DecodeResult::ok);
    EXPECT_EQ(std::string(d.data.begin(), d.data.end()), message);
    const Bytes peer = lhasa_decode(method_name(Lh5Method::lh5), stream, message.size()).data;
    EXPECT_EQ(std::string(peer.begin(), peer.end()), message);
}

// apply receives its own copy of a good stream to spoil; the handmade cases ignore it and return a
// stream of their own.
struct Damage {
    const char* name;
    std::function<Bytes(Bytes)> apply;
};

// Packs (bit count, value) pairs in the order given, for tables that StreamWriter cannot produce.
Bytes with_bits(std::initializer_list<std::pair<unsigned, std::uint32_t>> fields)
{
    Bytes stream;
    WriteFn sink = [&](const std::uint8_t* d, std::size_t n) {
        stream.insert(stream.end(), d, d + n);
        return true;
    };
    lh5::BitWriter w(sink);
    for (auto [count, value] : fields)
        w.put(count, value);
    w.finish();
    return stream;
}

TEST(Lh5Decoder, DamagedStreamsStopAsDamaged)
{
    const Bytes input = text(100000, 9);
    const Bytes good = encode_memory(input).stream;
    // The handmade streams begin with a 16-bit symbol count and a 5-bit number of code-length
    // codes. A number of 0 means one symbol follows, so {5, 0}, {5, 5} gives a code-length table
    // holding just symbol 5. Each stream is well formed up to the field its name speaks of.
    const std::vector<Damage> cases = {
        {"cut in half",
         [](Bytes s) {
             s.resize(s.size() / 2);
             return s;
         }},
        {"cut by one byte",
         [](Bytes s) {
             s.pop_back();
             return s;
         }},
        {"empty", [](Bytes) { return Bytes{}; }},
        {"zeros: empty blocks without end", [](Bytes s) { return Bytes(s.size(), 0); }},
        {"all ones", [](Bytes s) { return Bytes(s.size(), 0xFF); }},
        {"more code-length codes than there are",
         [](Bytes) {
             // 20 is one more than the 19 code-length codes of the format.
             return with_bits({{16, 10}, {5, 20}});
         }},
        {"over-full code-length table",
         [](Bytes) {
             // Three codes of one bit each, where only two such codes exist; the last pair is the
             // skip field after the third length.
             return with_bits({{16, 10}, {5, 3}, {3, 1}, {3, 1}, {3, 1}, {2, 0}});
         }},
        {"more literal/length codes than there are",
         [](Bytes) {
             // 511 is one more than the 510 literal/length symbols.
             return with_bits({{16, 10}, {5, 0}, {5, 5}, {9, 511}});
         }},
        {"one-symbol literal/length table out of range",
         [](Bytes) {
             // Symbols run from 0 to 509, so 510 is the first value out of range.
             return with_bits({{16, 10}, {5, 0}, {5, 5}, {9, 0}, {9, 510}, {4, 0}, {4, 0}});
         }},
        {"more distance slots than there are",
         [](Bytes) {
             // The literal table with its single symbol 65 is valid; the 15 slots are one more
             // than -lh5- has.
             return with_bits({{16, 10}, {5, 0}, {5, 5}, {9, 0}, {9, 65}, {4, 15}});
         }},
        {"one-symbol distance table out of range",
         [](Bytes) {
             // Symbol 300 is a copy and would need a distance, but slot 14 lies just past the last
             // slot, 13.
             return with_bits({{16, 10}, {5, 0}, {5, 5}, {9, 0}, {9, 300}, {4, 0}, {4, 14}});
         }},
        {"a code with no symbol",
         [](Bytes) {
             // Code-length codes 2 ("0") and 3 ("1"); a literal table of 65 unused and
             // 'A' of one bit ("0"); the data then sends "0" ('A') and "1" (nothing).
             return with_bits({{16, 2},
                               {5, 4},
                               {3, 0},
                               {3, 0},
                               {3, 1},
                               {2, 0},
                               {3, 1},
                               {9, 'A' + 1},
                               {1, 0},
                               {9, 45},
                               {1, 1},
                               {4, 0},
                               {4, 0},
                               {1, 0},
                               {1, 1}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = c.apply(good);
        Decoded d = decode_memory(Lh5Method::lh5, stream, input.size());
        EXPECT_EQ(d.result.status, Lh5DecodeResult::damaged);
        // Damage may show only after some output, so produced can be anything up to the size asked
        // for, but it must agree with the bytes really handed over.
        EXPECT_LE(d.result.produced, input.size());
        EXPECT_EQ(d.data.size(), d.result.produced);
    }
}

// Flipped bits anywhere: decoding ends within the size, and a stream that is taken as
// whole but gives other bytes decodes as liblhasa decodes it (the CRC then tells).
TEST(Lh5Decoder, FlippedBitsNeverOverrun)
{
    const Bytes input = text(40000, 11);
    const Bytes good = encode_memory(input).stream;
    // The fixed seed makes the 300 rounds the same in each run, so a failing round number can be
    // repeated.
    std::mt19937 gen(12);
    for (int round = 0; round < 300; ++round) {
        Bytes s = good;
        // One to four flips, by round number. Two of them may hit the same bit and undo each
        // other, which is why a round can give back the input unchanged.
        for (int k = 0; k < 1 + round % 4; ++k)
            s[gen() % s.size()] ^= static_cast<std::uint8_t>(1u << (gen() % 8));
        Decoded d = decode_memory(Lh5Method::lh5, s, input.size());
        ASSERT_LE(d.result.produced, input.size());
        ASSERT_EQ(d.data.size(), d.result.produced);
        // A damaged status needs no further check, and neither does the right output. What remains
        // is a stream that is valid but says something else, and there both decoders must agree.
        if (d.result.status == Lh5DecodeResult::ok && d.data != input) {
            EXPECT_EQ(d.data, lhasa_decode(method_name(Lh5Method::lh5), s, input.size()).data)
                << "round " << round;
        }
    }
}

TEST(Lh5Decoder, ReadAndWriteFailuresAreReported)
{
    const Bytes input = text(600000, 13);
    const Bytes stream = encode_memory(input).stream;
    std::size_t at = 0;
    Lh5DecodeResult r = lh5_decode(
        Lh5Method::lh5,
        [&](std::uint8_t* buf, std::size_t room) -> long {
            // The source gives at most 1000 bytes a call and fails once more than 1000 are out, so
            // it reads no further than byte 2000 of the stream. The stream must be longer than
            // that, or the decoder could finish without meeting the failure.
            if (at > 1000)
                return -1;
            const std::size_t n = std::min<std::size_t>(room, 1000);
            if (n > 0)
                std::memcpy(buf, stream.data() + at, n);
            at += n;
            return static_cast<long>(n);
        },
        input.size(), [](const std::uint8_t*, std::size_t) { return true; });
    EXPECT_EQ(r.status, Lh5DecodeResult::read_failed);

    int writes = 0;
    // The second reader shares this position and has to start again from the beginning of the
    // stream.
    at = 0;
    r = lh5_decode(
        Lh5Method::lh5,
        [&](std::uint8_t* buf, std::size_t room) -> long {
            // At the end of the stream n is 0, which tells the decoder that there is no more
            // input.
            const std::size_t n = std::min(room, stream.size() - at);
            if (n > 0)
                std::memcpy(buf, stream.data() + at, n);
            at += n;
            return static_cast<long>(n);
        },
        input.size(), [&](const std::uint8_t*, std::size_t) { return ++writes < 2; });
    // The sink accepts the first write and refuses the second. The output must be large enough to
    // need two writes, and a count of exactly 2 shows that the decoder stops calling the sink
    // after a refusal.
    EXPECT_EQ(r.status, Lh5DecodeResult::write_failed);
    EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace zuv::lha
