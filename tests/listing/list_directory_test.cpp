// The directory listing over real temporary drives.
#include <algorithm>

#include "launch/wildcard_dialog.h"
#include "listing/list_directory.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

// Builds directories on temporary drives and checks both sides of a listing: the row model and the
// grid cells that show it. A test writes the ini file and the files first, because start_main
// makes the first listing from what is there by then. Tests that need a second listing call
// ListDirectory afterwards in the same session.
class ListDirectoryTest : public AppTest {
protected:
    // Zero-padded numbers make name order equal number order, so row i shows file i when nothing
    // else is listed. Sizes run from 0 to 6 bytes and repeat: file 30 has 30 % 7 = 2 bytes.
    void make_files(const fs::path& dir, int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "F%04d.DAT", i);
            write_file(dir / name, std::string(i % 7, 'x'));
        }
    }
    // Replaces the whole ini file, so a test that needs another entry writes the file itself.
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

    EXPECT_EQ(listing().NumRows(), 5);
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_EQ(cell(0, 1), "[親 ﾃﾞｨﾚｸﾄﾘ]");
    EXPECT_EQ(cell(0, 0), " ");
    EXPECT_EQ(cell(0, 3), "< DIR > ");
    EXPECT_EQ(cell(0, 4), "");
    EXPECT_EQ(cell(1, 1), "[DOCS]");
    EXPECT_EQ(cell(2, 1), "[SRC]");
    EXPECT_EQ(cell(2, 3), "< DIR > ");
    // The name cell holds nine columns for the base name and three for the extension: README is
    // padded with six blanks, and the EXE of RUN.EXE starts in column ten.
    EXPECT_EQ(cell(3, 1), "README      ");
    EXPECT_EQ(cell(3, 0), "");
    EXPECT_EQ(cell(3, 3), "5");
    EXPECT_EQ(cell(3, 4).size(), 14u);
    EXPECT_EQ(cell(4, 1), "RUN      EXE");
    // Pictures 0, 1 and 3 belong here to the parent row, a file without an extension and an EXE.
    EXPECT_EQ(grid().cell_picture(0, 1), main().Picture2[0].picture());
    EXPECT_EQ(grid().cell_picture(3, 1), main().Picture2[1].picture());
    EXPECT_EQ(grid().cell_picture(4, 1), main().Picture2[3].picture());
    EXPECT_EQ(listing().FileName(0), "..");
    EXPECT_EQ(listing().FileName(3), "README");
    EXPECT_EQ(listing().RowKey(4), "RUN      EXE");
    EXPECT_EQ(main().Label11.caption(), "C:\\work\\*.*");  // the directory as it is spelt on disk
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
    // The parent row goes together with sub, although work is not a drive root.
    EXPECT_EQ(listing().NumRows(), 1);
    EXPECT_EQ(cell(0, 1), "ONE      TXT");
}

TEST_F(ListDirectoryTest, EmptyDirectoryShowsTheNotFoundRow)
{
    settings("False");
    const fs::path work = drive_root('C') / "empty";
    fs::create_directories(work);
    start_main(work);
    // The model is empty, but the grid keeps one row to carry the message, so the two counts
    // differ here.
    EXPECT_EQ(listing().NumRows(), 0);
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
    make_files(exactly100, 100);
    make_files(over100, 101);
    start_main(exactly100);
    EXPECT_EQ(listing().NumRows(), 100);
    // One hundred files still get their dates down to the last row; the 101st passes the limit.
    EXPECT_NE(cell(99, 4), "");

    ASSERT_TRUE(platform::dos().change_directory("C:\\A101"));
    (void)form4->dirList.set_path("C:\\A101");
    ListDirectory("*.*");
    EXPECT_EQ(listing().NumRows(), 101);
    EXPECT_EQ(cell(30, 3), "2");
    EXPECT_NE(cell(30, 4), "");
    // File 31 has 31 % 7 = 3 bytes, so an empty cell means that the size was not filled in, not
    // that the file is empty.
    EXPECT_EQ(cell(31, 3), "");
    EXPECT_EQ(cell(31, 4), "");
    EXPECT_EQ(cell(100, 1), "F0100    DAT");
}

TEST_F(ListDirectoryTest, HiddenDirectoriesAreShownAsDirectoriesHiddenFilesNot)
{
    settings("True");
    const fs::path work = drive_root('C') / "w";
    fs::create_directories(work / "plain");
    fs::create_directories(work / ".cache");  // hidden: attribute 0x12
    fs::create_directories(work / ".git");
    write_file(work / ".profile", "x");  // a hidden file is left out
    write_file(work / "file", "xyz");
    start_main(work);
    struct Row {
        std::string caption;
        std::string size;
        int picture;
    };
    // The dot sorts before letters, which puts both hidden directories ahead of PLAIN.
    const std::vector<Row> rows = {
        {"[親 ﾃﾞｨﾚｸﾄﾘ]", "< DIR > ", 0}, {"[.cache]", "< DIR > ", 0},  // long names, as they are spelled on disk
        {"[.git]", "< DIR > ", 0},       {"[PLAIN]", "< DIR > ", 0},  {"FILE        ", "3", 1},
    };
    ASSERT_EQ(listing().NumRows(), int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].caption);
        const int row = int(r);
        EXPECT_EQ(cell(row, 1), rows[r].caption);
        EXPECT_EQ(cell(row, 3), rows[r].size);
        EXPECT_EQ(grid().cell_picture(row, 1), main().Picture2[rows[r].picture].picture());
    }
}

TEST_F(ListDirectoryTest, NoWaitClipOnTheFirstListingThenOne)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSound = True\r\n");
    const fs::path big = drive_root('C') / "big";
    make_files(big, 120);
    start_main(big);
    // The same 120 files are listed twice, so the clip is missing because this is the first
    // listing, not because of its size.
    EXPECT_FALSE(played("siba_f.wav"));
    EXPECT_TRUE(played("konn_f.Wav"));  // the clock says 12:00
    ListDirectory("*.*");
    EXPECT_TRUE(played("siba_f.wav"));
}

}  // namespace
}  // namespace zuv::testing
