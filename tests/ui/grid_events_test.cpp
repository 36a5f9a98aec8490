// The grid's user input: a click makes its cell current before mouse down runs, the
// navigation keys move the current cell before key release runs, key press may replace
// the code, and double-click relates to the cell clicked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/grid_fixture.h"

namespace zuv::ui {
namespace {

using grid_testing::GridForm;

// Records every event with the current cell as the handler sees it.
struct Recorder {
    // The handlers capture this, so the recorder has to stay at its address and outlive the events
    // a test sends. It also takes over these five handlers of the grid; a test that sets one
    // afterwards loses that event from the log.
    explicit Recorder(Grid& g) : grid(g)
    {
        g.on_mouse_down = [this](int b, int s, int x, int y) { add("down", b, s, x, y); };
        g.on_mouse_move = [this](int b, int s, int x, int y) { add("move", b, s, x, y); };
        // The code arrives by reference, but the recorder leaves it as it is, so recording does
        // not change what the keystroke does.
        g.on_key_press = [this](int& k) { add("press", k, 0, 0, 0); };
        g.on_key_up = [this](int k, int s) { add("up", k, s, 0, 0); };
        g.on_dbl_click = [this] { add("dbl", 0, 0, 0, 0); };
    }
    // Reads the current cell from the grid at the moment the handler runs, so the part after "@"
    // shows whether the cell moved before or after the event. With 7,3 current, add("down", 1, 0,
    // 1500, 620) logs "down 1 0 1500 620 @7,3"; a move made too late would show the old cell
    // there.
    void add(const char* what, int a, int b, int x, int y)
    {
        log.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                      std::to_string(x) + " " + std::to_string(y) + " @" + std::to_string(grid.row()) + "," +
                      std::to_string(grid.col()));
    }
    Grid& grid;
    std::vector<std::string> log;
};

TEST(GridEvents, AClickMakesTheCellCurrentBeforeMouseDown)
{
    GridForm f;
    Grid& g = f.Grid1;
    Recorder rec(g);
    g.user_click(7, 3, kLeftButton, 0, 1500, 620);
    // The second click differs in cell, button, shift state and point, so arguments that were
    // mixed up or left over from the first click would show in the log.
    g.user_click(2, 1, kRightButton, kShiftMask, 400, 100);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down 1 0 1500 620 @7,3", "down 2 1 400 100 @2,1"}));
    EXPECT_EQ(g.sel_start_row(), 2);
    EXPECT_EQ(g.sel_end_col(), 1) << "the click also makes the selection that cell";
}

TEST(GridEvents, AMouseDownAtAPointFindsTheCellFirst)
{
    GridForm f;
    Grid& g = f.Grid1;
    // With equal widths of 1000 the five columns cover x from 0 to 4999, so 2500 falls in column 2
    // and 6000 in none.
    for (int c = 0; c < 5; ++c)
        g.set_col_width(c, 1000);
    Recorder rec(g);
    // Scrolling makes the row depend on the top row as well as on y: 950 / 300 gives 3, and 20 + 3
    // gives row 23.
    g.set_top_row(20);
    g.user_mouse_down(kLeftButton, 0, 2500, 950);  // column 2, third row on screen
    // The event still runs when no cell is hit, and the handler sees the cell left current by the
    // press before it.
    g.user_mouse_down(kLeftButton, 0, 6000, 100);  // right of every column: no cell
    g.user_mouse_move(kLeftButton, 0, 2600, 960);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down 1 0 2500 950 @23,2", "down 1 0 6000 100 @23,2",
                                                 "move 1 0 2600 960 @23,2"}));
}

TEST(GridEvents, ADoubleClickRelatesToTheCellClicked)
{
    GridForm f;
    Grid& g = f.Grid1;
    Recorder rec(g);
    g.user_dbl_click(4, 2);
    // The event runs here too, so a handler that reads the current cell gets 4,2 from the first
    // double-click.
    g.user_dbl_click(-1, -1);  // outside the cells: the current cell stays
    EXPECT_EQ(rec.log, (std::vector<std::string>{"dbl 0 0 0 0 @4,2", "dbl 0 0 0 0 @4,2"}));
}

// The grid is 10 rows high (3000 twips at 300 a row) and has 200 rows of 5 columns.
struct KeyCase {
    const char* what;
    int key, shift, row, col;  // key and the cell it starts from
    int want_row, want_col;    // the current cell when key release runs
    // GoogleTest finds this friend through the argument's type and prints the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.what; }
};

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, NavigationMovesTheCellBeforeKeyRelease)
{
    const KeyCase& kc = GetParam();
    GridForm f;
    Grid& g = f.Grid1;
    g.set_row(kc.row);
    g.set_col(kc.col);
    // Created after the starting cell is set, so the log holds just what the keystroke causes.
    Recorder rec(g);
    g.user_keystroke(kc.key, kc.shift);
    std::string want = "up " + std::to_string(kc.key) + " " + std::to_string(kc.shift) + " 0 0 @" +
                       std::to_string(kc.want_row) + "," + std::to_string(kc.want_col);
    // Comparing the whole log also proves that a keystroke given without a character runs no key
    // press.
    EXPECT_EQ(rec.log, std::vector<std::string>{want});
    // The rows on screen run from top_row() up to, but not including, top_row() + page_rows(),
    // which is why one check is GE and the other LT.
    EXPECT_GE(g.row(), g.top_row()) << "the current row is on screen";
    EXPECT_LT(g.row(), g.top_row() + g.page_rows()) << "the current row is on screen";
}

// A page is 10 rows and moves stop at the edges: PageDown goes from 3 to 13, but from 195 the sum
// 205 is held at 199; PageUp goes from 25 to 15, but from 4 the result -6 is held at 0. The case
// names go to GoogleTest unchanged, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeys,
                         ::testing::Values(KeyCase{"Down", keys::kDown, 0, 5, 1, 6, 1},
                                           KeyCase{"Up", keys::kUp, 0, 5, 1, 4, 1},
                                           KeyCase{"UpAtTheTop", keys::kUp, 0, 0, 1, 0, 1},
                                           KeyCase{"DownAtTheEnd", keys::kDown, 0, 199, 2, 199, 2},
                                           KeyCase{"Left", keys::kLeft, 0, 5, 1, 5, 0},
                                           KeyCase{"LeftAtColumn0", keys::kLeft, 0, 5, 0, 5, 0},
                                           KeyCase{"Right", keys::kRight, 0, 5, 3, 5, 4},
                                           KeyCase{"RightAtTheLastColumn", keys::kRight, 0, 5, 4, 5, 4},
                                           KeyCase{"PageDown", keys::kPageDown, 0, 3, 1, 13, 1},
                                           KeyCase{"PageDownNearTheEnd", keys::kPageDown, 0, 195, 1, 199, 1},
                                           KeyCase{"PageUp", keys::kPageUp, 0, 25, 0, 15, 0},
                                           KeyCase{"PageUpNearTheTop", keys::kPageUp, kShiftMask, 4, 2, 0, 2},
                                           KeyCase{"Home", keys::kHome, 0, 50, 3, 50, 0},
                                           KeyCase{"ShiftHome", keys::kHome, kShiftMask, 50, 3, 50, 0},
                                           KeyCase{"End", keys::kEnd, 0, 50, 1, 50, 4},
                                           KeyCase{"CtrlHome", keys::kHome, Grid::kCtrlMask, 50, 3, 0, 0},
                                           KeyCase{"CtrlEnd", keys::kEnd, Grid::kCtrlMask, 50, 1, 199, 4},
                                           KeyCase{"DeleteStays", keys::kDelete, 0, 50, 1, 50, 1},
                                           KeyCase{"BackspaceStays", keys::kBack, 0, 50, 1, 50, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(GridEvents, KeyPressMayReplaceTheCode)
{
    GridForm f;
    Grid& g = f.Grid1;
    std::vector<int> seen;
    // The code is noted before it is changed, so seen holds 'c' although the call returns 'C'. The
    // difference 'a' - 'A' is 32, which takes 99 to 67; Return lies outside 'a' to 'z' and comes
    // back as it was.
    g.on_key_press = [&](int& k) {
        seen.push_back(k);
        if (k >= 'a' && k <= 'z')
            k -= 'a' - 'A';
    };
    EXPECT_EQ(g.user_key_press('c'), 'C');
    EXPECT_EQ(g.user_key_press(keys::kReturn), keys::kReturn);
    EXPECT_EQ(seen, (std::vector<int>{'c', keys::kReturn}));
}

TEST(GridEvents, AKeystrokeRunsPressBetweenDownAndRelease)
{
    GridForm f;
    Grid& g = f.Grid1;
    Recorder rec(g);
    // The third argument is the character typed, and giving it makes key press run ahead of key
    // release. The Down keystroke that follows has none, so it logs a release alone, already at
    // row 1.
    g.user_keystroke(keys::kSpace, 0, ' ');
    g.user_keystroke(keys::kDown, 0);
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"press 32 0 0 0 @0,0", "up 32 0 0 0 @0,0", "up 40 0 0 0 @1,0"}));
}

TEST(GridEvents, ProgramMovesScrollTheCurrentRowIntoView)
{
    GridForm f;
    Grid& g = f.Grid1;
    // The grid scrolls just far enough: row 150 becomes the last of 10 rows on screen, so the top
    // row is 150 - 10 + 1 = 141. A row above the screen, like row 3 next, becomes the top row
    // instead.
    g.set_row(150);
    EXPECT_EQ(g.top_row(), 141);
    g.set_row(3);
    EXPECT_EQ(g.top_row(), 3);
    // With top row 3 the screen shows rows 3 to 12, so row 8 needs no scrolling.
    g.set_row(8);
    EXPECT_EQ(g.top_row(), 3) << "a row already on screen does not scroll";
}

}  // namespace
}  // namespace zuv::ui
