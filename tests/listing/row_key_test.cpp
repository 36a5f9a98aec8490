// Row keys (12 CP932 bytes) and the cell pictures derived from them.
#include <gtest/gtest.h>

#include "listing/row_key.h"
#include "platform/text_codec.h"

namespace zuv {
namespace {

TEST(RowKey, Forms)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"AUTOEXEC.BAT", "AUTOEXEC BAT"},   {"A.C", "A        C  "},
        {"MAKEFILE", "MAKEFILE    "},       {"..", "         .  "},
        {"FOO.TXT", "FOO      TXT"},        {"VERYLONGNAME.TEXT", "VERYLONGNTEX"},
        {"ARCHIVE.TAR.GZ", "ARCHIVE  TAR"}, {"A LONG NAME WITHOUT DOT", "A LONG NAME "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowKey(c.name), c.key) << c.name;
}

TEST(RowKey, DoubleByteCharactersAreNeverSplit)
{
    // 5 double-byte characters = 10 bytes: the fifth does not fit into 9 and becomes a blank.
    const std::string key = RowKey("日本語文書.TXT");
    EXPECT_EQ(key, "日本語文 TXT");
    EXPECT_EQ(platform::cp932_width(key), 12u);
    // A character CP932 cannot hold counts as "?".
    EXPECT_EQ(RowKey("\xF0\x9F\x98\x80.TXT"), "?        TXT");
}

TEST(RowKey, Pictures)
{
    const std::string assoc = "  TXT= BMP= DOC=";
    EXPECT_EQ(file_picture(RowKey("RUN.EXE"), assoc), 3);
    EXPECT_EQ(file_picture(RowKey("X.COM"), assoc), 3);
    EXPECT_EQ(file_picture(RowKey("GO.BAT"), assoc), 3);
    EXPECT_EQ(file_picture(RowKey("README"), assoc), 1);
    EXPECT_EQ(file_picture(RowKey("README"), " "), 1);
    EXPECT_EQ(file_picture(RowKey("NOTE.TXT"), assoc), 1);
    EXPECT_EQ(file_picture(RowKey("PIC.PNG"), assoc), 2);
    // One- and two-letter extensions lose their trailing blanks: TX is found in "TXT=".
    EXPECT_EQ(file_picture(RowKey("A.TX"), assoc), 1);
    EXPECT_EQ(file_picture(RowKey("A.C"), assoc), 1);  // "C" occurs in "DOC="
    EXPECT_EQ(file_picture(RowKey("A.Q"), assoc), 2);
}

}  // namespace
}  // namespace zuv
