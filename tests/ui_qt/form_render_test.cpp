// A rendered form: widgets at the controls' twips geometry inside their containers, the
// window's outer size, properties followed as they change, the fonts the forms name
// resolved to installed faces, long captions wrapped only where a second line fits, and the
// menu bar in the menus' face.
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "tests/ui_qt/qt_fixture.h"
#include "tests/ui_qt/sample_form.h"
#include "ui/qt/font_map.h"

namespace zuv::ui::qt {
namespace {

using testing::QtTest;
using testing::SampleForm;

// Shows one SampleForm before each test and unloads it afterwards, so the tests act on live
// widgets. A failed assertion in SetUp skips the test's body, which may therefore use the window
// pointer unchecked.
class FormRender : public QtTest {
protected:
    void SetUp() override
    {
        // A twip is 1/1440 inch, so 96 dots an inch make 1440 / 96 = 15 twips a pixel. At another
        // density each pixel figure below would be off.
        ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96)
            << "the expected pixels below are at 15 twips a pixel";
        // The icon is set before the form shows; the first test expects to find it on the window.
        form.set_icon("zuv.png");
        form.show();
        window = ui.window(form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { form.unload(); }
    // Looks the widget up through the current window, so a test that unloads and shows the form
    // again has to refresh the window pointer first.
    QWidget* widget(const Control& c) { return window->widget_of(c); }

    SampleForm form;
    FormWindow* window = nullptr;
};

TEST_F(FormRender, WidgetsSitAtTheTwipsGeometryOfTheirContainer)
{
    // One control with its expected rectangle in pixels, relative to its container. A null
    // container stands for the window's client area.
    struct Case {
        const Control& control;
        QRect px;
        const Control* container;
    };
    // Image1 starts 4 pixels above Picture1 and, being 32 high, ends below its 25 pixels. The
    // rectangle is expected as it stands in the model, not trimmed to the container.
    const Case cases[] = {
        {form.Picture1, {0, 0, 480, 25}, nullptr},      {form.Image1, {32, -4, 32, 32}, &form.Picture1},
        {form.Label1, {64, 4, 17, 17}, &form.Picture1}, {form.Label2, {80, 40, 160, 20}, nullptr},
        {form.Text1, {20, 67, 200, 24}, nullptr},       {form.Ok, {20, 100, 80, 28}, nullptr},
        {form.Grid1, {0, 140, 480, 120}, nullptr},
    };
    for (const Case& c : cases) {
        QWidget* w = widget(c.control);
        ASSERT_NE(w, nullptr) << c.control.name();
        EXPECT_EQ(w->geometry(), c.px) << c.control.name();
        QWidget* parent = c.container ? widget(*c.container) : window->client();
        EXPECT_EQ(w->parentWidget(), parent) << c.control.name();
    }
    // frameGeometry counts the title bar and borders, geometry does not. The form's 7500 by 5400
    // twips have to match the former: 500 by 360 pixels.
    EXPECT_EQ(window->frameGeometry().size(), QSize(500, 360)) << "the form's size is the outer size";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZUV 0.60"));
    EXPECT_FALSE(window->windowIcon().isNull());
    Qt::WindowFlags f = window->windowFlags();
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowMaximizeButtonHint) << "a sizable frame with both boxes";
}

// A dialog's stored size may leave less room under its lowest button than the window
// manager's frame takes: the inside grows to show the button whole, with a margin.
TEST_F(FormRender, AFormTooLowForItsControlsShowsThemWhole)
{
    QWidget* ok = widget(form.Ok);
    EXPECT_TRUE(window->client()->rect().contains(ok->geometry())) << "fits at the stored size";
    // Taken before anything moves, as the height that the last check has to exceed.
    const int inside = window->geometry().height();
    // Puts the button's lower edge exactly at the form's outer height. The frame takes part of
    // that height, so the inside cannot hold the button unless it grows.
    form.Ok.move(form.Ok.left(), form.height() - form.Ok.height());
    // Takes 15 twips, one pixel, off the stored height. The form is now asked to be lower, and yet
    // the inside has to end up taller than before.
    form.set_size(form.width(), form.height() - 15);
    EXPECT_TRUE(window->client()->rect().contains(ok->geometry()))
        << "button bottom " << ok->geometry().bottom() << ", client height " << window->client()->height();
    EXPECT_GT(window->geometry().height(), inside);
}

TEST_F(FormRender, WidgetsFollowTheControlsAsTheyChange)
{
    // The pointer is fetched once and kept through the changes below, so they have to reach the
    // existing widget and not a replacement.
    QWidget* label = widget(form.Label2);
    form.Label2.move(1500, 750);
    // 1500 and 750 twips are 100 and 50 pixels; the size stays as it was.
    EXPECT_EQ(label->geometry(), QRect(100, 50, 160, 20));
    form.Label2.set_caption("ｺﾋﾟｰ先");
    EXPECT_EQ(static_cast<QLabel*>(label)->text(), QStringLiteral("ｺﾋﾟｰ先"));
    form.Label2.set_visible(false);
    // isVisible is true only while the parents are visible too, so this check and the next one
    // need the shown window.
    EXPECT_FALSE(label->isVisible());
    form.Label2.set_visible(true);
    EXPECT_TRUE(label->isVisible());
    form.Label2.set_fore_color({0, 0, 255});
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    form.Ok.set_enabled(false);
    EXPECT_FALSE(widget(form.Ok)->isEnabled());
    form.Cancel.set_caption("閉じる");
    EXPECT_EQ(static_cast<QPushButton*>(widget(form.Cancel))->text(), QStringLiteral("閉じる"));

    form.Text1.set_text("abc");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text1))->text(), QStringLiteral("abc"));

    form.set_caption("ZUV 検索");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZUV 検索"));
    form.set_size(9000, 6000);
    // 9000 by 6000 twips are 600 by 400 pixels, again measured with the frame.
    EXPECT_EQ(window->frameGeometry().size(), QSize(600, 400));
}

TEST_F(FormRender, ALongCaptionWrapsOnlyWhereTheLabelHoldsASecondLine)
{
    // A deep path in the one-line path display: upper case, so no descender reaches below
    // the first line.
    form.Label11.set_caption("C:\\WORK\\A FOLDER WITH A LONG NAME\\ANOTHER LONG FOLDER NAME\\*.*");
    QWidget* label = widget(form.Label11);
    // The first line of text takes the pixel rows from 0 up to this height; what is drawn from
    // here down belongs to a second line.
    const int line = QFontMetrics(label->font()).lineSpacing();
    // Counts strongly blue pixels with little red in them, the caption's colour. White fails on
    // its red, and a grey of 192 fails on both limits, so background does not count. The label is
    // grabbed anew at each call, so the same function serves before and after the height changes.
    auto blue_rows_below_first_line = [&] {
        QImage img = label->grab().toImage();
        int n = 0;
        for (int y = line; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).blue() > 200 && img.pixelColor(x, y).red() < 100)
                    ++n;
        return n;
    };
    // The first half of the test means something only if the label is too low for two lines.
    ASSERT_LT(label->height(), 2 * line);
    EXPECT_EQ(blue_rows_below_first_line(), 0) << "no top of a second line shows";
    // 900 twips are 60 pixels. The caption is left alone: the new height by itself has to bring
    // the wrapping.
    form.Label11.set_height(900);
    EXPECT_GT(blue_rows_below_first_line(), 20) << "a label of several lines wraps";
}

TEST_F(FormRender, LaterControlsStackInFrontUntilTheOrderChanges)
{
    QWidget* picture = widget(form.Picture1);
    QWidget* label = widget(form.Label2);
    // Qt keeps a widget's children in stacking order, the last one in front, so positions in this
    // list can be compared. Only direct children count, since labels inside Picture1 are stacked
    // within it.
    QList<QWidget*> order = window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_LT(order.indexOf(picture), order.indexOf(label));
    form.Picture1.bring_to_front();
    // The earlier list is a copy and does not follow the raise, so it is read again.
    order = window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GT(order.indexOf(picture), order.indexOf(label)) << "children are listed back to front";
}

TEST_F(FormRender, MenusStandInTheMenuBarWithTheirAccessKeys)
{
    QMenuBar* bar = window->menuBar();
    ASSERT_TRUE(bar->isVisible());
    QList<QAction*> top = bar->actions();
    // The counts are asserted, not just expected, because the entries are indexed right after.
    ASSERT_EQ(top.size(), 2);
    // The ampersand marks the F after it as the access key; the bar shows it underlined or plain,
    // without the ampersand.
    EXPECT_EQ(top[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    ASSERT_NE(top[0]->menu(), nullptr) << "a menu with entries drops down";
    QList<QAction*> items = top[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("ｺﾋﾟｰ(&C)"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), QStringLiteral("終了(&X)"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(top[1]->menu(), nullptr) << "a menu-bar command acts without a submenu";

    // The actions fetched above are checked again after the change, so the menu has to update them
    // in place and not rebuild itself.
    form.mnFCopy.set_enabled(false);
    EXPECT_FALSE(items[0]->isEnabled());
    form.mnEdit.set_visible(false);
    EXPECT_FALSE(top[1]->isVisible());
}

// Stands outside the fixture because the form's font has to be set before the form shows, and the
// fixture shows it in SetUp.
TEST(MenuFont, TheMenuBarIsDrawnInTheFaceOfItsDropDownsNotTheForms)
{
    testing::qt_app();
    // The QtUi is declared before the form, so the form is destroyed first. The same order is kept
    // in the other tests without a fixture.
    QtUi ui;
    SampleForm form;
    form.set_font({"ＭＳ 明朝", 12, false});
    form.show();
    FormWindow* window = ui.window(form);
    ASSERT_NE(window, nullptr);
    QMenu* drop = window->menuBar()->actions()[0]->menu();
    ASSERT_NE(drop, nullptr);
    // QFontInfo names the face really used for drawing; the font itself would only repeat the name
    // asked for.
    auto family = [](QWidget* w) { return QFontInfo(w->font()).family().toStdString(); };
    EXPECT_EQ(family(window->menuBar()), family(drop));
    EXPECT_NE(family(window->menuBar()), "IPAMincho");
    EXPECT_EQ(family(window->client()), "IPAMincho") << "the window keeps its font";
    form.unload();
    // Objects given to deleteLater wait for the event loop, which does not run here. Sending the
    // deferred deletions by hand gets them done before the QtUi goes out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormRender, LabelsWithoutABackColourShowTheBackgroundBehindThem)
{
    // A label, the widget whose picture is sampled, and the colour expected at the label's lower
    // right corner.
    struct Case {
        const Label& label;
        QWidget* behind;  // whose background shows at the label's corner
        QColor colour;
    };
    QWidget* client = window->client();
    const QColor form_grey = client->palette().color(QPalette::Window);
    // White is the colour the program sets further down. Were the form white already, that later
    // check would prove nothing.
    ASSERT_NE(form_grey, QColor(Qt::white));
    const Case cases[] = {
        {form.Label2, client, form_grey},                             // no colour in its row
        {form.Label1, widget(form.Picture1), QColor(192, 192, 192)},  // its row's grey
    };
    for (const Case& c : cases) {
        QWidget* w = widget(c.label);
        EXPECT_EQ(w->autoFillBackground(), c.label.back_color_set()) << c.label.name();
        const QImage img = c.behind->grab().toImage();
        // The corner is worked out in the coordinates of the widget behind. Label2 is 160 by 20
        // pixels at 80,40, so its corner 159,19 is the client's pixel 239,59.
        const QPoint corner = w->mapTo(c.behind, QPoint(w->width() - 1, w->height() - 1));
        EXPECT_EQ(img.pixelColor(corner), c.colour) << c.label.name();
    }
    // A colour set by the program fills the label from then on.
    form.Label2.set_back_color({255, 255, 255});
    QWidget* w = widget(form.Label2);
    EXPECT_TRUE(w->autoFillBackground());
    const QPoint corner = w->mapTo(client, QPoint(w->width() - 1, w->height() - 1));
    EXPECT_EQ(client->grab().toImage().pixelColor(corner), QColor(Qt::white));

    // Loaded again, the form goes back to the table: no colour of its own.
    form.unload();
    // The old window's pending deletion is carried out before the form shows again, so what
    // follows looks at the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.show();
    // The fixture's pointer still names the window of the first showing, and widget() goes through
    // it, so it is replaced here. TearDown then unloads the second showing.
    window = ui.window(form);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(form.Label2.back_color_set());
    EXPECT_FALSE(widget(form.Label2)->autoFillBackground());
}

// Two overlapping labels; the program changes their stacking before the form shows.
struct StackedForm : Form {
    // Both labels are 100 pixels square. Front begins at 50,50, so they share the square from 50
    // to 99 both ways.
    static constexpr std::array<ControlSpec, 2> kTable{{
        {.name = "Back", .kind = ControlKind::Label, .left = 0, .top = 0, .width = 1500, .height = 1500},
        {.name = "Front", .kind = ControlKind::Label, .left = 750, .top = 750, .width = 1500, .height = 1500},
    }};
    StackedForm() : Form("Form9", kTable) { set_bounds(0, 0, 4500, 4500); }
    // The base class is built from the table before the members are initialised, so the names can
    // be looked up here. Each has to match a row's name and kind.
    Label& Back = control<Label>("Back");
    Label& Front = control<Label>("Front");
};

TEST(FormStacking, TheWidgetsStartInTheModelsStackingOrder)
{
    testing::qt_app();
    struct Case {
        const char* name;
        bool raise_first;  // the first row brought to the front before showing
        const char* on_top;
    };
    const Case cases[] = {
        {"table order", false, "Front"},
        {"first row brought to the front", true, "Back"},
    };
    for (const Case& c : cases) {
        QtUi ui;
        StackedForm form;
        // Runs before show, so the widgets cannot simply be created in table order: the order has
        // to be taken from the model.
        if (c.raise_first)
            form.Back.bring_to_front();
        form.show();
        FormWindow* window = ui.window(form);
        ASSERT_NE(window, nullptr) << c.name;
        // childAt returns the frontmost child at a point, and 75,75 lies in the shared square, so
        // the answer tells which label is on top.
        QWidget* top = window->client()->childAt(75, 75);  // inside both
        ASSERT_NE(top, nullptr) << c.name;
        // The widgets carry their control's name as object name, which identifies the label
        // without a lookup through the model.
        EXPECT_EQ(top->objectName(), QString::fromUtf8(c.on_top)) << c.name;
        form.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(FormFlags, TheFrameOffersOnlyTheBoxesTheFormAllows)
{
    testing::qt_app();
    // A border style with three box settings, the window flags that all have to be set, and those
    // of which none may be.
    struct Case {
        const char* name;
        BorderStyle border;
        bool control_box, min_button, max_button;
        Qt::WindowFlags wanted, unwanted;
    };
    const Qt::WindowFlags boxes = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // The third row asks for a maximize button on a fixed border and expects none: a frame that
    // cannot be sized offers minimizing only. In the other rows the buttons follow the settings.
    const Case cases[] = {
        {"fixed double, no control box", BorderStyle::FixedDouble, false, false, false,
         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, boxes},
        {"fixed single with close box", BorderStyle::FixedSingle, true, false, false,
         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {"fixed, min and max asked for", BorderStyle::FixedDouble, true, true, true,
         Qt::Dialog | Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint},
        {"sizable with every box", BorderStyle::Sizable, true, true, true, Qt::Window | boxes,
         Qt::FramelessWindowHint},
        {"no border", BorderStyle::None, false, false, false, Qt::FramelessWindowHint,
         boxes | Qt::WindowTitleHint},
    };
    for (const Case& c : cases) {
        QtUi ui;
        StackedForm form;
        // Border and boxes are set before show, so the window is created with them.
        form.set_border_style(c.border);
        form.set_control_box(c.control_box);
        form.set_min_button(c.min_button);
        form.set_max_button(c.max_button);
        form.show();
        FormWindow* window = ui.window(form);
        ASSERT_NE(window, nullptr) << c.name;
        const Qt::WindowFlags f = window->windowFlags();
        // Comparing with the whole set demands every wanted bit; a plain test of f & wanted would
        // pass with one of them.
        EXPECT_EQ(f & c.wanted, c.wanted) << c.name;
        EXPECT_FALSE(f & c.unwanted) << c.name;
        // Qt::Dialog contains the bit of Qt::Window, so a dialog also passes a check for
        // Qt::Window. The type is therefore compared as a whole. The borderless row names no type,
        // its masked value is 0, and a plain window is expected.
        const bool dialog = (c.wanted & Qt::WindowType_Mask) == Qt::Dialog;
        EXPECT_EQ(window->windowType(), dialog ? Qt::Dialog : Qt::Window) << c.name;
        form.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(FontMap, TheFacesTheFormsNameResolveToInstalledFaces)
{
    testing::qt_app();
    struct Case {
        const char* face;
        const char* family;
    };
    // A leading @ is the Windows mark for a face turned for vertical writing; it has to lead to
    // the same family as the plain name.
    const Case cases[] = {
        {"ＭＳ 明朝", "IPAMincho"}, {"@ＭＳ 明朝", "IPAMincho"},      {"ＭＳ ゴシック", "IPAGothic"},
        {"System", "DejaVu Sans"},  {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        QFont f = qt_font({c.face, 12, false});
        // Asks for the family in use, so a missing face shows up here as whatever replaced it.
        EXPECT_EQ(QFontInfo(f).family(), QString::fromUtf8(c.family)) << c.face;
        EXPECT_EQ(QFontInfo(f).pointSizeF(), 12) << c.face;
    }
    // The third value of the font is its weight: true has to come out bold, at a fractional size
    // as well.
    EXPECT_TRUE(QFontInfo(qt_font({"System", 9.75, true})).bold());
}

}  // namespace
}  // namespace zuv::ui::qt
