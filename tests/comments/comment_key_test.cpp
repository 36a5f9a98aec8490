// The key rule and the comment lines it reads: 12-byte keys for names that fit 8.3 in
// CP932, quoted whole names for every other name.
#include <gtest/gtest.h>

#include "comments/comment_key.h"
#include "comments/comment_line.h"

namespace zuv {
namespace {

TEST(CommentKey, KeyOfAName)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"AUTOEXEC.BAT", "AUTOEXEC BAT"},
        {"A.C", "A        C  "},
        {"MAKEFILE", "MAKEFILE    "},
        {"..", "         .  "},
        {"日本語.TXT", "日本語   TXT"},            // 6 CP932 bytes before the dot
        {"日本語です.TXT", "\"日本語です.TXT\""},  // 10 bytes
        {"ｱｲｳｴｵｶｷｸ.ﾃｷｽ", "ｱｲｳｴｵｶｷｸ ﾃｷｽ"},          // one CP932 byte each
        {"한.TXT", "\"&#xD55C;.TXT\""},            // fits in UTF-8 bytes, CP932 cannot write it
        {"FOO", "FOO         "},
        {"FOO.", "\"FOO.\""},  // never the key of FOO beside it
        {"ABCDEFGHI", "\"ABCDEFGHI\""},
        {"ABC.HTML", "\"ABC.HTML\""},
        {"A.B.C", "\"A.B.C\""},
        {"MY FILE.TXT", "\"MY FILE.TXT\""},
        {".profile", "\".profile\""},
        {"A+B.TXT", "\"A+B.TXT\""},
        {"café.txt", "\"caf&#x00E9;.txt\""},  // CP932 cannot write é
        {"say\"hi\".txt", "\"say\"\"hi\"\".txt\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row_key_for(c.name), c.key) << c.name;
}

TEST(CommentKey, QuotedKeysGiveTheirNameBack)
{
    for (const char* name : {"Long File Name.html", "say\"hi\".txt", "\"\"", "x"})
        EXPECT_EQ(name_of_quoted_key(quoted_key(name)), name) << name;
    EXPECT_EQ(name_of_quoted_key("AUTOEXEC BAT"), "");
    EXPECT_EQ(name_of_quoted_key("\""), "");
}

TEST(CommentKey, LinesOfBothKinds)
{
    const struct {
        const char* line;
        const char* key;
        const char* text;
    } cases[] = {
        {"AUTOEXEC BAT start-up", "AUTOEXEC BAT", "start-up"},
        {"\"Long File Name.html\" a page", "\"Long File Name.html\"", "a page"},
        {"\"say\"\"hi\"\".txt\" quoted", "\"say\"\"hi\"\".txt\"", "quoted"},
        {"\"REPORT.TXT\"", "\"REPORT.TXT\"", ""},
        {"\"unclosed name and more text", "\"unclosed na", "e and more text"},
        {"short", "short", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comment_line_key(c.line), c.key) << c.line;
        EXPECT_EQ(comment_line_text(c.line), c.text) << c.line;
    }
    // 80 CP932 bytes of comment after a quoted key, as after a 12-byte one.
    const std::string long_text(100, 'c');
    EXPECT_EQ(comment_line_text("\"A LONG ONE.TXT\" " + long_text), std::string(80, 'c'));
}

}  // namespace
}  // namespace zuv
