// Long names in the listing: shown as spelled on disk, keyed by the whole quoted name so
// that names with a common prefix never share a comment, and names a DOS path cannot
// carry addressed by their short alias.
#include "comment_edit_fixture.h"
#include "listing/change_drive.h"
#include "listing/list_directory.h"
#include "listing/row_key.h"
#include "platform/dos_names.h"

namespace zuv::testing {
namespace {

using LongNamesTest = CommentEditTest;

TEST_F(LongNamesTest, NamesWithACommonPrefixKeepTheirOwnComments)
{
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "REPORT_2023_FEBRUARY.TXT", "f");
    write_file(docs / "REPORT_2023_JANUARY.TXT", "j");
    // An older file's 12-byte key that both names used to show.
    write_file(docs / "zuvi.dat", "REPORT_20TXT shared\r\n");
    start_main(docs);
    ASSERT_EQ(listing().NumRows(), 3);  // and ZUVI.DAT
    EXPECT_EQ(cell(0, 1), "REPORT_2023_FEBRUARY.TXT");
    EXPECT_EQ(cell(1, 1), "REPORT_2023_JANUARY.TXT");
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(listing().RowKey(1), "\"REPORT_2023_JANUARY.TXT\"");

    edit(1, "january");
    m_ui.answer_message(ui::kIdYes);
    ChangeDrive("!");
    EXPECT_EQ(read_file(docs / "zuvi.dat"), "\"REPORT_2023_JANUARY.TXT\" january\r\n");
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(cell(1, 2), "january");
}

TEST_F(LongNamesTest, CaptionsFileNamesAndKeys)
{
    struct Case {
        const char* host;
        const char* caption;
        const char* key;  // "" : the key of the alias
        bool alias;       // FileName is the short alias
    };
    const Case cases[] = {
        {"notes.txt", "NOTES    TXT", "NOTES    TXT", false},
        {"Long File Name.html", "Long File Name.html", "\"Long File Name.html\"", false},
        {"a.b.c", "a.b.c", "\"a.b.c\"", false},
        {"café.txt", "café.txt", "\"caf&#x00E9;.txt\"", false},
        {"日本語.TXT", "日本語   TXT", "日本語   TXT", false},
        {"日本語のながい名前.TXT", "日本語のながい名前.TXT", "\"日本語のながい名前.TXT\"", false},
        {"\\VICTIM.TXT", "\\VICTIM.TXT", "", true},  // as it stands: the root's VICTIM.TXT
        {"STAR*.TXT", "STAR*.TXT", "", true},
        {"tab\there", "tab?here", "", true},
        {"del\x7Fhere.txt", "del?here.txt", "", true},
    };
    const fs::path docs = drive_root('C') / "DOCS";
    for (const Case& c : cases)
        write_file(docs / c.host, c.host);
    write_file(drive_root('C') / "VICTIM.TXT", "the root's file");
    start_main(docs);
    ASSERT_EQ(listing().NumRows(), int(std::size(cases)));
    for (const Case& c : cases) {
        int row = -1;
        for (int r = 0; r < listing().NumRows(); ++r)
            if (cell(r, 1) == c.caption)
                row = r;
        ASSERT_GE(row, 0) << c.host;
        const std::string& name = listing().FileName(row);
        // Every row's name reaches its own file, never another one.
        EXPECT_EQ(platform::dos().read_file(name).value_or("?"), c.host) << c.host;
        if (c.alias) {
            EXPECT_TRUE(platform::fits_8_3(name, platform::NameBytes::kUtf8)) << c.host << " " << name;
            EXPECT_EQ(name.find_first_of("\\*?\""), std::string::npos) << name;
            EXPECT_TRUE(dos_path_can_carry(name)) << c.host << " " << name;
            EXPECT_EQ(listing().RowKey(row), RowKey(name)) << c.host;
        } else {
            EXPECT_EQ(listing().RowKey(row), c.key) << c.host;
        }
    }
}

TEST_F(LongNamesTest, CommentsOfLongAndAliasedNamesRoundTrip)
{
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "Long File Name.html", "");
    write_file(docs / "STAR*.TXT", "");
    write_file(docs / "café.txt", "");
    start_main(docs);
    ASSERT_EQ(listing().NumRows(), 3);
    for (int r = 0; r < 3; ++r)
        edit(r, "comment " + std::to_string(r));
    m_ui.answer_message(ui::kIdYes);
    ChangeDrive("!");
    ASSERT_EQ(listing().NumRows(), 4);  // and ZUVI.DAT, written last in name order
    EXPECT_EQ(cell(3, 1), "ZUVI     DAT");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cell(r, 2), "comment " + std::to_string(r)) << cell(r, 1);
    const std::string bytes = read_file(docs / "zuvi.dat");
    EXPECT_NE(bytes.find("\"Long File Name.html\" comment"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\"caf&#x00E9;.txt\" comment"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("STAR*"), std::string::npos) << bytes;
}

}  // namespace
}  // namespace zuv::testing
