// A window wider than its layout: the grid and its name and comment columns take the extra
// width; at the layout's width and narrower every width is the layout's. A name column the
// user widened keeps its width. A window larger than the screen's available area is fitted
// inside it.
#include "forms/window_sizing.h"
#include "listing/change_drive.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

class WindowWidening : public AppTest {};

TEST_F(WindowWidening, GridAndCommentColumnFollowAWiderWindowOnly)
{
    struct Case {
        const char* what;
        int screen_width;
        std::string command_line;
        int window_width;
        int grid_width, name_width, comment_width;
    };
    const Case cases[] = {
        {"normal layout at its width", 20000, "", 13720, 13620, 1800, 8400},
        {"normal layout, 3000 twips wider", 20000, "", 16720, 16620, 2800, 10400},
        {"normal layout, one twip wider", 20000, "", 13721, 13621, 1800, 8401},
        {"normal layout, narrower: clipped, not shrunk", 20000, "", 9000, 13620, 1800, 8400},
        {"compact layout at its width", 20000, "x", 9690, 9550, 1600, 5000},
        {"compact layout, 3000 twips wider", 20000, "x", 12690, 12550, 2600, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_main(drive_root('C'), c.screen_width, c.command_line);
        main().set_size(c.window_width, 8000);
        EXPECT_EQ(grid().width(), c.grid_width);
        EXPECT_EQ(grid().col_width(1), c.name_width);
        EXPECT_EQ(grid().col_width(2), c.comment_width);
        // The other columns and the toolbar keep their places.
        const WindowSizing layout = initial_sizing(c.screen_width, !c.command_line.empty());
        for (int col : {0, 3, 4})
            EXPECT_EQ(grid().col_width(col), layout.column_widths[col]) << col;
        EXPECT_EQ(main().control<ui::PictureBox>("Picture1").width(), 13935);
        EXPECT_EQ(main().Label11.width(), 6135);
        form1.destroy();
        form4.destroy();
    }
}

TEST_F(WindowWidening, BackToTheDesignWidthRestoresEveryWidth)
{
    start_main(drive_root('C'));
    main().set_size(18000, 9985);
    main().set_size(13720, 9985);
    EXPECT_EQ(grid().width(), 13620);
    const int widths[] = {180, 1800, 8400, 1000, 1810};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid().col_width(c), widths[c]) << c;
}

TEST_F(WindowWidening, ANameColumnTheUserWidenedKeepsItsWidth)
{
    start_main(drive_root('C'), 20000);
    EXPECT_FALSE(grid().user_set_col_width(2, 9000)) << "only the name column's border moves";
    ASSERT_TRUE(grid().user_set_col_width(1, 3000));
    EXPECT_EQ(grid().col_width(1), 3000);
    EXPECT_EQ(grid().col_width(2), 8400 - 1200);  // the comment column gave the room
    main().set_size(16720, 9985);
    EXPECT_EQ(grid().col_width(1), 3000);
    EXPECT_EQ(grid().col_width(2), 1800 + 8400 + 3000 - 3000);  // all the extra width
    main().set_size(13720, 9985);
    EXPECT_EQ(grid().col_width(1), 3000);
    EXPECT_EQ(grid().col_width(2), 7200);
    // A new listing keeps it too.
    ChangeDrive("!");
    EXPECT_EQ(grid().col_width(1), 3000);
    // The border stops before the comment column is gone.
    ASSERT_TRUE(grid().user_set_col_width(1, 20000));
    EXPECT_EQ(grid().col_width(1) + grid().col_width(2), 1800 + 8400);
    EXPECT_EQ(grid().col_width(2), ui::Grid::kNarrowestUserCol);
}

TEST_F(WindowWidening, AWindowLargerThanTheScreensAvailableAreaIsFittedInside)
{
    struct Case {
        const char* what;
        platform::ScreenArea area;
        int width, height, left, top;
    };
    // A 1920 x 1080 screen at scale factor 2: 960 x 540 pixels of 15 twips, 14400 x 8100.
    const Case cases[] = {
        {"the whole screen",
         {0, 0, 14400, 8100},
         13720 * 8100 / 9985,
         8100,
         (14400 - 13720 * 8100 / 9985) / 2,
         0},
        {"under a top panel",
         {0, 480, 14400, 7620},
         13720 * 7620 / 9985,
         7620,
         (14400 - 13720 * 7620 / 9985) / 2,
         480},
        {"a screen where it fits",
         {0, 0, 28800, 16200},
         13720,
         9985,
         (28800 - 13720) / 2,
         (16200 - 9985) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_services.screen().set_available_area(c.area);
        start_main(drive_root('C'), c.area.width);
        EXPECT_EQ(main().width(), c.width);
        EXPECT_EQ(main().height(), c.height);
        EXPECT_EQ(main().left(), c.left);
        EXPECT_EQ(main().top(), c.top);
        // The layout stays: the font and the columns but the comment column; the grid fills
        // the window's width as the layout does and takes the height that is left.
        EXPECT_EQ(grid().font().size, 12);
        EXPECT_EQ(grid().width(), c.width - 100);
        // (A window that fits keeps the design height of the grid until the first resize.)
        EXPECT_EQ(grid().height(), c.height == 9985 ? 9045 : c.height - 1100);
        EXPECT_EQ(grid().col_width(2), 8400 - (13720 - c.width));
        for (int col : {0, 1, 3, 4})
            EXPECT_EQ(grid().col_width(col), initial_sizing(20000, false).column_widths[col]);
        form1.destroy();
        form4.destroy();
    }
}

}  // namespace
}  // namespace zuv::testing
