// The comment file as the listing reads it: the CP932 file of the directory, its 80-byte
// comments and first-key-wins matching, and the shared file of a network drive.
#include "comments/comment_file.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

class CommentFileTest : public AppTest {
protected:
    // Writes the program's ini file, so it is called before start_main. Within this class the name
    // hides any settings() without arguments from the outer scopes.
    void settings(const std::string& subdir)
    {
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = " + subdir + "\r\n");
    }
};

TEST_F(CommentFileTest, CommentsFromAnOlderCp932File)
{
    settings("False");
    const fs::path work = drive_root('C') / "docs";
    write_file(work / "report.doc", "x");
    write_file(work / "memo.txt", "y");
    // "REPORT   DOC 月例報告" and a duplicate key whose later line is never shown.
    write_file(work / "zuvi.dat", "REPORT   DOC \x8c\x8e\x97\xe1\x95\xf1\x8d\x90\r\n"
                                  "MEMO     TXT first\r\n"
                                  "MEMO     TXT second\r\n"
                                  "short\r\n");
    start_main(work);
    EXPECT_EQ(comment_tables().CommentFile, "zuvi.dat");
    EXPECT_EQ(comment_tables().NumCmts, 4);
    EXPECT_EQ(cell(0, 1), "MEMO     TXT");
    EXPECT_EQ(cell(0, 2), "first");
    EXPECT_EQ(cell(1, 2), "月例報告");
    // The entries the rows show, each with its whole line: the first line of a key.
    const auto& listed = comment_tables().Listed;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].key, "MEMO     TXT");
    EXPECT_EQ(listed[0].line, "MEMO     TXT first");
    EXPECT_EQ(listed[1].key, "REPORT   DOC");
    EXPECT_EQ(listed[1].line, "REPORT   DOC \x8c\x8e\x97\xe1\x95\xf1\x8d\x90");
}

TEST_F(CommentFileTest, CommentIsReadUpTo80Bytes)
{
    settings("False");
    const fs::path work = drive_root('C') / "long";
    write_file(work / "a.txt", "");
    // The key takes 12 bytes and a blank follows, so the text begins at the 14th byte; 80 of its
    // 100 letters are kept.
    write_file(work / "zuvi.dat", "A        TXT " + std::string(100, 'c') + "\r\n");
    start_main(work);
    EXPECT_EQ(cell(0, 2), std::string(80, 'c'));
}

TEST(CommentLine, LeadByteAtTheEndOfTheKeyOrTheText)
{
    struct Case {
        std::string line;  // CP932 bytes
        const char* key;
        const char* text;
    } cases[] = {
        {"ABCDEFGHIJKL\x81", "ABCDEFGHIJKL", ""},
        {"A        TXT ok\x82", "A        TXT", "ok\uF782"},
        {"A        TXT", "A        TXT", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comment_line_key(c.line), c.key) << c.line;
        EXPECT_EQ(comment_line_text(c.line), c.text) << c.line;
    }
}

TEST_F(CommentFileTest, CommentLineOf13BytesEndingInALeadByteIsListed)
{
    settings("False");
    const fs::path work = drive_root('C') / "w";
    write_file(work / "a.txt", "");
    // The cut-off character ends the first line only: the line break after it must survive, or the
    // A.TXT comment would be swallowed and the count would be 1.
    write_file(work / "zuvi.dat", "ABCDEFGHIJKL\x81\r\nA        TXT fine\r\n");
    start_main(work);
    EXPECT_EQ(comment_tables().NumCmts, 2);
    EXPECT_EQ(cell(0, 2), "fine");
}

TEST_F(CommentFileTest, NetworkDriveWithoutOwnFileUsesTheSharedFile)
{
    map_drives({{'C', platform::kDriveFixed, ""}, {'N', platform::kDriveRemote, "nas"}});
    write_file(drive_root('N') / "x.txt", "");
    write_file(app_dir() / "zuviX.dat", "X        TXT shared\r\n");
    start_main(drive_root('N'));
    EXPECT_EQ(comment_tables().CommentFile, program().AppDir + "zuviX.dat");
    EXPECT_EQ(cell(0, 2), "shared");
}

// The drive map, not the toolbar, tells a network drive: the choice holds before any
// toolbar is set up.
TEST_F(CommentFileTest, NetworkDriveIsToldByTheDriveMapWithoutTheToolbar)
{
    map_drives({{'C', platform::kDriveFixed, ""}, {'N', platform::kDriveRemote, "nas"}});
    program().AppDir = "Z:\\zuv\\";
    ASSERT_TRUE(drive_slots().DriveType.empty());
    const std::pair<char, const char*> drives[] = {{'N', "Z:\\zuv\\zuviX.dat"}, {'C', "zuvi.dat"}};
    for (const auto& [letter, chosen] : drives) {
        fs::current_path(drive_root(letter));
        platform::install_dos(platform::dos().drive_map());
        EXPECT_EQ(choose_comment_file(), chosen) << letter;
    }
    write_file(drive_root('N') / "zuvi.dat", "");
    fs::current_path(drive_root('N'));
    platform::install_dos(platform::dos().drive_map());
    EXPECT_EQ(choose_comment_file(), "zuvi.dat");
}

}  // namespace
}  // namespace zuv::testing
