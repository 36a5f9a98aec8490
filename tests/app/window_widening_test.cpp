// A window wider than its layout: the grid and its comment column take the extra width;
// at the layout's width and narrower every width is the layout's.
#include "forms/window_sizing.h"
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
        int grid_width, comment_width;
    };
    const Case cases[] = {
        {"normal layout at its width", 13290, "", 13720, 13620, 8400},
        {"normal layout, 2000 twips wider", 13290, "", 15720, 15620, 10400},
        {"normal layout, one twip wider", 13290, "", 13721, 13621, 8401},
        {"normal layout, narrower: clipped, not shrunk", 13290, "", 9000, 13620, 8400},
        {"compact layout at its width", 20000, "x", 9690, 9550, 5600},
        {"compact layout, 3000 twips wider", 20000, "x", 12690, 12550, 8600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_main(drive_root('C'), c.screen_width, c.command_line);
        main().set_size(c.window_width, 8000);
        EXPECT_EQ(grid().width(), c.grid_width);
        EXPECT_EQ(grid().col_width(2), c.comment_width);
        // The other columns and the toolbar keep their places.
        const WindowSizing layout = initial_sizing(c.screen_width, !c.command_line.empty());
        for (int col : {0, 1, 3, 4})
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

}  // namespace
}  // namespace zuv::testing
