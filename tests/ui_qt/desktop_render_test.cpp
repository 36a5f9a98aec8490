// The renderer on a desktop of today: the program's pictures come from its resources,
// icons that only partly show are drawn whole, a one-line label too short for its text
// shortens it in the middle with the whole text as tooltip, and the grid's digits are set
// in a face whose "1" is no "l".
#include <QAbstractScrollArea>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/source_tree.h"
#include "tests/ui_qt/qt_fixture.h"
#include "tests/ui_qt/sample_form.h"
#include "ui/qt/cell_text.h"
#include "ui/qt/font_map.h"
#include "ui/qt/pictures.h"

namespace zuv::ui::qt {
namespace {

using testing::QtTest;
using testing::SampleForm;
using testing::shows_picture;

// The pixels as they show: the colour of every pixel that is not fully transparent.
bool same_pixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    // Both images are brought to one unpremultiplied format first, so a difference in how they are
    // stored does not count as a difference in pixels.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            // Alpha must match everywhere, but colour is compared only where alpha is above 0,
            // because the colour under a fully transparent pixel can get lost in conversion
            // without any visible change.
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) > 0 && (p & 0xFFFFFF) != (q & 0xFFFFFF)))
                return false;
        }
    return true;
}

TEST_F(QtTest, EveryPictureOfTheAssetsIsCompiledIn)
{
    const QDir assets(QString::fromStdString((zuv::testing::source_tree() / "assets" / "pictures").string()));
    const QStringList files = assets.entryList({QStringLiteral("*.png")});
    // Guards the loop below: with a wrong path the listing would be empty and the test would pass
    // without comparing a single picture.
    ASSERT_GE(files.size(), 18);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(same_pixels(picture(file.toStdString()).toImage(), QImage(assets.filePath(file))));
    }
    // An unknown or empty name gives a null picture.
    EXPECT_TRUE(picture("no_such_picture.png").isNull());
    EXPECT_TRUE(picture("").isNull());
}

// The natural size is first scaled by dpi / 96, then shrunk with its aspect kept if the room is
// smaller. For 20x17 in a height of 16 the width is 20 * 16 / 17 = 18.8, cut to 18. At 192 dpi
// 32x32 becomes 64x64, and a room of 64x50 brings it down to 50x50. The row without room expects a
// default QSize, which is -1 by -1 and not 0 by 0.
TEST(PictureFit, NaturalSizeByTheDpiShrunkToTheRoom)
{
    struct Case {
        QSize natural, room;
        double dpi;
        QSize expected;
    };
    const Case cases[] = {
        {{32, 32}, {32, 32}, 96, {32, 32}},     // fits: natural size
        {{32, 32}, {100, 100}, 96, {32, 32}},   // more room: never enlarged at 96 dpi
        {{32, 32}, {32, 25}, 96, {25, 25}},     // the toolbar strip: smaller, whole
        {{20, 17}, {200, 16}, 96, {18, 16}},    // a low grid row: aspect kept
        {{32, 32}, {100, 100}, 192, {64, 64}},  // 192 dpi: twice the size
        {{32, 32}, {64, 50}, 192, {50, 50}},   {{32, 32}, {0, 20}, 96, {}},  // no room at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitted_size(c.natural, c.room, c.dpi), c.expected)
            << c.natural.width() << "x" << c.natural.height() << " in " << c.room.width() << "x"
            << c.room.height() << " at " << c.dpi;
}

// Showing is left to the tests rather than done in SetUp, so that a test can change the form
// beforehand. Call show() inside ASSERT_NO_FATAL_FAILURE: its own ASSERT returns from the helper
// alone, and the test would go on with a null window.
class DesktopRender : public QtTest {
protected:
    void show()
    {
        form.show();
        window = ui.window(form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { form.unload(); }
    QWidget* widget(const Control& c) { return window->widget_of(c); }
    QImage client_shot() { return window->client()->grab().toImage(); }

    SampleForm form;
    FormWindow* window = nullptr;
};

// At 15 twips a pixel the strip of 375 is 25 px high and a top of -60 is 4 px above it, so a 32 px
// icon sticks out by 32 - 4 - 25 = 3 px below. A grid at 360 twips starts at pixel 24 and hides
// the strip's last row, which leaves 24 px for the icon.
TEST_F(DesktopRender, AnIconOnlyPartlyShownIsDrawnWholeInThePartThatShows)
{
    struct Case {
        const char* what;
        int strip_height, icon_top, grid_top;  // twips
        int drawn;                             // pixels at 96 dpi
    };
    const Case cases[] = {
        {"the icon fits its strip", 480, 0, 2100, 32},
        {"it reaches 4 px above and 3 px below a strip of 25 px", 375, -60, 2100, 25},
        {"a grid stacked over the strip's last row", 375, -60, 360, 24},
    };
    // The expected pixel sizes in the table hold at 96 dpi alone.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96);
    ASSERT_NO_FATAL_FAILURE(show());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Picture1.set_height(c.strip_height);
        form.Image1.move(480, c.icon_top);
        form.Grid1.move(0, c.grid_top);
        const QImage shot = client_shot();
        // The width of 480 is in pixels, unlike the 480 twips of the icon's left edge, which are
        // 32 pixels.
        const QRect strip(0, 0, 480, c.strip_height / 15);
        EXPECT_TRUE(shows_picture(shot, strip, "drive_a.png", QSize(c.drawn, c.drawn)));
        // Finding the smaller picture is not enough; the natural-size one must also be absent. The
        // first case is left out because there 32 px is the expected size.
        if (c.drawn != 32) {
            EXPECT_FALSE(shows_picture(shot, strip, "drive_a.png")) << "not at natural size";
        }
    }
}

TEST_F(DesktopRender, AOneLineLabelShortensItsTextInTheMiddle)
{
    ASSERT_NO_FATAL_FAILURE(show());
    auto* label = static_cast<QLabel*>(widget(form.Label11));
    const QString deep = QStringLiteral(
        "C:\\仕事\\2024年度\\報告書の下書き\\第三四半期\\添付資料\\最終版\\*.*");

    form.Label11.set_caption("C:\\仕事\\*.*");
    EXPECT_EQ(label->text(), QStringLiteral("C:\\仕事\\*.*")) << "a text that fits stays whole";
    EXPECT_TRUE(label->toolTip().isEmpty());

    form.Label11.set_caption(deep.toStdString());
    const QString shown = label->text();
    // U+2026 is the ellipsis character. Together with the checks on the start and the end it shows
    // that the cut was made in the middle.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("C:\\仕"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("*.*"))) << "the pattern at the end stays";
    // Measured in the label's own font, since the shortened text must really fit the width and not
    // just be shorter.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->width());
    EXPECT_EQ(label->toolTip(), deep);

    // 15000 twips are 1000 pixels at 96 dpi. The full caption has to be kept somewhere other than
    // the label's text, or widening could not bring it back.
    form.Label11.set_width(15000);
    EXPECT_EQ(label->text(), deep) << "a wider label shows it whole again";
    EXPECT_TRUE(label->toolTip().isEmpty());

    // The label gets narrower again, but 900 twips of height are 60 pixels, room for several
    // lines, so the text is no longer shortened.
    form.Label11.set_width(5000);
    form.Label11.set_height(900);
    EXPECT_EQ(label->text(), deep) << "a label of several lines wraps instead";
}

// The pixels of `text` drawn by a cell's layout, or in one face with `font_families`.
QImage drawn(const QString& text, const QFont& font, bool as_cell)
{
    QImage img(120, 30, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill two drawings of the same text could
    // differ.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    if (as_cell) {
        // Both branches start at the point (2, 2), so that the images can be compared pixel by
        // pixel.
        CellText(text, font).draw(p, QPointF(2, 2));
    } else {
        p.setFont(font);
        p.drawText(QRect(2, 2, 118, 28), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    return img;
}

TEST_F(QtTest, GridDigitsOfAMinchoFaceAreSetInGothic)
{
    QFont mincho = qt_font({"ＭＳ 明朝", 12, false});
    QFont gothic = mincho;
    // Copied from the Mincho font with just the families replaced, so size and weight cannot cause
    // a difference.
    gothic.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("DejaVu Sans")});
    ASSERT_TRUE(is_mincho(mincho));
    // If both names resolved to the same installed face, the comparisons below would hold without
    // proving anything.
    ASSERT_NE(drawn("1", mincho, false), drawn("1", gothic, false)) << "the faces differ";

    EXPECT_EQ(drawn("1", mincho, true), drawn("1", gothic, false)) << "a digit in Gothic";
    EXPECT_EQ(drawn("l", mincho, true), drawn("l", mincho, false)) << "a letter stays Mincho";
    EXPECT_EQ(drawn("1", gothic, true), drawn("1", gothic, false)) << "a Gothic face is left alone";
    EXPECT_GT(CellText("FILE1", mincho).width(), CellText("FILE", mincho).width());
    // The width allowed is exactly that of FILE1 as the cell draws it, digit in Gothic, so the fit
    // must include the limit and must measure with the same mix of faces as the drawing.
    EXPECT_EQ(fitting_start(QStringLiteral("FILE1234"), mincho, CellText("FILE1", mincho).width()),
              QStringLiteral("FILE1"));
}

TEST_F(DesktopRender, TheScrollBarsThumbStandsOutFromItsGroove)
{
    form.Grid1.set_rows(500);
    ASSERT_NO_FATAL_FAILURE(show());
    auto* grid = static_cast<QAbstractScrollArea*>(widget(form.Grid1));
    QScrollBar* bar = grid->verticalScrollBar();
    // The range and visibility of the bar are settled by layout after the form is shown, so the
    // geometry is read once they are there.
    ASSERT_TRUE(testing::wait_for([&] { return bar->isVisible() && bar->maximum() > 0; }));
    // The option is filled by hand because QScrollBar's own initStyleOption is protected. Range,
    // value and page step must all be copied: the style works out the thumb's length and place
    // from them.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = opt.sliderValue = bar->value();
    opt.pageStep = bar->pageStep();
    opt.singleStep = bar->singleStep();
    opt.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider,
                                                     bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove,
                                                      bar);
    // More than 10 pixels of groove must stay uncovered, otherwise the sample taken below the
    // thumb could hit the thumb itself.
    ASSERT_TRUE(thumb.isValid() && groove.height() > thumb.height() + 10);
    const QImage img = bar->grab().toImage();
    // The groove below the thumb, and the darkest and lightest pixels across the thumb.
    const int groove_grey = qGray(img.pixel(groove.center().x(), (thumb.bottom() + groove.bottom()) / 2));
    // Each starts at the opposite end of the grey scale, so the first pixel replaces both. The row
    // scanned crosses the thumb at half its height and so takes in its side frames as well as its
    // face.
    int darkest = 255, lightest = 0;
    for (int x = thumb.left(); x <= thumb.right(); ++x) {
        darkest = std::min(darkest, qGray(img.pixel(x, thumb.center().y())));
        lightest = std::max(lightest, qGray(img.pixel(x, thumb.center().y())));
    }
    EXPECT_GE(groove_grey - darkest, 80) << "the thumb's frame is dark against the groove";
    EXPECT_LE(groove_grey, 230) << "the groove is no white beside the white cells";
    EXPECT_GE(lightest - groove_grey, 8) << "the thumb is lighter than its groove";
}

// Run again with QT_SCALE_FACTOR=2 (the test "ui_qt.hidpi"): pictures are drawn at twice
// their pixels, sharp, and the toolbar's icons stay whole.
TEST_F(DesktopRender, HiDpiPicturesAreWholeAndSharp)
{
    ASSERT_NO_FATAL_FAILURE(show());
    const double dpr = window->devicePixelRatioF();
    // An ordinary run skips here. The run meant for high DPI sets ZUV_EXPECT_HIDPI and fails
    // instead, so it cannot pass by skipping when the scale factor is not applied.
    if (dpr == 1.0) {
        ASSERT_EQ(std::getenv("ZUV_EXPECT_HIDPI"), nullptr) << "QT_SCALE_FACTOR=2 did not take";
        GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2 (ui_qt.hidpi)";
    }
    ASSERT_EQ(dpr, 2.0);
    // 360 twips are 24 logical pixels, so the icon is expected at 24x24, which is 48 device pixels
    // at this ratio.
    form.Grid1.move(0, 360);
    QImage shot = client_shot();
    ASSERT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_TRUE(shows_picture(shot, QRect(0, 0, 960, 50), "drive_a.png", QSize(24, 24)));

    form.Grid1.set_rows(1);
    form.Grid1.set_col(1);
    form.Grid1.set_cell_picture("cell_folder.png");
    shot = widget(form.Grid1)->grab().toImage();
    // Twice every pixel of the artwork: the whole-number enlargement keeps it sharp.
    const QImage natural = picture("cell_folder.png").toImage();
    // FastTransformation repeats pixels without blending them, so the expected image has a 2x2
    // block for every pixel of the artwork.
    const QImage doubled = natural.scaled(natural.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(same_pixels(picture_at("cell_folder.png", natural.size(), 2.0).toImage(), doubled));
    EXPECT_TRUE(shows_picture(shot, QRect(0, 0, 200, 60), "cell_folder.png", natural.size()));
}

}  // namespace
}  // namespace zuv::ui::qt
