// SPACE2TAB and TAB2SPACE through the built library: the conversion table for widths 8
// and 1, double-byte text, widths of 0 or less, and the round trip.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {

std::string space_to_tab(const std::string& s, int width, int* length = nullptr)
{
    // The output cannot outgrow the input, as a tab replaces one blank or more; the extra byte is
    // for the terminator. The '#' fill would show up in the result if no terminator were written.
    std::string d(s.size() + 1, '#');
    const int n = dirkit().space_to_tab(s.c_str(), d.data(), static_cast<std::int16_t>(width), 0);
    if (length)
        *length = n;
    return d.c_str();
}

std::string tab_to_space(const std::string& s, int width, int* length = nullptr)
{
    // In the worst case the input is all tabs, each giving `width` blanks: "\t\t" at width 8 needs
    // 16 bytes and the terminator. The lower bound of 1 keeps room for the other characters when
    // the width is 0 or less.
    std::string d(s.size() * static_cast<std::size_t>(std::max(width, 1)) + 1, '#');
    const int n = dirkit().tab_to_space(s.c_str(), d.data(), static_cast<std::int16_t>(width), 0);
    if (length)
        *length = n;
    return d.c_str();
}

struct Conversion {
    const char* in;
    int width;
    const char* out;
};

TEST(TabConvert, SpacesToTabs)
{
    // The text is cut into blocks of `width` bytes, and the blanks that end a full block become
    // one tab, even a single blank, as in "abcdefg h". A last, shorter block is copied as it is.
    const Conversion cases[] = {
        {"abc     def", 8, "abc\tdef"},
        {"abcdefg h", 8, "abcdefg\th"},
        {"a       bcdefgh", 8, "a\tbcdefgh"},
        {"ab  cdef  ", 8, "ab  cdef  "},  // the block ends in f; the remainder stays
        {"        ", 8, "\t"},
        {"                ", 8, "\t\t"},
        {"abc  ", 8, "abc  "},  // shorter than one block
        {"abcdefgh        x", 8, "abcdefgh\tx"},
        {"a\t      b", 8, "a\t\tb"},  // a tab counts as one column
        {"", 8, ""},
        {"a b  c", 1, "a\tb\t\tc"},
        {" ", 1, "\t"},
        {"ab  cd  ", 4, "ab\tcd\t"},
        // Shift-JIS: neither byte of a double-byte character is a blank.
        {"\x93\xfa\x96\x7b    \x8c\xea", 4, "\x93\xfa\x96\x7b\t\x8c\xea"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.in);
        int length = 0;
        EXPECT_EQ(space_to_tab(c.in, c.width, &length), c.out);
        EXPECT_EQ(length, static_cast<int>(std::string(c.out).size()));
    }
}

TEST(TabConvert, TabsToSpaces)
{
    // A tab fills up to the next multiple of the width: after "abc" it gives 5 blanks, and after
    // "abcdefgh", already on a stop, a full 8. A double-byte character takes two columns.
    const Conversion cases[] = {
        {"\tx", 8, "        x"},
        {"abc\tx", 8, "abc     x"},
        {"abcdefgh\tx", 8, "abcdefgh        x"},
        {"abcdefg\tx", 8, "abcdefg x"},
        {"\t\t", 8, "                "},
        {"a\tb\t", 4, "a   b   "},
        {"", 8, ""},
        {"a\t\tb", 1, "a  b"},
        {"\x93\xfa\t\x96\x7b", 4, "\x93\xfa  \x96\x7b"},
        {"a\tb\tc", 0, "abc"},  // no blanks for a width of 0 or less
        {"a\tb\tc", -3, "abc"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.in);
        int length = 0;
        EXPECT_EQ(tab_to_space(c.in, c.width, &length), c.out);
        EXPECT_EQ(length, static_cast<int>(std::string(c.out).size()));
    }
}

TEST(TabConvert, SpacesToTabsRejectsWidthsOfZeroOrLess)
{
    for (int width : {0, -1, -32768}) {
        SCOPED_TRACE(width);
        int length = 0;
        // The output is still terminated, as an empty string; the -1 is what tells this from an
        // empty input, which returns 0.
        EXPECT_EQ(space_to_tab("abc     def", width, &length), "");
        EXPECT_EQ(length, -1);
    }
}

TEST(TabConvert, TabsToSpacesUndoesSpacesToTabsOnLinesWithoutTabs)
{
    // The fixed seed makes a failing line come up again on the next run.
    std::mt19937 random(20261220);
    const char alphabet[] = {' ', ' ', ' ', ' ', 'a', 'b', '\x82', '\xa0'};
    for (int width : {1, 2, 3, 4, 8, 13}) {
        for (int round = 0; round < 300; ++round) {
            std::string line(random() % 40, ' ');
            for (char& c : line)
                c = alphabet[random() % sizeof alphabet];
            SCOPED_TRACE(testing::Message() << "width " << width << " line [" << line << "]");
            const std::string tabs = space_to_tab(line, width);
            EXPECT_LE(tabs.size(), line.size());
            // This holds only without tabs in the input: at width 8 "a\t      b" becomes "a\t\tb",
            // which expands to 16 columns before the b.
            EXPECT_EQ(tab_to_space(tabs, width), line);
        }
    }
}

}  // namespace
}  // namespace dirkit_test
