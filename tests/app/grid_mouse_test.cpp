// The grid's mouse: the drag start over 100 twips with the one/two/many icons, sizes and
// dates completed on demand by click and double-click, the right button's empty icon.
#include <algorithm>

#include "commands_fixture.h"
#include "listing/list_directory.h"

namespace zuv::testing {
namespace {

using GridMouseTest = CommandsTest;

TEST_F(GridMouseTest, DragStartsFromAFileNameBeyond100Twips)
{
    start_in_work();
    struct Case {
        const char* name;
        int row, col;
        std::vector<int> marked;
        int dx, dy;
        int button;
        int icon;  // 0: no drag, else the Image whose drag icon the grid gets
    };
    const Case cases[] = {
        {"one file", 2, 1, {}, 60, 41, ui::kLeftButton, 1},
        {"one marked", 2, 1, {3}, 101, 0, ui::kLeftButton, 1},
        {"two marked", 2, 1, {2, 3}, 0, -101, ui::kLeftButton, 2},
        {"three marked", 2, 1, {2, 3, 4}, -80, 30, ui::kLeftButton, 3},
        {"exactly 100 twips", 2, 1, {}, 50, 50, ui::kLeftButton, 0},
        {"a directory row", 1, 1, {}, 200, 0, ui::kLeftButton, 0},
        {"the comment column", 2, 2, {}, 200, 0, ui::kLeftButton, 0},
        {"no button held", 2, 1, {}, 200, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ListDirectory("*.*");
        for (int r : c.marked) {
            go(r, 1);
            press(' ');
        }
        grid().user_click(c.row, c.col, ui::kLeftButton, 0, 1000, 1000);
        grid().user_mouse_move(c.button, 0, 1000 + c.dx, 1000 + c.dy);
        EXPECT_EQ(grid().dragging(), c.icon != 0) << c.name;
        if (c.icon) {
            EXPECT_EQ(grid().drag_icon(), main().image(c.icon).drag_icon()) << c.name;
        }
        grid().user_key_up(ui::keys::kDown, 0);  // a key release ends the drag
        EXPECT_FALSE(grid().dragging()) << c.name;
    }
    grid().user_click(2, 1, ui::kRightButton, 0, 10, 10);
    EXPECT_EQ(grid().drag_icon(), "");
}

TEST_F(GridMouseTest, SizesAndDatesOnDemand)
{
    for (int i = 0; i < 120; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%03d.DAT", i);
        write_file(work() / name, std::string(std::size_t(i % 5), 'x'));
    }
    subdirectories(false);
    start_main(work());
    ASSERT_EQ(listing().NumRows(), 120);
    ASSERT_EQ(cell(31, 3), "");
    // A click in column 4 on row 40 completes rows 40 to 70.
    grid().user_click(40, 4, ui::kLeftButton, 0, 0, 0);
    EXPECT_EQ(cell(39, 3), "");
    EXPECT_EQ(cell(40, 3), "0");
    EXPECT_EQ(cell(70, 3), "0");
    EXPECT_EQ(cell(70, 4).size(), 14u);
    EXPECT_EQ(cell(71, 3), "");
    EXPECT_EQ(grid().row(), 40);
    EXPECT_EQ(grid().col(), 3);
    // Near the end it stops at the last row.
    grid().user_click(110, 3, ui::kLeftButton, 0, 0, 0);
    EXPECT_EQ(cell(119, 3), "4");
    // A double-click in column 3 completes every row.
    grid().user_dbl_click(50, 3);
    EXPECT_EQ(cell(31, 3), "1");
    EXPECT_EQ(cell(39, 4).size(), 14u);
    EXPECT_EQ(grid().row(), 50);
    EXPECT_EQ(grid().col(), 3);
}

TEST_F(GridMouseTest, DoubleClickInTheSizeColumnOfASmallListingDoesNothing)
{
    start_in_work();
    write_file(work() / "A.TXT", "grown");
    grid().user_dbl_click(2, 3);
    EXPECT_EQ(cell(2, 3), "3");
}

}  // namespace
}  // namespace zuv::testing
