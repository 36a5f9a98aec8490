// The grid's view: a grid of 100,000 rows draws its first screen and jumps to its end,
// cells show their text (dark blue, aligned per column) and picture, the current cell is
// highlighted, a number too wide for its cell is not cut and other texts are cut after a
// whole character, and mouse and keys reach the model in the order the handlers rely on.
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <string>
#include <vector>

#include "tests/ui_qt/qt_fixture.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/qt/cell_text.h"
#include "ui/qt/font_map.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/twips.h"

namespace zuv::ui::qt {
namespace {

using testing::click_at;
using testing::QtTest;
using testing::send_key;

// The grid is 13200 by 4500 twips, 880 by 300 pixels. At 20 pixels a row that makes 15 whole rows,
// the page size the tests count on.
const ControlSpec kGridTable[] = {
    {.name = "Grid1",
     .kind = ControlKind::Grid,
     .left = 0,
     .top = 0,
     .width = 13200,
     .height = 4500,
     .font = {"ＭＳ 明朝", 12, false}},
};

// Column widths of the normal layout, in twips and in pixels at 15 twips a pixel.
constexpr int kWidths[] = {180, 1800, 8400, 1000, 1810};
// Each left edge is the sum of the widths before it, divided by 15 and rounded: for column 4, 180
// + 1800 + 8400 + 1000 = 11380 twips, or 758.67, so 759. A change to kWidths has to be carried
// over by hand.
constexpr int kLeftPx[] = {0, 12, 132, 692, 759};
constexpr int kRowPx = 20;  // 12 points: 300 twips

// A form with nothing but the grid, a little larger than it on both sides, its columns laid out as
// above. Column 3 is right-aligned; the tests of numbers rely on that.
struct GridForm : Form {
    GridForm() : Form("Form1", kGridTable)
    {
        set_bounds(0, 0, 13500, 5000);
        for (int c = 0; c < 5; ++c)
            Grid1.set_col_width(c, kWidths[c]);
        Grid1.set_col_alignment(3, Alignment::Right);
    }
    Grid& Grid1 = control<Grid>("Grid1");
};

// Takes any dark colour with blue below 160 as text. The current cell's highlight, 0,0,128, passes
// as well, so the tests move the current cell out of the rectangle before they count.
bool is_text(QColor c) { return c.red() < 120 && c.green() < 120 && c.blue() < 160; }

// Pixels of text colour inside a rectangle of the image.
int text_pixels(const QImage& img, QRect r)
{
    int n = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, hence the comparisons
    // with <=.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (is_text(img.pixelColor(x, y)))
                ++n;
    return n;
}

// The rectangle of a cell on screen. The row is counted from the top visible one, not from the
// model's first: row 3, column 2 begins at 132,60 and is 560 by 20 pixels.
QRect cell_px(int screen_row, int col)
{
    // The last column has no neighbour to give its right edge; its 1810 twips are 120.67 pixels,
    // rounded to 121.
    int right = col == 4 ? kLeftPx[4] + 121 : kLeftPx[col + 1];
    return QRect(kLeftPx[col], screen_row * kRowPx, right - kLeftPx[col], kRowPx);
}

// Leaves the form unshown after SetUp: a test fills the grid first and then calls show() itself,
// which also sets the view pointer.
class GridViewTest : public QtTest {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96); }
    void show()
    {
        form.show();
        // qobject_cast gives null for a widget of another class. The assertion after it leaves
        // only this function, so the callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        view = qobject_cast<GridView*>(ui.window(form)->widget_of(form.Grid1));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { form.unload(); }
    // Grabs the viewport alone, without scroll bars or frame, so that cell_px fits the image
    // directly.
    QImage shot() { return view->viewport()->grab().toImage(); }

    GridForm form;
    Grid& grid = form.Grid1;
    GridView* view = nullptr;
};

TEST_F(GridViewTest, AHundredThousandRowsDrawTheirFirstScreenAndJumpToTheEnd)
{
    grid.set_rows(100000);
    for (int r = 0; r < grid.rows(); ++r) {
        grid.set_row(r);
        grid.set_col(1);
        grid.set_text("FILE" + std::to_string(r));
        grid.set_col(2);
        grid.set_text("コメント");
    }
    // The filling ends on the last row. The current cell goes back to the first one, clear of the
    // columns whose text is counted below.
    grid.set_row(0);
    grid.set_col(0);
    ASSERT_NO_FATAL_FAILURE(show());
    const int page = grid.page_rows();
    ASSERT_EQ(page, 15);

    QScrollBar* bar = view->verticalScrollBar();
    // The bar's value is the top row, so it ends at 100000 - 15 = 99985, where the last row stands
    // at the bottom of the screen.
    EXPECT_EQ(bar->maximum(), 100000 - page);
    EXPECT_EQ(bar->pageStep(), page);
    // The child widgets are counted while half a million cells exist, so fewer than ten of them
    // means that the view paints its cells itself.
    EXPECT_LT(view->findChildren<QWidget*>().size(), 10) << "no widget per cell";

    QImage img = shot();
    EXPECT_GT(text_pixels(img, cell_px(0, 1).adjusted(0, 0, 0, -1)), 20) << "row 0 shows its name";
    EXPECT_GT(text_pixels(img, cell_px(14, 2)), 20) << "the last row on screen shows its comment";

    // Control and End go to the last cell of all, 99999,4, and scroll just far enough to show it
    // as the bottom row.
    send_key(view, Qt::Key_End, {}, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 99999);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(grid.top_row(), 100000 - page);
    // The model's top row is right at once, but the bar may catch up only when events are handled,
    // hence the wait.
    EXPECT_TRUE(testing::wait_for([&] { return bar->value() == 100000 - page; })) << "the bar follows";
    img = shot();
    // Sampled one pixel in from the left edge of an empty cell, so the highlight is seen and not a
    // letter.
    QRect last = cell_px(page - 1, 4);
    EXPECT_EQ(img.pixelColor(last.left() + 1, last.center().y()), QColor(0, 0, 128))
        << "the current cell at the end is highlighted";
    EXPECT_GT(text_pixels(img, cell_px(page - 1, 1)), 20) << "row 99999 shows its name";

    // The other direction: the first half moved the model and the bar followed, here the bar moves
    // and the model follows.
    bar->setValue(500);
    EXPECT_EQ(grid.top_row(), 500) << "the scroll bar scrolls the model";
}

TEST_F(GridViewTest, CellsShowTheirPictureTextAndAlignment)
{
    grid.set_rows(3);
    grid.set_row(1);
    grid.set_col(1);
    grid.set_cell_picture("cell_folder.png");
    grid.set_text("README");
    grid.set_col(3);
    grid.set_text("12");
    // Parks the current cell on an empty one, so its dark highlight is not counted as text in row
    // 1.
    grid.set_row(2);
    grid.set_col(0);
    ASSERT_NO_FATAL_FAILURE(show());
    QImage img = shot();

    QRect name = cell_px(1, 1);
    // The picture is looked for in the cell's first 24 pixels, and the name is counted from there
    // on.
    EXPECT_TRUE(
        testing::shows_picture(img, QRect(name.left(), name.top(), 24, name.height()), "cell_folder.png"))
        << "the picture at the cell's left";
    EXPECT_GT(text_pixels(img, name.adjusted(24, 0, 0, 0)), 10) << "text right of the picture";

    QRect size = cell_px(1, 3);
    // The cell is 67 pixels wide, so a third is 22. Two digits pushed to the right leave the left
    // third empty and mark the right one.
    int third = size.width() / 3;
    EXPECT_EQ(text_pixels(img, QRect(size.left(), size.top(), third, size.height())), 0);
    EXPECT_GT(text_pixels(img, QRect(size.right() - third, size.top(), third, size.height())), 5)
        << "column 3 is right-aligned";

    QRect current = cell_px(2, 0);
    EXPECT_EQ(img.pixelColor(current.center()), QColor(0, 0, 128));
    EXPECT_EQ(img.pixelColor(cell_px(2, 2).center()), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(cell_px(0, 0).center()), QColor(255, 255, 255))
        << "a selection of one cell away from the current cell is not drawn";

    // Covers rows 0 to 2 of columns 2 to 4, and with them the cell that holds 12.
    grid.select(0, 2, 2, 4);
    // With this style one set_text writes to the whole selection. It is put back right after, so
    // that later writes change the current cell only.
    grid.set_fill_style(GridFill::WholeSelection);
    grid.set_text("");
    grid.set_fill_style(GridFill::CurrentCell);
    img = shot();
    EXPECT_EQ(text_pixels(img, size), 0) << "the blanked cells are drawn blank";
    EXPECT_NE(img.pixelColor(cell_px(0, 3).center()), QColor(255, 255, 255)) << "the selection is shown";
}

TEST_F(GridViewTest, ANumberWiderThanItsCellIsShownWhole)
{
    // Nine digits at 12 points are wider than the 1000 twips of the size column. Rows
    // whose numbers differ in one digit only must look different, first digit or last.
    const char* numbers[] = {"123456789", "123456780", "923456789"};
    grid.set_rows(4);
    grid.set_col(3);
    for (int r = 0; r < 3; ++r) {
        grid.set_row(r);
        grid.set_text(numbers[r]);
    }
    // All three rows have to be drawn the same way for comparison, so the current cell moves to
    // the empty fourth row.
    grid.set_row(3);
    grid.set_col(0);
    ASSERT_NO_FATAL_FAILURE(show());
    QImage img = shot();
    // Copies the cell's picture without its bottom pixel row. Comparing two QImages compares their
    // pixels, so one changed digit is enough to tell them apart.
    auto cell = [&](int r) { return img.copy(cell_px(r, 3).adjusted(0, 0, 0, -1)); };
    EXPECT_GT(text_pixels(img, cell_px(0, 3)), 20);
    EXPECT_NE(cell(0), cell(1)) << "the last digit is shown";
    EXPECT_NE(cell(0), cell(2)) << "the first digit is shown";
}

TEST_F(GridViewTest, ATextWiderThanItsCellEndsWithAWholeCharacter)
{
    // The comment column holds 35 full-width characters at 12 points; this one is longer.
    const QString comment = QStringLiteral(
        "メモ：日本語のコメントです。とても長いコメントが続きます。ここまで八十バイト");
    grid.set_rows(3);
    grid.set_col(2);
    grid.set_text(comment.toStdString());
    grid.set_row(2);
    grid.set_col(0);
    ASSERT_NO_FATAL_FAILURE(show());
    // Kept as the reference. The text written further down has to reproduce it pixel for pixel.
    const QImage cut = shot().copy(cell_px(0, 2));
    // It looks exactly like its longest beginning that fits, drawn alone: no half
    // character follows.
    const QFontMetrics fm(qt_font(grid.font()));
    // 560 pixels less 3 leave 557. A full-width character at 12 points is 16 pixels wide, so 34 of
    // them fit with 544 and a 35th would need 560.
    const int room = cell_px(0, 2).width() - 3;  // a pixel of padding each side, the line
    qsizetype n = 0;
    // Adds one character at a time and stops before the first that would pass the room, so n is
    // the length of the longest beginning that fits.
    while (fm.horizontalAdvance(comment.left(n + 1)) <= room)
        ++n;
    // If the whole comment fitted, nothing would be cut and the comparison would show nothing.
    ASSERT_LT(n, comment.size());
    // The shortened text goes into the same column one row below, so both copies have the same
    // size and the same left edge.
    grid.set_row(1);
    grid.set_col(2);
    grid.set_text(comment.left(n).toStdString());
    // Away from the cell again, or its highlight would make the two pictures differ.
    grid.set_row(2);
    grid.set_col(0);
    EXPECT_EQ(shot().copy(cell_px(1, 2)), cut);
}

TEST_F(GridViewTest, ALongNameIsShortenedInTheMiddleWithTheWholeNameAsTooltip)
{
    const QFont font = qt_font(grid.font());
    struct Case {
        QString text;
        QString begins, ends;
    };
    const Case cases[] = {
        {QStringLiteral("Quarterly report for the board, final version.html"), QStringLiteral("Qu"),
         QStringLiteral(".html")},
        {QStringLiteral("[A directory with a rather long name of its own]"), QStringLiteral("[A"),
         QStringLiteral("own]")},
    };
    for (const Case& c : cases) {
        // The function is tried on its own first, with 110 pixels to fill: the result has to hold
        // an ellipsis, keep both ends of the name and stay within the width.
        const QString shown = shortened_in_middle(c.text, font, 110);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(c.begins)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.ends)) << shown.toStdString();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), 110) << shown.toStdString();
    }
    // One pixel has no room even for the ellipsis, so the result is empty and not something too
    // wide.
    EXPECT_EQ(shortened_in_middle(QStringLiteral("[]"), font, 1), QString());

    // In the grid: column 1 shortens in the middle, the tooltip gives the whole name.
    const std::string name = cases[0].text.toStdString();
    // Shortening in the middle is set per column; the comment column in the test before this one
    // is cut at its end.
    grid.set_col_shortens_in_middle(1, true);
    grid.set_rows(3);
    grid.set_row(0);
    grid.set_col(1);
    grid.set_text(name);
    grid.set_row(1);
    grid.set_text("SHORT    TXT");
    grid.set_row(2);
    grid.set_col(0);
    ASSERT_NO_FATAL_FAILURE(show());
    const QImage drawn = shot().copy(cell_px(0, 1));
    // Column 1 is 120 pixels wide, which leaves 117 for the text.
    const int room = cell_px(0, 1).width() - 3;
    grid.set_row(1);
    grid.set_col(1);
    // Row 1 now holds the text already shortened to the same room. It fits, so it is drawn as it
    // is and has to look exactly like the long name in row 0.
    grid.set_text(shortened_in_middle(cases[0].text, font, room).toStdString());
    grid.set_row(2);
    grid.set_col(0);
    EXPECT_EQ(shot().copy(cell_px(1, 1)), drawn);

    QWidget* viewport = view->viewport();
    const QPoint inside = cell_px(0, 1).center();
    // The tooltip event is sent straight to the viewport, without waiting for the pointer to rest.
    // It carries the position twice, in the viewport for finding the cell and on the screen for
    // placing the tip.
    QHelpEvent help(QEvent::ToolTip, inside, viewport->mapToGlobal(inside));
    QApplication::sendEvent(viewport, &help);
    // The tooltip gives the model's text, not the shortened one on screen.
    EXPECT_EQ(QToolTip::text().toStdString(), name);
}

// The main window's date columns (forms/window_sizing.cpp): 1810 twips at 12 points in the
// normal layout, 1560 at 9.75 points in the compact one. A cell's text has its width less
// a pixel of padding either side and the grid line.
TEST_F(GridViewTest, TheLayoutsDateColumnsHoldAWholeDateAndTime)
{
    struct Case {
        double points;
        int column_twips;
    } cases[] = {{12, 1810}, {9.75, 1560}};
    for (const Case& c : cases) {
        const QFont font = qt_font(Font{"ＭＳ 明朝", c.points, false});
        // The dates use different digits, so the fit does not hang on the width of one of them.
        for (const char* date : {"27/01/02 12:34", "00/12/31 23:59", "88/08/08 08:08"}) {
            // In the compact layout 1560 twips are 104 pixels, which leaves 101 for the 14
            // characters, a little over 7 pixels each.
            EXPECT_LE(CellText(QString::fromLatin1(date), font).width(), twips_to_px_x(c.column_twips) - 3)
                << c.points << " points: " << date;
        }
    }
}

TEST_F(GridViewTest, HighlightedRowsAreDrawnInTheStylesSelectionColour)
{
    grid.set_rows(4);
    for (int r = 0; r < 4; ++r) {
        grid.set_row(r);
        grid.set_col(0);
        grid.set_text(r == 1 || r == 2 ? "*" : "");
    }
    // Rows whose text in column 0 is * are drawn highlighted, here rows 1 and 2. The mark is the
    // cell's text, so no separate list of rows has to be kept in step.
    grid.set_highlight_rows(0, "*");
    grid.set_row(2);
    grid.set_col(1);  // the current cell keeps its own colours
    ASSERT_NO_FATAL_FAILURE(show());
    // The expected colour is read from the view's own palette, so the test holds under any style.
    const QColor selection = view->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage img = shot();
    // Samples near the cell's upper right corner, clear of the mark at the left and of the lines
    // at the edge.
    auto colour_at = [&](int row, int col) {
        const QRect r = cell_px(row, col);
        return img.pixelColor(r.right() - 3, r.top() + 2);
    };
    for (int col : {0, 2, 4}) {
        EXPECT_EQ(colour_at(1, col), selection) << col;
        EXPECT_EQ(colour_at(0, col), QColor(Qt::white)) << col;
        EXPECT_EQ(colour_at(3, col), QColor(Qt::white)) << col;
    }
    // Row 2 is marked and also holds the current cell: its other cells take the selection colour,
    // the current one stays dark blue.
    EXPECT_EQ(colour_at(2, 2), selection);
    EXPECT_EQ(colour_at(2, 1), QColor(0, 0, 128));
    // Clears the mark of row 1. The current cell is now in column 0 of that row with colours of
    // its own, so the check looks at column 2.
    grid.set_row(1);
    grid.set_col(0);
    grid.set_text("");  // unmarked: white again
    // Lets a pending repaint run before the picture is taken.
    QApplication::processEvents();
    EXPECT_EQ(shot().pixelColor(cell_px(1, 2).right() - 3, cell_px(1, 2).top() + 2), QColor(Qt::white));
}

TEST_F(GridViewTest, TheBorderOfASizableColumnIsDraggedAndTheCellsHearNothing)
{
    grid.set_rows(3);
    grid.set_col_user_sizable(1, true);
    int downs = 0;
    // Counts the presses that reach the grid's handler; dragging a border must not add one.
    grid.on_mouse_down = [&](int, int, int, int) { ++downs; };
    ASSERT_NO_FATAL_FAILURE(show());
    QWidget* viewport = view->viewport();
    using testing::send_mouse;
    // The right edge of column 1, at pixel 132. The pointer is placed one pixel beside it, so the
    // grip has to reach a little past the line.
    const int border = kLeftPx[2];
    // A move with no button held comes first, as with a real mouse, and already has to change the
    // pointer's shape.
    send_mouse(viewport, QEvent::MouseMove, QPoint(border + 1, 5), Qt::NoButton, Qt::NoButton, {});
    EXPECT_EQ(viewport->cursor().shape(), Qt::SplitHCursor);
    send_mouse(viewport, QEvent::MouseButtonPress, QPoint(border + 1, 5), Qt::LeftButton, Qt::LeftButton, {});
    send_mouse(viewport, QEvent::MouseMove, QPoint(border + 80, 5), Qt::NoButton, Qt::LeftButton, {});
    send_mouse(viewport, QEvent::MouseButtonRelease, QPoint(border + 80, 5), Qt::LeftButton, Qt::NoButton,
               {});
    // The width follows the pointer's position, not the distance dragged: 132 + 80 - 12 = 200
    // pixels, or 3000 twips.
    EXPECT_EQ(grid.col_width(1), (border + 80 - kLeftPx[1]) * 15);
    // What column 1 gains, column 2 loses: 10200 twips together, now 3000 and 7200. The columns
    // further right stay where they were, so kLeftPx still holds for them below.
    EXPECT_EQ(grid.col_width(1) + grid.col_width(2), kWidths[1] + kWidths[2]);
    EXPECT_TRUE(grid.col_sized_by_user(1));
    EXPECT_EQ(downs, 0);
    // Elsewhere the pointer is the grid's own, and a press reaches the cells.
    send_mouse(viewport, QEvent::MouseMove, QPoint(kLeftPx[3] + 20, 5), Qt::NoButton, Qt::NoButton, {});
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    // An ordinary press in column 3 shows that the handler is connected, and so that the zero
    // above came from the grip.
    click_at(viewport, QPoint(kLeftPx[3] + 20, 5));
    EXPECT_EQ(downs, 1);
    // A column the model does not let the user size has no grip.
    send_mouse(viewport, QEvent::MouseMove, QPoint(kLeftPx[4], 5), Qt::NoButton, Qt::NoButton, {});
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GridViewTest, MouseAndKeysReachTheModelInOrder)
{
    std::vector<std::string> log;
    // Adds the current cell as it is when the handler runs, so the log shows whether the model had
    // moved before the handler was called.
    auto at = [&] { return " @" + std::to_string(grid.row()) + "," + std::to_string(grid.col()); };
    grid.on_mouse_down = [&](int b, int s, int x, int y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + " " +
                      std::to_string(y) + at());
    };
    grid.on_key_press = [&](int& k) { log.push_back("press " + std::to_string(k) + at()); };
    grid.on_key_up = [&](int k, int s) {
        log.push_back("up " + std::to_string(k) + " " + std::to_string(s) + at());
    };
    grid.on_dbl_click = [&] { log.push_back("dbl" + at()); };
    ASSERT_NO_FATAL_FAILURE(show());
    grid.set_top_row(40);

    // With row 40 on top, screen row 3 is row 43. The point is 142,64 in pixels, and the handler
    // gets it in twips: 2130 and 960.
    QPoint in_cell(cell_px(3, 2).left() + 10, cell_px(3, 2).top() + 4);
    click_at(view->viewport(), in_cell);
    // Pixel 20,25 lies in column 1 of the second visible row, so the double click reports 41,1:
    // the cell is current before the handler runs.
    testing::send_mouse(view->viewport(), QEvent::MouseButtonDblClick, QPoint(20, 25), Qt::LeftButton,
                        Qt::LeftButton);
    send_key(view, Qt::Key_Down);
    // A page is 15 rows, so the current cell goes from 42 to 57. The 1 in the log is the shift
    // state.
    send_key(view, Qt::Key_PageDown, {}, Qt::ShiftModifier);
    send_key(view, Qt::Key_C, "c");
    send_key(view, Qt::Key_Return, "\r");
    // Each entry already names the new cell, since the model moves first. Down and PageDown type
    // no character and give only a key up. C gives 99 for the character and 67 for the key, while
    // Return gives 13 for both.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 0 2130 960 @43,2", "dbl @41,1", "up 40 0 @42,1",
                                             "up 34 1 @57,1", "press 99 @57,1", "up 67 0 @57,1",
                                             "press 13 @57,1", "up 13 0 @57,1"}));
}

}  // namespace
}  // namespace zuv::ui::qt
