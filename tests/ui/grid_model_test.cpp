// The grid model: size, whole-selection fills, pictures, row removal, the cell under a
// point, and the return to the design state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/ui/grid_fixture.h"

namespace zuv::ui {
namespace {

using grid_testing::fill_numbered;
using grid_testing::GridForm;
using grid_testing::numbered;

TEST(GridModel, StartsWithTheStoredShape)
{
    GridForm f;
    // The fixture's table gives no row or column counts, so these numbers are what the grid starts
    // with by itself. Other tests here rely on them, for example in their loops over five columns.
    EXPECT_EQ(f.Grid1.rows(), 200);
    EXPECT_EQ(f.Grid1.cols(), 5);
    EXPECT_EQ(f.Grid1.row(), 0);
    EXPECT_EQ(f.Grid1.col(), 0);
    EXPECT_EQ(f.Grid1.text(), "");
}

TEST(GridModel, ResizingKeepsRowsThatStayAndAddsEmptyOnes)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(6);
    // Filling moves the current cell along and leaves it at 5,4, the last cell. The cut to three
    // rows therefore drops the current row, which has to come back to row 2.
    fill_numbered(g);
    g.set_rows(3);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.row(), 2) << "the current row follows the last row";
    EXPECT_EQ(g.cell_text(2, 4), numbered(2, 4));
    EXPECT_EQ(g.cell_text(3, 0), "") << "outside the grid";
    // Growing again must not uncover the text that rows 3 to 5 held before the cut.
    g.set_rows(6);
    EXPECT_EQ(g.cell_text(2, 4), numbered(2, 4));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.cell_text(4, c), "") << "a dropped row comes back empty";

    // Writing the very last cell of a large grid shows that the new rows really take text, while
    // the check on 2,4 shows that growing kept the old ones.
    g.set_rows(100000);
    g.set_row(99999);
    g.set_col(4);
    g.set_text("last");
    EXPECT_EQ(g.cell_text(99999, 4), "last");
    EXPECT_EQ(g.cell_text(2, 4), numbered(2, 4));
}

// The listing blanks columns 2 to 4 in one step, then column 0, and returns to
// current-cell mode.
struct FillCase {
    const char* what;
    // Two opposite corners of the selection, in either order.
    int row0, col0, row1, col1;
    friend void PrintTo(const FillCase& f, std::ostream* os) { *os << f.what; }
};

class GridFill_ : public ::testing::TestWithParam<FillCase> {};

TEST_P(GridFill_, WholeSelectionWritesEveryCellOfItAndNothingElse)
{
    const FillCase& fc = GetParam();
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(8);
    fill_numbered(g);
    // Cell 5,1 lies outside all four selections. The later write of "one" can therefore reach it
    // only if the grid is really back in current-cell mode.
    g.set_row(5);
    g.set_col(1);
    g.select(fc.row0, fc.col0, fc.row1, fc.col1);
    g.set_fill_style(GridFill::WholeSelection);
    g.set_text("");
    g.set_fill_style(GridFill::CurrentCell);

    // Puts the corners in order for the expected result: 6,4 to 2,3 means rows 2 to 6 and columns
    // 3 to 4.
    int r0 = std::min(fc.row0, fc.row1), r1 = std::max(fc.row0, fc.row1);
    int c0 = std::min(fc.col0, fc.col1), c1 = std::max(fc.col0, fc.col1);
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            // Both ends belong to the selection, so a selection from 3,2 to 3,2 is one cell and
            // not an empty one.
            bool inside = r >= r0 && r <= r1 && c >= c0 && c <= c1;
            EXPECT_EQ(g.cell_text(r, c), inside ? "" : numbered(r, c)) << "row " << r << " col " << c;
        }

    const std::string above = g.cell_text(4, 1);
    g.set_text("one");
    EXPECT_EQ(g.cell_text(5, 1), "one") << "back in current-cell mode only the current cell";
    EXPECT_EQ(g.cell_text(4, 1), above);
}

INSTANTIATE_TEST_SUITE_P(Selections, GridFill_,
                         ::testing::Values(FillCase{"columns 2 to 4 of every row", 0, 2, 7, 4},
                                           FillCase{"column 0 of every row", 0, 0, 7, 0},
                                           FillCase{"corners given end first", 6, 4, 2, 3},
                                           FillCase{"one cell", 3, 2, 3, 2}),
                         [](const auto& info) {
                             // GoogleTest refuses spaces in a test name, so each character that is
                             // not a letter or digit becomes an underscore: "one cell" turns into
                             // "one_cell". The cast to unsigned char is needed because isalnum is
                             // undefined for negative values other than EOF.
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(GridModel, CurrentCellModeIgnoresTheSelection)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(4);
    fill_numbered(g);
    // All 20 cells are selected and the fill style is left at its initial value, so a write that
    // followed the selection would change the other 19 as well.
    g.select(0, 0, 3, 4);
    g.set_row(2);
    g.set_col(3);
    g.set_text("x");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g.cell_text(r, c), r == 2 && c == 3 ? "x" : numbered(r, c));
}

TEST(GridModel, DirectCellWritesTouchOneCellAndLeaveTheCurrentCellAndSelection)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(4);
    fill_numbered(g);
    g.select(0, 0, 3, 4);
    // Whole-selection mode with everything selected is the hardest setting for a direct write: if
    // it followed the fill mode, all 20 cells would change.
    g.set_fill_style(GridFill::WholeSelection);
    g.set_row(1);
    g.set_col(2);
    g.set_cell_text(3, 4, "x");
    g.set_cell_picture(2, 1, "p.png");
    // Row 4 and column 5 are each one past the end. Such writes are dropped; they neither grow the
    // grid nor land in a neighbouring cell.
    g.set_cell_text(4, 0, "outside");
    g.set_cell_picture(0, 5, "outside.png");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(g.cell_text(r, c), r == 3 && c == 4 ? "x" : numbered(r, c));
            EXPECT_EQ(g.cell_picture(r, c), r == 2 && c == 1 ? "p.png" : "");
        }
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.sel_end_row(), 3);
    EXPECT_EQ(g.sel_end_col(), 4);
}

TEST(GridModel, PicturesComeFromTheHolderAndFollowTheFillMode)
{
    GridForm f;
    Grid& g = f.Grid1;
    Control& holder = f.control<PictureBox>("Picture2", 0);
    g.set_rows(4);
    g.set_row(1);
    g.set_col(1);
    // This overload takes the picture from another control, here the "cell0.png" that the
    // fixture's table gives Picture2 with index 0.
    g.set_cell_picture(holder);
    EXPECT_EQ(g.cell_picture(1, 1), "cell0.png");
    EXPECT_EQ(g.cell_picture(), "cell0.png");
    EXPECT_EQ(g.cell_picture(0, 1), "");

    // Column 1 is selected in all four rows, so this one write also replaces the picture set in
    // row 1.
    g.select(0, 1, 3, 1);
    g.set_fill_style(GridFill::WholeSelection);
    g.set_cell_picture("other.png");
    g.set_fill_style(GridFill::CurrentCell);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g.cell_picture(r, 1), "other.png");

    // The column is still 1 from above. Clearing follows the fill mode as well, and since
    // current-cell mode is back, row 3 keeps its picture.
    g.set_row(2);
    g.clear_cell_picture();
    EXPECT_EQ(g.cell_picture(2, 1), "");
    EXPECT_EQ(g.cell_picture(3, 1), "other.png");
    EXPECT_EQ(g.cell_text(2, 1), "") << "a picture does not touch the text";
}

TEST(GridModel, RemovingARowMovesTheRowsBelowUp)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(5);
    fill_numbered(g);
    g.set_row(3);
    g.set_col(1);
    g.set_cell_picture("pic3.png");

    // The former rows 3 and 4 become rows 2 and 3, with text and picture together.
    g.remove_item(2);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cell_text(1, 0), numbered(1, 0));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.cell_text(2, c), numbered(3, c));
    EXPECT_EQ(g.cell_picture(2, 1), "pic3.png") << "the picture moves with its row";
    EXPECT_EQ(g.cell_text(3, 4), numbered(4, 4));

    g.remove_item(3);
    EXPECT_EQ(g.rows(), 3);
    // The previous call left three rows, so index 3 is now one past the end and the call does
    // nothing.
    g.remove_item(3);
    g.remove_item(-1);
    EXPECT_EQ(g.rows(), 3) << "rows outside the grid are not removed";

    g.set_row(2);
    g.remove_item(2);
    EXPECT_EQ(g.row(), 1) << "removing the current last row moves the current cell up";
    // Two rows remain, and both removals take the first. An empty grid still answers: reading
    // gives empty text and writing is dropped, although there is no current cell to use.
    g.remove_item(0);
    g.remove_item(0);
    EXPECT_EQ(g.rows(), 0);
    EXPECT_EQ(g.text(), "");
    g.set_text("nowhere");
    EXPECT_EQ(g.cell_text(0, 0), "");
}

// Removed rows leave their storage for reuse; later size changes must keep the rows that
// are left in their order and bring no removed text back.
TEST(GridModel, RowsLeftAfterRemovalsKeepTheirOrderThroughLaterChanges)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_rows(6);
    fill_numbered(g);
    g.remove_item(0);
    // The first removal has already shifted the rows, so index 2 now names the former row 3 and
    // the rows 1, 2, 4 and 5 are left.
    g.remove_item(2);  // the former row 3
    ASSERT_EQ(g.rows(), 4);
    const int left[] = {1, 2, 4, 5};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g.cell_text(r, 1), numbered(left[r], 1)) << r;

    // The three added rows may reuse the storage of the removed ones, so they are checked for
    // leftover text.
    g.set_rows(7);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g.cell_text(r, 1), numbered(left[r], 1)) << r;
    for (int r = 4; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g.cell_text(r, c), "") << "new row " << r;

    // Takes out the former row 2, so the former rows 1 and 4 now come first. Adding a column must
    // keep each text with its row and column while the rows are wider.
    g.remove_item(1);
    g.set_cols(6);
    EXPECT_EQ(g.cell_text(0, 4), numbered(1, 4));
    EXPECT_EQ(g.cell_text(1, 4), numbered(4, 4));
    EXPECT_EQ(g.cell_text(1, 5), "");
    // Shrinking to two rows drops the former row 5; growing by one must give an empty row and not
    // that one again.
    g.set_rows(2);
    g.set_rows(3);
    EXPECT_EQ(g.cell_text(1, 0), numbered(4, 0));
    EXPECT_EQ(g.cell_text(2, 0), "");
}

TEST(GridModel, CellUnderAPointFollowsColumnWidthsRowHeightAndScrolling)
{
    GridForm f;
    Grid& g = f.Grid1;
    // The columns start at 0, 180, 1980, 10380 and 11380, and the last one ends at 13190.
    const int widths[] = {180, 1800, 8400, 1000, 1810};
    for (int c = 0; c < 5; ++c)
        g.set_col_width(c, widths[c]);
    ASSERT_EQ(g.row_height(), 300) << "12 points: 240 twips of font and 60 of padding";
    ASSERT_EQ(g.page_rows(), 10);

    struct Case {
        int x, y, row, col;
        bool inside;
    };
    // A cell owns its left and top edge but not its right and bottom one: x 179 is column 0 and
    // 180 is column 1, y 299 is row 0 and 300 is row 1. So 13189 is the last x inside, and 200 *
    // 300 is the first y below the last row.
    const Case cases[] = {
        {0, 0, 0, 0, true},      {179, 299, 0, 0, true}, {180, 300, 1, 1, true},
        {1979, 0, 0, 1, true},   {1980, 0, 0, 2, true},  {13189, 2999, 9, 4, true},
        {13190, 0, 0, 0, false}, {-1, 0, 0, 0, false},   {0, 200 * 300, 0, 0, false},
    };
    for (const Case& c : cases) {
        int row = -1, col = -1;
        EXPECT_EQ(g.cell_at(c.x, c.y, row, col), c.inside) << c.x << "," << c.y;
        if (c.inside) {
            EXPECT_EQ(row, c.row) << c.x << "," << c.y;
            EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        }
    }

    g.set_top_row(50);
    int row = -1, col = -1;
    // With top row 50, y 650 / 300 gives 2 and so row 52, while x 200 lies between 180 and 1980
    // and so in column 1.
    ASSERT_TRUE(g.cell_at(200, 650, row, col));
    EXPECT_EQ(row, 52);
    EXPECT_EQ(col, 1);

    // A top row too far down is held at 200 - 10 = 190, so the last page stays full.
    g.set_top_row(1000);
    EXPECT_EQ(g.top_row(), 190) << "the last page ends at the last row";
}

TEST(GridModel, ColumnSettingsAreKeptPerColumn)
{
    GridForm f;
    Grid& g = f.Grid1;
    g.set_col_alignment(3, Alignment::Right);
    g.set_col_alignment(4, Alignment::Right);
    g.set_col_width(2, 8400);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.col_alignment(c), c >= 3 ? Alignment::Right : Alignment::Left) << c;
    EXPECT_EQ(g.col_width(2), 8400);
    EXPECT_EQ(g.col_width(1), Grid::kInitialColWidth);
}

TEST(GridModel, AnUnloadedFormLoadsWithTheStoredGridAgain)
{
    GridForm f;
    Grid& g = f.Grid1;
    f.load();
    g.set_rows(3);
    g.set_col_width(2, 8400);
    g.set_text("left over");
    // The reference g is used across unload and load, so the grid has to be the same object
    // afterwards, with its contents put back and not a new control in its place.
    f.unload();
    f.load();
    EXPECT_EQ(g.rows(), 200);
    EXPECT_EQ(g.col_width(2), Grid::kInitialColWidth);
    EXPECT_EQ(g.cell_text(0, 0), "");
}

}  // namespace
}  // namespace zuv::ui
