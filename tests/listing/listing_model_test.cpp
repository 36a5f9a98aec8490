// The listing's model as the operations use it: marks and NumMarked, comments and
// CommentsChanged, removing rows down to the "nothing found" row, and the grid showing the
// model's rows without a copy of its own; none of it moves the grid's current cell.
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

class ListingModelTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
        const fs::path work = drive_root('C') / "work";
        fs::create_directories(work / "SUB");
        write_file(work / "A.TXT", "a");
        write_file(work / "B.TXT", "b");
        write_file(work / "zuvi.dat", "A        TXT first\r\n");
        start_main(work);
        grid().set_row(2);
        grid().set_col(1);
    }
    void expect_cursor_kept()
    {
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(grid().col(), 1);
    }
};

TEST_F(ListingModelTest, RowsKindsAndTheGridShowingThem)
{
    auto& s = listing();
    // Parent, SUB, A.TXT, B.TXT, ZUVI.DAT.
    ASSERT_EQ(s.NumRows(), 5);
    EXPECT_EQ(grid().source(), &s);
    EXPECT_EQ(s.kind(0), RowKind::Parent);
    EXPECT_EQ(s.kind(1), RowKind::Directory);
    EXPECT_EQ(s.kind(2), RowKind::File);
    EXPECT_EQ(s.FileName(2), "A.TXT");
    EXPECT_EQ(s.RowKey(2), "A        TXT");
    EXPECT_EQ(s.host_name(2), "A.TXT");
    EXPECT_EQ(s.comment_of(2), "first");
    EXPECT_EQ(cell(2, 2), "first");
    EXPECT_EQ(s.row_of("b.txt"), 3);
    EXPECT_EQ(s.row_of("NONE"), -1);
    EXPECT_EQ(s.FileName(9), "");
}

TEST_F(ListingModelTest, MarksOfFileRowsOnly)
{
    auto& s = listing();
    s.toggle_mark(1);  // a directory has no mark
    s.toggle_mark(2);
    s.set_mark(3, true);
    s.set_mark(3, true);
    EXPECT_EQ(s.NumMarked(), 2);
    EXPECT_EQ(s.marked_rows(), (std::vector<int>{2, 3}));
    EXPECT_EQ(cell(1, 0), " ");
    EXPECT_EQ(cell(2, 0), "*");
    s.toggle_mark(2);
    EXPECT_EQ(s.NumMarked(), 1);
    EXPECT_EQ(cell(2, 0), "");
    expect_cursor_kept();
}

TEST_F(ListingModelTest, CommentsAreSetThroughTheModelAndCounted)
{
    auto& s = listing();
    s.set_comment(3, "second");
    s.set_comment(2, "first");  // the same text still counts
    EXPECT_EQ(s.CommentsChanged(), 2);
    EXPECT_EQ(s.comment_of(3), "second");
    EXPECT_EQ(cell(3, 2), "second");
    s.clear_comments_changed();
    EXPECT_EQ(s.CommentsChanged(), 0);
    expect_cursor_kept();
}

TEST_F(ListingModelTest, RemovingRowsEndsInTheNothingFoundRow)
{
    auto& s = listing();
    s.set_mark(3, true);
    s.remove_row(3);
    EXPECT_EQ(s.NumRows(), 4);
    EXPECT_EQ(s.NumMarked(), 0);
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(s.FileName(3), "ZUVI.DAT");
    while (s.NumRows() > 0)
        s.remove_row(0);
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(cell(0, 2), "  ファイルが見つかりません");
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(grid().cell_picture(0, 1), "");
    // A new listing shows the rows again.
    ListDirectory("*.*");
    EXPECT_EQ(s.NumRows(), 5);
    EXPECT_EQ(cell(0, 2), "");
}

}  // namespace
}  // namespace zuv::testing
