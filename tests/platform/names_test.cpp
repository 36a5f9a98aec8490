// DOS name rules: upper-casing, the 8.3 test, wildcards and short aliases.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/dos_names.h"

namespace zuv::platform {
namespace {

TEST(AsciiUpper, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(ascii_upper("readme.txt"), "README.TXT");
    // Full-width letters and é are multi-byte in UTF-8, with no byte in the ASCII range, so they
    // must pass through unchanged.
    EXPECT_EQ(ascii_upper("ａｂｃ日本é"), "ａｂｃ日本é");
    // The characters { ` @ [ are the direct neighbours of the two letter ranges in ASCII, so a
    // range test that is off by one fails here.
    EXPECT_EQ(ascii_upper("a-z{}`@[AZ"), "A-Z{}`@[AZ");
}

TEST(Fits83, NamesThatFitAndNamesThatDoNot)
{
    // Whether the name fits counted in UTF-8 bytes and counted in CP932 bytes.
    struct Case {
        const char* name;
        bool utf8;
        bool cp932;
    };
    // The limits are 8 bytes before the dot and 3 after it, so the encoding decides some rows: é
    // takes two bytes in UTF-8 and fits as an extension, but CP932 has no code for it. ".."
    // passes, while "." and names with a leading or trailing dot do not.
    const Case cases[] = {
        {"A", true, true},
        {"AUTOEXEC.BAT", true, true},
        {"readme.txt", true, true},
        {"MAKEFILE", true, true},
        {"A.C", true, true},
        {"日本.TXT", true, true},
        {"12345678.123", true, true},
        {"..", true, true},
        {"123456789", false, false},
        {"ABC.1234", false, false},
        {"A.B.C", false, false},
        {".bashrc", false, false},
        {"FOO.", false, false},
        {"MY FILE", false, false},
        {"A+B.TXT", false, false},
        {"A;B", false, false},
        {"", false, false},
        {".", false, false},
        {"A\x7F.TXT", false, false},    // DEL is a control character
        {"日本語.TXT", false, true},    // nine UTF-8 bytes before the dot, six CP932
        {"ｱｲｳｴｵｶｷｸ.ﾃｷｽ", false, true},  // half-width katakana: one CP932 byte each
        {"日本語です", false, false},   // ten CP932 bytes
        {"한.TXT", true, false},        // CP932 cannot write it
        {"TXT.é", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fits_8_3(c.name, NameBytes::kUtf8), c.utf8) << c.name;
        EXPECT_EQ(fits_8_3(c.name, NameBytes::kCp932), c.cp932) << c.name;
    }
}

// An alias is what a DOS path addresses a name by: it holds no character a DOS name forbids.
TEST(ShortNames, AliasesHoldNoForbiddenCharacter)
{
    // Each name is short enough for 8.3 and fails just for one character, yet it still gets a
    // number. "tab\there" is eight bytes with its tab: the tab becomes "_", the base is cut to
    // TAB_HE, and "~1" fills it up to eight again.
    const std::vector<std::string> shorts = short_names({"A\x7F.TXT", "tab\there", "a:b.txt"});
    EXPECT_EQ(shorts, (std::vector<std::string>{"A_~1.TXT", "TAB_HE~1", "A_B~1.TXT"}));
}

TEST(Wildcard, DosMatching)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // Base and extension are matched separately and divided at the last dot, so "a.b.TXT" has the
    // extension TXT. A pattern without a dot asks for an empty extension, which is why "*" refuses
    // README.TXT while "*.*" accepts README. "?" stands for one character, not one byte, as "日.c"
    // shows.
    const Case cases[] = {
        {"*.*", "README", true},       {"*.*", "A.B.C", true},         {"*.*", ".bashrc", true},
        {"*.TXT", "notes.txt", true},  {"*.TXT", "notes.text", false}, {"*.txt", "a.b.TXT", true},
        {"*", "README", true},         {"*", "README.TXT", false},     {"*.", "README", true},
        {"*.", "README.TXT", false},   {"A?C.*", "abc.doc", true},     {"A?C.*", "ac.doc", false},
        {"A?C.*", "abbc.doc", false},  {"?.C", "日.c", true},          {"R*ME.TXT", "README.TXT", true},
        {"R*.T*", "Report.tex", true}, {"FOO.TXT", "foo.txt", true},   {"FOO.TXT", "foo.txt.bak", false},
        {"FOO", "FOO.TXT", false},     {"*.J*", "LETTER.JXW", true},   {"*.J*", "LETTER.DOC", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

TEST(Wildcard, QuestionMarkAlsoMatchesTheBlankPaddingOfEachPart)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.???", "A.C", true},
        {"*.???", "NOEXT", true},
        {"*.???", "A.TXT", true},
        {"*.???", "A.HTML", false},
        {"?????.EXT", "NAME.EXT", true},
        {"?????.EXT", "NAMES.EXT", true},
        {"?????.EXT", "NAMEXY.EXT", false},
        {"?????.EXT", "NAME.TXT", false},
        {"????????.???", "A", true},
        {"????????.???", "AB.C", true},
        {"????????.???", "ABCDEFGH.IJK", true},
        {"????????.???", "ABCDEFGHI.TXT", false},
        {"NOEXT.???", "NOEXT", true},
        {"NOEXT.???", "noext.c", true},
        {"NOEXT.???", "NOEXTS", false},
        {"A?.*", "A.TXT", true},
        {"?A.*", "A.TXT", false},
        {"A?B", "A", false},  // a padding blank is no letter
        {"*.?", "A.TXT", false},
        {"??.C", "日.c", true},
        {"?.?", ".", true},
        {"?.?", "..", false},
        {"??", "..", true},  // dot entries have no extension
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

TEST(ShortNames, AliasRule)
{
    struct Case {
        const char* name;
        const char* alias;
    };
    // A name that does not fit is upper-cased, forbidden characters become "_", the base is cut to
    // six bytes and the extension to three. "a+b=c[1].txt" gives A_B_C_ and then "~1", eight bytes
    // in all. A leading dot is dropped and starts no extension, so .bashrc becomes BASHRC~1.
    const Case cases[] = {
        {"README.TXT", "README.TXT"},  // fits: the name itself, case kept
        {"notes.md", "notes.md"},
        {"Long File Name.html", "LONGFI~1.HTM"},
        {".bashrc", "BASHRC~1"},
        {"a+b=c[1].txt", "A_B_C_~1.TXT"},
        {"archive.tar.gz", "ARCHIV~1.GZ"},
        {"日本語のファイル.txt", "日本~1.TXT"},  // cut at 6 bytes never splits a character
        {"...", "_~1"},
    };
    // Each name is passed alone, so nothing can collide and the number stays at 1.
    for (const Case& c : cases)
        EXPECT_EQ(short_names({c.name})[0], c.alias) << c.name;
}

TEST(ShortNames, CollisionsTakeTheLowestFreeNumberInByteOrderOfName)
{
    // Given out of order, and with an 8.3 name that already holds the first alias.
    std::vector<std::string> names = {"Program Files", "ProgramData", "progra~1", "Programs Old"};
    std::vector<std::string> shorts = short_names(names);
    // A name that fits keeps itself as its alias, and that alias is taken whatever its letter
    // case, so the long names start at 2.
    EXPECT_EQ(shorts[2], "progra~1");
    // The order is settled at the eighth byte, where the blank (0x20) sorts before "D" (0x44) and
    // "D" before "s" (0x73).
    EXPECT_EQ(shorts[0], "PROGRA~2");  // "Program Files" < "ProgramData" < "Programs Old"
    EXPECT_EQ(shorts[1], "PROGRA~3");
    EXPECT_EQ(shorts[3], "PROGRA~4");

    // Aliases come back in the order of the input, so the second result is reversed to line up
    // with the first. Equality then shows that the numbers do not depend on the order in which
    // names are given.
    std::reverse(names.begin(), names.end());
    std::vector<std::string> again = short_names(names);
    std::reverse(again.begin(), again.end());
    EXPECT_EQ(again, shorts);
}

TEST(ShortNames, TenAndMoreShortenTheBaseAndStayUnique)
{
    std::vector<std::string> names;
    // The names share their first six letters and their extension, so they compete for one base,
    // and 1200 of them carry the numbers past 999 into four digits.
    for (int i = 0; i < 1200; ++i)
        names.push_back("photograph " + std::to_string(i) + ".jpeg");
    std::vector<std::string> shorts = short_names(names);
    std::set<std::string> unique(shorts.begin(), shorts.end());
    // The set drops duplicates, so equal sizes mean that no two names share an alias.
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string& s : shorts) {
        EXPECT_TRUE(fits_8_3(s, NameBytes::kUtf8)) << s;
        EXPECT_EQ(s.substr(s.size() - 4), ".JPE");
    }
    // Each further digit costs the base one letter so that the part before the dot stays at eight
    // bytes: PHOTOG and ~1, PHOTO and ~10, PHOT and ~100, PHO and ~1000.
    EXPECT_TRUE(unique.count("PHOTOG~1.JPE"));
    EXPECT_TRUE(unique.count("PHOTO~10.JPE"));
    EXPECT_TRUE(unique.count("PHOT~100.JPE"));
    EXPECT_TRUE(unique.count("PHO~1000.JPE"));
}

}  // namespace
}  // namespace zuv::platform
