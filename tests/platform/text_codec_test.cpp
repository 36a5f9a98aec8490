// CP932 <-> UTF-8: Japanese text, bytes that are not CP932, exact round trips and widths.
#include <gtest/gtest.h>

#include <random>

#include "platform/text_codec.h"

namespace zuv::platform {
namespace {

TEST(TextCodec, JapaneseTextBothWays)
{
    struct Case { std::string cp932; std::string utf8; };
    const Case cases[] = {
        {"\x93\xfa\x96\x7b\x8c\xea", "日本語"},
        {"\x83\x5c\x83\x74\x83\x67", "ソフト"},            // 0x5C as a trail byte
        {"\xb1\xb2\xb3", "ｱｲｳ"},                          // half-width katakana, one byte each
        {"C:\\WORK~1", "C:\\WORK~1"},                    // 0x5C and 0x7E stay ASCII
        {"\x87\x40\x87\x82", "①№"},                      // NEC special row
        {"\x81\x60", "～"},                              // CP932's wave dash is U+FF5E
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8);
        EXPECT_EQ(utf8_to_cp932(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(TextCodec, BytesThatAreNotCp932SurviveAsPrivateUseCharacters)
{
    struct Case { std::string cp932; std::string utf8; };
    const Case cases[] = {
        {"\x80", "\xef\x9e\x80"},                        // U+F780
        {"\xa0", "\xef\x9e\xa0"},
        {"\xfd\xfe\xff", "\xef\x9f\xbd\xef\x9f\xbe\xef\x9f\xbf"},
        {"A\x81", "A\xef\x9e\x81"},                      // a lead byte at the end
        {"\x81\x20", "\xef\x9e\x81 "},                   // a lead byte before a non-trail byte
        {"\xed\x40", "\xef\x9f\xad\x40"},                // NEC-selected IBM code, written back by iconv as 0xFA5C
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8);
        EXPECT_EQ(utf8_to_cp932(c.utf8), c.cp932);
    }
}

TEST(TextCodec, EveryByteSequenceRoundTripsExactly)
{
    std::mt19937 random(932);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(512, '\0');
        for (char& b : bytes)
            b = static_cast<char>(byte(random));
        std::optional<std::string> back = utf8_to_cp932(cp932_to_utf8(bytes));
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(*back, bytes) << "round " << round;
    }
    // Every double-byte pair once.
    std::string pairs;
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            pairs += static_cast<char>(lead);
            pairs += static_cast<char>(trail);
        }
    EXPECT_EQ(utf8_to_cp932(cp932_to_utf8(pairs)), pairs);
}

TEST(TextCodec, CharactersOutsideCp932)
{
    EXPECT_EQ(utf8_to_cp932("日本\xf0\x9f\x98\x80"), std::nullopt);    // an emoji
    EXPECT_EQ(utf8_to_cp932("caf\xc3\xa9"), std::nullopt);             // é
    EXPECT_EQ(utf8_to_cp932("bad \xff utf-8"), std::nullopt);
    EXPECT_EQ(utf8_to_cp932_lossy("caf\xc3\xa9 日本\xf0\x9f\x98\x80"), "caf? \x93\xfa\x96\x7b?");
    EXPECT_EQ(utf8_to_cp932_lossy("bad \xff!"), "bad ?!");
    EXPECT_EQ(utf8_to_cp932("〜"), "\x81\x60");                         // U+301C, as IMEs type it
}

TEST(TextCodec, WidthsCountCp932Bytes)
{
    EXPECT_EQ(cp932_width(""), 0u);
    EXPECT_EQ(cp932_width("ABC"), 3u);
    EXPECT_EQ(cp932_width("日本語"), 6u);
    EXPECT_EQ(cp932_width("ｱｲｳ"), 3u);
    EXPECT_EQ(cp932_width("\xef\x9e\x80"), 1u);                         // a carried byte
    EXPECT_EQ(cp932_width("é"), 1u);                                    // written as "?"

    struct Case { const char* text; std::size_t width; const char* fit; const char* prefix; };
    const Case cases[] = {
        {"ABC", 5, "ABC  ", "ABC"},
        {"ABCDEF", 4, "ABCD", "ABCD"},
        {"日本語", 5, "日本 ", "日本"},           // the third character would be split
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
