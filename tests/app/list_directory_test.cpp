// The directory listing over real temporary drives.
#include <algorithm>

#include "app_fixture.h"
#include "comments/comment_file.h"
#include "launch/form4.h"
#include "listing/list_directory.h"
#include "platform/text_codec.h"

namespace zuv::testing {
namespace {

// The helpers only write to disk, so the tests call them before start_main, which makes the first
// listing itself. Row numbers count from 0; column 0 is a narrow marker, 1 the name, 2 the
// comment, 3 the size or directory mark and 4 the date.
class ListDirectoryTest : public AppTest {
protected:
    // File i holds i % 7 bytes, so a size cell can be worked out from its row number, and some of
    // the files are empty.
    void make_files(const fs::path& dir, int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[32];
            // Four digits with leading zeros make name order equal number order, so row i of a
            // listing without directories is file i.
            std::snprintf(name, sizeof name, "F%04d.DAT", i);
            write_file(dir / name, std::string(i % 7, 'x'));
        }
    }
    // Replaces the whole settings file with this one key. Inside these tests the name hides the
    // settings() accessor that other tests use.
    void settings(const std::string& subdir)
    {
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = " + subdir + "\r\n");
    }
};

TEST_F(ListDirectoryTest, ParentRowDirectoriesThenFiles)
{
    settings("True");
    const fs::path work = drive_root('C') / "work";
    fs::create_directories(work / "src");
    fs::create_directories(work / "Docs");
    write_file(work / "readme", "12345");
    write_file(work / "run.exe", "");
    write_file(work / ".hidden", "");
    start_main(work);

    // The parent row, two directories and two files; .hidden is left out of the count.
    EXPECT_EQ(state().NumRows, 5);
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_EQ(cell(0, 1), "[親 ﾃﾞｨﾚｸﾄﾘ]");
    EXPECT_EQ(cell(0, 0), " ");
    EXPECT_EQ(cell(0, 3), "< DIR > ");
    EXPECT_EQ(cell(0, 4), "");
    EXPECT_EQ(cell(1, 1), "[DOCS]");
    EXPECT_EQ(cell(2, 1), "[SRC]");
    EXPECT_EQ(cell(2, 3), "< DIR > ");
    // A name cell is 12 characters: eight for the name, a space, three for the extension, padded
    // with blanks even when there is no extension.
    EXPECT_EQ(cell(3, 1), "README      ");
    EXPECT_EQ(cell(3, 0), "");
    EXPECT_EQ(cell(3, 3), "5");
    // Only the length is checked, because the text depends on when the test wrote the file.
    EXPECT_EQ(cell(3, 4).size(), 14u);
    EXPECT_EQ(cell(4, 1), "RUN      EXE");
    EXPECT_EQ(grid().cell_picture(0, 1), main().Picture2[0].picture());
    EXPECT_EQ(grid().cell_picture(3, 1), main().Picture2[1].picture());
    EXPECT_EQ(grid().cell_picture(4, 1), main().Picture2[3].picture());
    EXPECT_EQ(state().FileName[0], "..");
    // FileName keeps the bare name and RowKey the padded form; both use the grid's row number as
    // index.
    EXPECT_EQ(state().FileName[3], "README");
    EXPECT_EQ(state().RowKey[4], "RUN      EXE");
    EXPECT_EQ(main().Label11.caption(), "C:\\work\\*.*");   // the directory as it is spelt on disk
    EXPECT_EQ(grid().row(), 0);
    EXPECT_EQ(grid().col(), 1);
}

TEST_F(ListDirectoryTest, DriveRootHasNoParentRow)
{
    settings("True");
    fs::create_directories(drive_root('C') / "a");
    start_main(drive_root('C'));
    EXPECT_EQ(cell(0, 1), "[A]");
    EXPECT_EQ(main().Label11.caption(), "C:\\*.*");
}

TEST_F(ListDirectoryTest, WithoutSubdirectoriesOnlyFiles)
{
    settings("False");
    const fs::path work = drive_root('C') / "w";
    fs::create_directories(work / "sub");
    write_file(work / "one.txt", "1");
    start_main(work);
    // Neither "sub" nor the parent row appears, although this directory is not a root.
    EXPECT_EQ(state().NumRows, 1);
    EXPECT_EQ(cell(0, 1), "ONE      TXT");
}

TEST_F(ListDirectoryTest, EmptyDirectoryShowsTheNotFoundRow)
{
    settings("False");
    const fs::path work = drive_root('C') / "empty";
    fs::create_directories(work);
    start_main(work);
    // NumRows is 0 but the grid keeps one row for the message, so the grid's row count does not
    // tell how many entries there are.
    EXPECT_EQ(state().NumRows, 0);
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(cell(0, 2), "  ファイルが見つかりません");
    EXPECT_EQ(cell(0, 1), "");
    // The sound is off: a beep stands in for the refusal clip.
    EXPECT_NE(std::find(events().begin(), events().end(), "beep"), events().end());
}

TEST_F(ListDirectoryTest, SizesAndDatesForTheFirst31RowsOfBigListings)
{
    settings("False");
    const fs::path exactly100 = drive_root('C') / "a100";
    const fs::path over100 = drive_root('C') / "a101";
    // One listing of exactly 100 files and one of 101, to pin both sides of the limit.
    make_files(exactly100, 100);
    make_files(over100, 101);
    start_main(exactly100);
    EXPECT_EQ(state().NumRows, 100);
    // At 100 files even the last row still has its date.
    EXPECT_NE(cell(99, 4), "");

    // ListDirectory takes a pattern and no directory, so the test first moves the current
    // directory and the directory list of form4. The upper-case path finds "a101" on disk.
    ASSERT_TRUE(platform::dos().change_directory("C:\\A101"));
    (void)form4->dirList.set_path("C:\\A101");
    ListDirectory("*.*");
    EXPECT_EQ(state().NumRows, 101);
    // Row 30 is the 31st row: F0030.DAT has 30 % 7 = 2 bytes.
    EXPECT_EQ(cell(30, 3), "2");
    EXPECT_NE(cell(30, 4), "");
    // From row 31 on, size and date stay blank, though the names go on to the last row.
    EXPECT_EQ(cell(31, 3), "");
    EXPECT_EQ(cell(31, 4), "");
    EXPECT_EQ(cell(100, 1), "F0100    DAT");
}

TEST_F(ListDirectoryTest, OnlyAPlainDirectoryIsShownAsDir)
{
    settings("True");
    const fs::path work = drive_root('C') / "w";
    fs::create_directories(work / "plain");
    fs::create_directories(work / ".cache");
    start_main(work);
    // Row 0 is the parent row, so the two directories start at row 1.
    EXPECT_EQ(cell(1, 1), "[.CACHE]");
    EXPECT_NE(cell(1, 3), "< DIR > ");   // a hidden directory: attribute 0x12
    EXPECT_NE(cell(1, 3), "");
    EXPECT_EQ(cell(2, 3), "< DIR > ");
}

TEST_F(ListDirectoryTest, CommentsFromAnOlderCp932File)
{
    settings("False");
    const fs::path work = drive_root('C') / "docs";
    write_file(work / "report.doc", "x");
    write_file(work / "memo.txt", "y");
    // "REPORT   DOC 月例報告" and a duplicate key whose later line is never shown.
    write_file(work / "zuvi.dat",
               "REPORT   DOC \x8c\x8e\x97\xe1\x95\xf1\x8d\x90\r\n"
               "MEMO     TXT first\r\n"
               "MEMO     TXT second\r\n"
               "short\r\n");
    start_main(work);
    EXPECT_EQ(state().CommentFile, "zuvi.dat");
    // All four lines count, including the duplicate and the one too short to hold a key.
    EXPECT_EQ(state().NumCmts, 4);
    EXPECT_EQ(cell(0, 1), "MEMO     TXT");
    EXPECT_EQ(cell(0, 2), "first");
    EXPECT_EQ(cell(1, 2), "月例報告");
    EXPECT_TRUE(state().CmtUsed[1]);
    EXPECT_TRUE(state().CmtUsed[2]);
    EXPECT_FALSE(state().CmtUsed[3]);
    EXPECT_FALSE(state().CmtUsed[4]);
}

TEST_F(ListDirectoryTest, CommentIsReadUpTo80Bytes)
{
    settings("False");
    const fs::path work = drive_root('C') / "long";
    write_file(work / "a.txt", "");
    // The key and its blank take 13 bytes, then 100 letters follow, of which the first 80 reach
    // the cell.
    write_file(work / "zuvi.dat", "A        TXT " + std::string(100, 'c') + "\r\n");
    start_main(work);
    EXPECT_EQ(cell(0, 2), std::string(80, 'c'));
}

TEST(CommentLine, LeadByteAtTheEndOfTheKeyOrTheText)
{
    struct Case {
        std::string line;   // CP932 bytes
        const char* key;
        const char* text;
    } cases[] = {
        {"ABCDEFGHIJKL\x81", "ABCDEFGHIJKL", ""},
        {"A        TXT ok\x82", "A        TXT", "ok\uF782"},
        {"A        TXT", "A        TXT", ""},
    };
    for (const auto& c : cases) {
        // The line is converted first, so both functions cut UTF-8 text. A lone lead byte after
        // the key leaves an empty text; one at the end of the text becomes a single private-use
        // character.
        const std::string line = platform::cp932_to_utf8(c.line);
        EXPECT_EQ(comment_line_key(line), c.key) << c.line;
        EXPECT_EQ(comment_line_text(line), c.text) << c.line;
    }
}

TEST_F(ListDirectoryTest, CommentLineOf13BytesEndingInALeadByteIsListed)
{
    settings("False");
    const fs::path work = drive_root('C') / "w";
    write_file(work / "a.txt", "");
    write_file(work / "zuvi.dat", "ABCDEFGHIJKL\x81\r\nA        TXT fine\r\n");
    start_main(work);
    // If the lone lead byte swallowed the CR after it, the two lines would run together and a.txt
    // would lose its comment.
    EXPECT_EQ(state().NumCmts, 2);
    EXPECT_EQ(cell(0, 2), "fine");
}

TEST_F(ListDirectoryTest, NetworkDriveWithoutOwnFileUsesTheSharedFile)
{
    map_drives({{'C', platform::kDriveFixed, ""}, {'N', platform::kDriveRemote, "nas"}});
    write_file(drive_root('N') / "x.txt", "");
    // The root of N: gets no comment file of its own, so the one in the program directory has to
    // serve.
    write_file(app_dir() / "zuviX.dat", "X        TXT shared\r\n");
    start_main(drive_root('N'));
    EXPECT_EQ(state().NetDrives, "@N");
    EXPECT_EQ(state().CommentFile, state().AppDir + "zuviX.dat");
    EXPECT_EQ(cell(0, 2), "shared");
}

TEST_F(ListDirectoryTest, NoWaitClipOnTheFirstListingThenOne)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSound = True\r\n");
    const fs::path big = drive_root('C') / "big";
    make_files(big, 120);
    start_main(big);
    EXPECT_FALSE(played("siba_f.wav"));
    EXPECT_TRUE(played("konn_f.Wav"));   // the clock says 12:00
    // The log is not cleared in between. As the clip was absent after the first listing, finding
    // it now proves that the second one played it.
    ListDirectory("*.*");
    EXPECT_TRUE(played("siba_f.wav"));
}

}  // namespace
}  // namespace zuv::testing
