// The title rules of J and DOC documents on small crafted byte strings: where the texts
// lie, template names passed over, the carriage-return limit, and documents that do not
// fit the rules (short, or texts running past the end), which give no title.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comments/document_titles.h"

namespace zuv::testing {
namespace {

using namespace std::string_literals;

// `size` bytes of "x" with `text` placed at `pos` (counted from 1).
std::string bytes(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string>> parts)
{
    // Parts are laid over the filler in the order given. Each must end within `size`: replace()
    // cuts no more than what is there, so a text reaching past the end would lengthen the string
    // and shift its last 256 bytes.
    std::string b(size, 'x');
    for (const auto& [pos, text] : parts)
        b.replace(pos - 1, text.size(), text);
    return b;
}

// The length byte that stands before a stored text. As a std::string, len(0) is a real zero byte
// that concatenation keeps; n must fit one byte.
std::string len(std::size_t n) { return std::string(1, char(n)); }

TEST(DocumentKinds, ByTheNameLettersWithoutCase)
{
    // A.JS.DOC is expected to be both kinds, so the two answers do not exclude each other. DOC
    // without a dot is neither.
    const struct {
        const char* name;
        bool j, doc;
    } cases[] = {
        {"MEMO.JXW", true, false},   {"MEMO.J", true, false},  {"REPORT.DOC", false, true},
        {"report.doc", false, true}, {"A.JS.DOC", true, true}, {"NOTE.TXT", false, false},
        {"DOC", false, false},       {"..", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_j_document(c.name), c.j) << c.name;
        EXPECT_EQ(is_doc_document(c.name), c.doc) << c.name;
    }
}

TEST(JTitle, BytesFrom65UpToTheFirstZero)
{
    // 80 bytes fill positions 65 to 144 exactly; with MORE placed from 145 on, a reader going one
    // byte too far would return 81.
    const std::string eighty(80, 'T');
    // The file ending at byte 100 leaves 100 - 64 = 36 title bytes: the 5 of Short and 31 of
    // filler. Literals with a zero inside need the s suffix, since a plain one would be cut there.
    const struct {
        const char* what;
        std::string head;
        std::string title;
    } cases[] = {
        {"title then 0", bytes(144, {{65, "Minutes\0rest"s}}), "Minutes"},
        {"byte 65 is 0", bytes(144, {{65, "\0Minutes"s}}), ""},
        {"a 0 before byte 65 does not count", bytes(144, {{10, "\0"s}, {65, "Plan\0"s}}), "Plan"},
        {"CP932 title kept byte for byte", bytes(144, {{65, "\x8b\x63\x8e\x96\x98\x5e\0"s}}),
         "\x8b\x63\x8e\x96\x98\x5e"},
        {"no 0 among bytes 65 to 144", bytes(144, {{65, eighty}}), eighty},
        {"longer file: byte 145 on is not read", bytes(300, {{65, eighty}, {145, "MORE"}}), eighty},
        {"file ends at byte 100 without a 0", bytes(100, {{65, "Short"}}), "Short" + std::string(31, 'x')},
        {"file of 65 bytes", bytes(65, {{65, "A"}}), "A"},
        {"file of 64 bytes", bytes(64, {}), ""},
        {"empty file", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(j_title(c.head), c.title) << c.what;
}

// With p the place of the CR in the tail and b the byte two after it, reading starts at p + b + 3,
// skips zeros and takes two texts, each behind its length byte, joined by two blanks. For
// NORMAL.DOT, p = 20 and b = 0: byte 23 holds length 10, that name is dropped, and Budget and Ann
// follow.
TEST(DocTitle, StoredTextsInTheLast256Bytes)
{
    // A CR at 250 is still accepted; at 251 there is no title, although the texts end within byte
    // 256. In the 1000-byte file the tail starts at byte 745, so the CR at byte 5 plays no part.
    const struct {
        const char* what;
        std::string tail;
        // nullopt means no title; an empty second text still gives one, ending in the two blanks.
        std::optional<std::string> title;
    } cases[] = {
        // CR at 10, b = 3 at 12: the search starts at 16; zeros, then c = 5 at 18.
        {"title after zeros, then the second text",
         bytes(256, {{10, "\r?\x03"s}, {16, "\0\0"s}, {18, len(5) + "Title" + len(4) + "Auth"}}),
         "Title  Auth"},
        {"length right at p + b + 3", bytes(256, {{10, "\r?\x03"s}, {16, len(2) + "AB" + len(1) + "C"}}),
         "AB  C"},
        {"template name passed over",
         bytes(256, {{20, "\r?\x00"s}, {23, len(10) + "NORMAL.DOT" + len(6) + "Budget" + len(3) + "Ann"}}),
         "Budget  Ann"},
        {"a template name in lower case is a title",
         bytes(256, {{20, "\r?\x00"s}, {23, len(10) + "normal.dot" + len(2) + "Hi"}}), "normal.dot  Hi"},
        {"empty second text", bytes(256, {{1, "\r?\x00"s}, {4, len(3) + "Abc" + len(0)}}), "Abc  "},
        {"no CR: p = 0, b is byte 2", bytes(256, {{2, "\x01?"s}, {4, len(2) + "No" + len(2) + "CR"}}),
         "No  CR"},
        {"CR at 250, texts ending at byte 256", bytes(256, {{250, "\r?\x00"s + len(1) + "T" + len(1) + "U"}}),
         "T  U"},
        {"CR at 251", bytes(256, {{251, "\r?\x00"s + len(1) + "T" + len(0)}}), std::nullopt},
        {"CR at 256", bytes(256, {{256, "\r"}}), std::nullopt},
        {"only the last 256 bytes count",
         bytes(1000, {{5, "\r"}, {745 + 10, "\r?\x00"s + len(3) + "End" + len(2) + "Ok"}}), "End  Ok"},
        {"file shorter than 256 bytes", bytes(255, {{1, "\r?\x00"s + len(1) + "T" + len(1) + "U"}}),
         std::nullopt},
        {"only zeros to the end", bytes(256, {{200, "\r?\x00"s + std::string(54, '\0')}}), std::nullopt},
        {"first text runs past the end", bytes(256, {{240, "\r?\x00"s + len(20) + "Long"}}), std::nullopt},
        {"second text runs past the end", bytes(256, {{240, "\r?\x00"s + len(2) + "AB" + len(30) + "CD"}}),
         std::nullopt},
        {"no length byte after the first text", bytes(256, {{250, "\r?\x00"s + len(3) + "ABC"}}),
         std::nullopt},
        {"template name with nothing after it", bytes(256, {{241, "\r?\x00"s + len(12) + "STANDARD.DOT"}}),
         std::nullopt},
        {"skip length past the end", bytes(256, {{200, "\r?\xff"s}}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc_title(c.tail), c.title) << c.what;
}

}  // namespace
}  // namespace zuv::testing
