// CP932 <-> UTF-8: Japanese text, codes as Windows reads them, bytes that are not CP932,
// round trips and widths.
#include <gtest/gtest.h>

#include <random>

#include "platform/text_codec.h"

namespace zuv::platform {
namespace {

TEST(TextCodec, JapaneseTextBothWays)
{
    struct Case {
        std::string cp932;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x93\xfa\x96\x7b\x8c\xea", "日本語"},
        {"\x83\x5c\x83\x74\x83\x67", "ソフト"},  // 0x5C as a trail byte
        {"\xb1\xb2\xb3", "ｱｲｳ"},                 // half-width katakana, one byte each
        {"C:\\WORK~1", "C:\\WORK~1"},            // 0x5C and 0x7E stay ASCII
        {"\x87\x40\x87\x82", "①№"},              // NEC special row
        {"\x81\x60", "～"},                      // CP932's wave dash is U+FF5E
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8);
        EXPECT_EQ(utf8_to_cp932(c.utf8), c.cp932) << c.utf8;
    }
}

// The names and keys of the listing count plain ASCII text as its own CP932 bytes.
TEST(TextCodec, EveryAsciiByteIsItselfBothWays)
{
    for (int c = 0; c < 0x80; ++c) {
        const std::string alone(1, char(c));
        const std::string amid = "\x93\xfa" + alone + "\x96\x7b";  // read through the table
        EXPECT_EQ(utf8_to_cp932(alone), alone) << c;
        EXPECT_EQ(cp932_to_utf8(amid), "日" + alone + "本") << c;
        EXPECT_EQ(utf8_to_cp932("日" + alone + "本"), amid) << c;
    }
}

TEST(TextCodec, CodesReadAsWindowsReadsThem)
{
    struct Case {
        std::string cp932;
        std::string utf8;
        std::string written;
    };
    const Case cases[] = {
        {"\x80", "\u0080", "\x80"},
        {"\xa0\xfd\xfe\xff", "\uF8F0\uF8F1\uF8F2\uF8F3", "\xa0\xfd\xfe\xff"},
        {"\xed\x40", "纊", "\xed\x40"},              // NEC-selected IBM extension
        {"\xfa\x5c", "纊", "\xed\x40"},              // IBM extension: same character
        {"\xed\x5c.txt", "偆.txt", "\xed\x5c.txt"},  // trail byte 0x5C
        {"\xee\x5c", "砡", "\xee\x5c"},
        {"\xfa\x4a\xfa\x53", "ⅠⅩ", "\x87\x54\x87\x5d"},  // Roman numerals: NEC row 13 wins
        {"\xee\xef\xfa\x40", "ⅰⅰ", "\xee\xef\xee\xef"},
        {"\x87\x90\x87\x9c", "≒∪", "\x81\xe0\x81\xbe"},  // NEC row 13 duplicates of JIS codes
        {"\xfa\x54", "￢", "\x81\xca"},
        {"\xf0\x40\xf9\xfc", "\uE000\uE757", "\xf0\x40\xf9\xfc"},  // user-defined area
        // Bytes no table assigns: one private-use character per pair or byte.
        {"\x81\xad", "\U000F81AD", "\x81\xad"},  // a lead byte and an unassigned trail
        {"\x85\x5c", "\U000F855C", "\x85\x5c"},  // an unassigned lead byte before 0x5C
        {"\xeb\xfc", "\U000FEBFC", "\xeb\xfc"},
        {"A\x81", "A\uF781", "A\x81"},                            // a lead byte at the end
        {"\x81 \x9f\x7f", "\uF781 \uF79F\x7f", "\x81 \x9f\x7f"},  // before a byte that is no trail
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(utf8_to_cp932(c.utf8), c.written) << c.utf8;
    }
}

// Codes that share their character with another code: row 0x87 from 0x90 to 0x9C, the
// NEC-selected IBM extension (rows 0xED, 0xEE) and the IBM extension (rows 0xFA to 0xFC).
bool may_be_written_as_another_code(int lead, int trail)
{
    return (lead == 0x87 && trail >= 0x90 && trail <= 0x9C) || lead == 0xED || lead == 0xEE || lead >= 0xFA;
}

TEST(TextCodec, EveryLeadAndTrailIsOneCharacterWrittenBackAsItsCode)
{
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string text = cp932_to_utf8(bytes);
            const bool pair = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
                              trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
            if (pair) {
                std::size_t length = 0;
                for (unsigned char b : text)
                    length += (b & 0xC0) != 0x80;
                ASSERT_EQ(length, 1u) << std::hex << lead << " " << trail;
                ASSERT_GE(static_cast<unsigned char>(text[0]), 0x80) << std::hex << lead << " " << trail;
            }
            const std::optional<std::string> back = utf8_to_cp932(text);
            ASSERT_TRUE(back.has_value()) << std::hex << lead << " " << trail;
            if (pair && may_be_written_as_another_code(lead, trail)) {
                ASSERT_EQ(back->size(), 2u);
                ASSERT_EQ(cp932_to_utf8(*back), text) << std::hex << lead << " " << trail;
            } else {
                ASSERT_EQ(*back, bytes) << std::hex << lead << " " << trail;
            }
        }
    }
}

TEST(TextCodec, ByteSequencesRoundTripToTheSameText)
{
    std::mt19937 random(932);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(512, '\0');
        for (char& b : bytes)
            b = static_cast<char>(byte(random));
        const std::string text = cp932_to_utf8(bytes);
        std::optional<std::string> back = utf8_to_cp932(text);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->size(), bytes.size()) << "round " << round;
        ASSERT_EQ(cp932_to_utf8(*back), text) << "round " << round;
        ASSERT_EQ(utf8_to_cp932(cp932_to_utf8(*back)), *back) << "round " << round;
    }
}

TEST(TextCodec, CharactersOutsideCp932)
{
    EXPECT_EQ(utf8_to_cp932("日本\xf0\x9f\x98\x80"), std::nullopt);  // an emoji
    EXPECT_EQ(utf8_to_cp932("caf\xc3\xa9"), std::nullopt);           // é
    EXPECT_EQ(utf8_to_cp932("bad \xff utf-8"), std::nullopt);
    EXPECT_EQ(utf8_to_cp932_lossy("caf\xc3\xa9 日本\xf0\x9f\x98\x80"), "caf? \x93\xfa\x96\x7b?");
    EXPECT_EQ(utf8_to_cp932_lossy("bad \xff!"), "bad ?!");
    EXPECT_EQ(utf8_to_cp932("〜"), "\x81\x60");        // U+301C, as IMEs type it
    EXPECT_EQ(utf8_to_cp932("\u00a5"), std::nullopt);  // never written as "\\"
    EXPECT_EQ(utf8_to_cp932("\u203e"), std::nullopt);  // never written as "~"
    // Private-use characters that decoding never gives are not carried bytes.
    EXPECT_EQ(utf8_to_cp932("\uF741"), std::nullopt);      // "A" is no lead byte
    EXPECT_EQ(utf8_to_cp932("\U000F8140"), std::nullopt);  // 0x8140 has a character
    EXPECT_EQ(utf8_to_cp932("\U000F815C\U000F8120"), std::nullopt);
    EXPECT_EQ(utf8_to_cp932("\U000F8200"), std::nullopt);
}

TEST(TextCodec, WidthsCountCp932Bytes)
{
    EXPECT_EQ(cp932_width(""), 0u);
    EXPECT_EQ(cp932_width("ABC"), 3u);
    EXPECT_EQ(cp932_width("日本語"), 6u);
    EXPECT_EQ(cp932_width("ｱｲｳ"), 3u);
    EXPECT_EQ(cp932_width("\uF781"), 1u);      // a carried byte
    EXPECT_EQ(cp932_width("\U000F81AD"), 2u);  // a carried pair
    EXPECT_EQ(cp932_width("é"), 1u);           // written as "?"

    struct Case {
        const char* text;
        std::size_t width;
        const char* fit;
        const char* prefix;
    };
    const Case cases[] = {
        {"ABC", 5, "ABC  ", "ABC"},
        {"ABCDEF", 4, "ABCD", "ABCD"},
        {"日本語", 5, "日本 ", "日本"},  // the third character would be split
        {"日本語", 6, "日本語", "日本語"},
        {"A日本", 2, "A ", "A"},
        {"ｱｲｳ日", 4, "ｱｲｳ ", "ｱｲｳ"},
        {"", 3, "   ", ""},
        {"日", 1, " ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_fit(c.text, c.width), c.fit) << c.text << " " << c.width;
        EXPECT_EQ(cp932_width(cp932_fit(c.text, c.width)), c.width);
        EXPECT_EQ(cp932_prefix(c.text, c.width), c.prefix) << c.text << " " << c.width;
    }
}

}  // namespace
}  // namespace zuv::platform
