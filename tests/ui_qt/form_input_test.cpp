// Input on a rendered form reaches the model and its handlers: button clicks, Enter and
// Esc, label clicks, typing into a text box, check boxes, menus, drops between controls,
// the user's resizing, the frame's close request and timers.
#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui_qt/qt_fixture.h"
#include "tests/ui_qt/sample_form.h"
#include "ui/qt/drag_drop.h"

namespace zuv::ui::qt {
namespace {

using testing::click_at;
using testing::QtTest;
using testing::SampleForm;
using testing::send_key;
using testing::send_mouse;
using testing::wait_for;

// Kept apart from FormInput because its test needs a form without a default button, and the sample
// form has one.
class BoxEnter : public QtTest {};

// The sample form is shown before each test, and the handlers installed by record() write to one
// log, so a test can compare the order of events across several controls.
class FormInput : public QtTest {
protected:
    void SetUp() override
    {
        form.show();
        window = ui.window(form);
        ASSERT_NE(window, nullptr);
    }
    // The close test arrives here with its form already unloaded, so unload() must also accept
    // that state.
    void TearDown() override { form.unload(); }
    QWidget* widget(const Control& c) { return window->widget_of(c); }
    void record(Control& c, const std::string& name)
    {
        // The name is captured by value: the handler runs long after the string passed to record()
        // is gone. Setting the handlers replaces those the control had.
        c.on_click = [this, name] { log.push_back(name + " click"); };
        c.on_dbl_click = [this, name] { log.push_back(name + " dbl"); };
    }

    SampleForm form;
    FormWindow* window = nullptr;
    std::vector<std::string> log;
};

TEST_F(FormInput, ClicksReachTheHandlers)
{
    record(form.Ok, "ok");
    record(form.Label2, "label");
    // The model gets its position in twips, 15 to a pixel, so a click at (4, 2) arrives as 60 30.
    // The left button is 1, the right one 2, and Shift is passed as 1.
    form.Label2.on_mouse_down = [this](int b, int s, int x, int y) {
        log.push_back("label down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) +
                      " " + std::to_string(y));
    };
    click_at(widget(form.Ok), {10, 10});
    click_at(widget(form.Label2), {4, 2}, Qt::RightButton, Qt::ShiftModifier);
    click_at(widget(form.Label2), {4, 2});
    send_mouse(widget(form.Label2), QEvent::MouseButtonDblClick, {4, 2}, Qt::LeftButton, Qt::LeftButton);
    // The right button gives a mouse-down but no click. The double-click event is sent on its own
    // and adds just the dbl entry, with no further mouse-down or click.
    EXPECT_EQ(log, (std::vector<std::string>{"ok click", "label down 2 1 60 30", "label down 1 0 60 30",
                                             "label click", "label dbl"}));

    log.clear();
    form.Ok.set_enabled(false);
    click_at(widget(form.Ok), {10, 10});
    EXPECT_TRUE(log.empty()) << "a disabled button does not click";
}

TEST_F(FormInput, EnterAndEscPressTheDefaultAndCancelButtons)
{
    record(form.Ok, "ok");
    record(form.Cancel, "cancel");
    std::vector<int> typed;
    form.Text1.on_key_press = [&](int& k) { typed.push_back(k); };
    // Both keys are sent to the text box and not to the buttons: the form has to pick them out
    // before the box's key press runs, which is why typed stays empty.
    QWidget* text = widget(form.Text1);
    send_key(text, Qt::Key_Return, "\r");
    send_key(text, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(log, (std::vector<std::string>{"ok click", "cancel click"}));
    EXPECT_TRUE(typed.empty()) << "with default and cancel buttons the box does not see Enter and Esc";
}

// Enter in a box of a form without a default button goes to the box's key press alone,
// also when its handler moves the focus onto a button (as a search box does).
TEST_F(BoxEnter, EnterInABoxIsTheBoxsAlone)
{
    const ControlSpec table[] = {
        {.name = "Text1", .kind = ControlKind::TextBox, .left = 0, .top = 0, .width = 1500, .height = 300},
        {.name = "Go",
         .kind = ControlKind::CommandButton,
         .left = 0,
         .top = 400,
         .width = 1500,
         .height = 400,
         .caption = "Go"},
    };
    // Neither control in the table is marked as default or cancel button, so Enter has no button
    // to go to.
    Form f("FormEnter", table);
    f.set_bounds(0, 0, 3000, 2000);
    auto& text = f.control<TextBox>("Text1");
    auto& go = f.control<CommandButton>("Go");
    int clicks = 0, enters = 0;
    go.on_click = [&] { ++clicks; };
    text.on_key_press = [&](int& k) {
        if (k != 13)
            return;
        ++enters;
        // Moves the focus while Enter is still being handled. If the same key press were passed on
        // to the newly focused button, it would click and the count below would be 1.
        go.set_focus();
    };
    f.show();
    text.set_focus();
    send_key(ui.window(f)->widget_of(text), Qt::Key_Return, "\r");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(clicks, 0);
    // This form is local to the test and unknown to the fixture's TearDown, so the test unloads it
    // itself, while the counters its handlers refer to still exist.
    f.unload();
}

TEST_F(FormInput, TypingGoesThroughKeyPressAndTheMaximumLength)
{
    int changes = 0;
    form.Text1.on_change = [&] { ++changes; };
    // The handler gets the key by reference and may change it: a becomes A, and 0 drops the
    // character, as for the exclamation mark.
    form.Text1.on_key_press = [](int& k) {
        if (k >= 'a' && k <= 'z')
            k -= 'a' - 'A';
        if (k == '!')
            k = 0;
    };
    // The limit counts characters and not UTF-8 bytes: AB日C is four characters though 日 alone
    // takes three bytes. The d that follows is refused.
    form.Text1.set_max_length(4);
    auto* edit = static_cast<QLineEdit*>(widget(form.Text1));
    for (const char* ch : {"a", "!", "b", "日", "c", "d"}) {
        QString t = QString::fromUtf8(ch);
        // The key code is right for the letters alone; for the exclamation mark the sum gives a
        // meaningless 1. What gets typed depends on the text sent along.
        send_key(edit, t == QStringLiteral("日") ? Qt::Key_unknown : Qt::Key_A + (ch[0] - 'a'), t);
    }
    EXPECT_EQ(form.Text1.text(), "AB日C");
    EXPECT_EQ(edit->text(), QStringLiteral("AB日C"));
    // One change for each accepted character: the dropped exclamation mark and the refused d do
    // not count.
    EXPECT_EQ(changes, 4);
    send_key(edit, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), "AB日");

    // Backspace has left three characters, so there is room for one more. Home and Right put the
    // cursor after the A, and the x, made a capital by the handler, goes in there.
    send_key(edit, Qt::Key_Home);
    send_key(edit, Qt::Key_Right);
    send_key(edit, Qt::Key_X, "x");
    EXPECT_EQ(form.Text1.text(), "AXB日") << "typing goes where the cursor is";
}

TEST_F(FormInput, TakingTheFocusRunsGotFocusEveryTime)
{
    int got = 0;
    form.Text1.set_text("C:\\WORK");
    form.Text1.on_got_focus = [&] {
        ++got;
        form.Text1.set_sel_start(0);
        form.Text1.set_sel_length(form.Text1.length());
    };
    // Qt delivers focus events to widgets of the active window, so the focus moves below would
    // have no effect before activation.
    ASSERT_TRUE(wait_for([&] { return window->isActiveWindow(); }));
    EXPECT_EQ(form.focused(), &form.Grid1) << "the first of the tab order has the focus at first";
    auto* edit = static_cast<QLineEdit*>(widget(form.Text1));
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("C:\\WORK")) << "the step's selection is shown";
    // The focus has to leave the box first; setting it on a widget that already has it would not
    // run the handler a second time.
    widget(form.Grid1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.focused(), &form.Grid1);
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(got, 2);
    // The seven characters of C:\WORK, selected again by the second run of the handler.
    EXPECT_EQ(form.Text1.sel_length(), 7);

    form.Ok.set_focus();
    EXPECT_TRUE(widget(form.Ok)->hasFocus()) << "focus set by the program moves the widget's";
}

TEST_F(FormInput, ACheckBoxClickTogglesTheModel)
{
    int clicks = 0;
    form.Check1.on_click = [&] { ++clicks; };
    auto* box = static_cast<QCheckBox*>(widget(form.Check1));
    click_at(box, {5, 5});
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_TRUE(box->isChecked());
    form.Check1.set_value(0);
    EXPECT_FALSE(box->isChecked());
    // One click comes from the user and one from set_value(0). Unticking the widget to match the
    // model must not report back as a third.
    EXPECT_EQ(clicks, 2) << "a change by code also runs the click, as on the platform";
}

TEST_F(FormInput, MenuEntriesRunTheirHandlers)
{
    record(form.mnFCopy, "copy");
    record(form.mnEdit, "edit");
    QList<QAction*> top = window->menuBar()->actions();
    // The indexes follow the sample form's menu order: the second top-level entry is mnEdit, and
    // the first entry below the first one is mnFCopy. Adding a menu before them breaks this test.
    top[1]->trigger();
    top[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"edit click", "copy click"}));
}

TEST_F(FormInput, ADropEndsTheDragOnTheTargetWithItsSource)
{
    Control* dropped_source = nullptr;
    int at_x = -1, at_y = -1;
    form.Label1.on_drag_drop = [&](Control& source, int x, int y) {
        dropped_source = &source;
        at_x = x;
        at_y = y;
    };
    QWidget* target = widget(form.Label1);
    // No real drag is run, so the test puts the source into its dragging state itself and then
    // sends the enter and drop events by hand.
    form.Image1.drag_begin();

    // Qt's drag events keep a bare pointer to the data. The test owns it and must keep it alive
    // until both events are handled.
    std::unique_ptr<QMimeData> data(drag_data(form.Image1));
    QDragEnterEvent enter(QPoint(6, 4), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(6, 4), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    // The handler need not have run when sendEvent returns, so the test lets the event loop turn
    // until it has.
    ASSERT_TRUE(wait_for([&] { return dropped_source != nullptr; }));
    EXPECT_EQ(dropped_source, &form.Image1);
    // The drop point (6, 4) in twips: 6 * 15 = 90 and 4 * 15 = 60.
    EXPECT_EQ(at_x, 90);
    EXPECT_EQ(at_y, 60);
    EXPECT_FALSE(form.Image1.dragging()) << "the drop ends the drag";

    // Plain text carries no control as its source, so the target must refuse it on entry.
    QMimeData foreign;
    foreign.setText("not a control");
    QDragEnterEvent other(QPoint(6, 4), Qt::MoveAction, &foreign, Qt::LeftButton, {});
    QApplication::sendEvent(target, &other);
    EXPECT_FALSE(other.isAccepted());
}

TEST_F(FormInput, ResizingTheWindowResizesTheFormAndRunsItsResizeStep)
{
    std::vector<std::pair<int, int>> sizes;
    form.on_resize = [&] { sizes.emplace_back(form.width(), form.height()); };
    // The frame depends on the window system and may be zero, so it is measured. Without a frame
    // 600x450 pixels give a form of 9000 by 6750 twips.
    QSize frame = window->frameGeometry().size() - window->size();
    window->resize(600, 450);
    ASSERT_TRUE(wait_for([&] { return !sizes.empty(); }));
    // The form's size is the outer size: the inside plus the frame, 15 twips a pixel.
    const int width = (600 + frame.width()) * 15, height = (450 + frame.height()) * 15;
    EXPECT_EQ(form.width(), width);
    EXPECT_EQ(form.height(), height);
    // The last report is compared, since one resize may arrive in more than one step.
    EXPECT_EQ(sizes.back(), std::make_pair(width, height));
    EXPECT_EQ(window->size(), QSize(600, 450)) << "the report does not resize the window again";
}

// Only a form shown too low for its controls grows to hold them: a window the user makes
// smaller than its controls stays as small as the user made it.
TEST_F(FormInput, AWindowShrunkBelowItsControlsKeepsTheUsersSize)
{
    int resizes = 0;
    form.on_resize = [&] { ++resizes; };
    window->resize(600, 100);
    ASSERT_TRUE(wait_for([&] { return resizes > 0; }));
    // Gives a resize queued in answer to the first one its chance to run before the size is
    // checked; without it the window could still grow back unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(600, 100));
}

TEST_F(FormInput, TheFrameCloseRequestRunsQueryUnloadThenUnloads)
{
    form.on_query_unload = [this] { log.push_back("query"); };
    form.on_unload = [this] { log.push_back("unload"); };
    window->close();
    // close() works synchronously, so both handlers have run when it returns, the query before the
    // unload.
    EXPECT_EQ(log, (std::vector<std::string>{"query", "unload"}));
    EXPECT_FALSE(form.loaded());
    // The lookup is made afresh rather than through the fixture's window pointer, which may not be
    // used once the form is unloaded.
    EXPECT_EQ(ui.window(form), nullptr);
}

TEST_F(FormInput, TimersTickWhileEnabled)
{
    int ticks = 0;
    form.Timer1.on_timer = [&] { ++ticks; };
    form.Timer1.set_interval(20);
    // Waiting for two ticks shows that the timer repeats and does not fire just once.
    ASSERT_TRUE(wait_for([&] { return ticks >= 2; }));
    form.Timer1.set_enabled(false);
    int stopped_at = ticks;
    // A timer of the same interval, started after the stop, ticks a few times: a stopped
    // timer that still ran would have ticked by then too.
    QTimer witness;
    int witness_ticks = 0;
    QObject::connect(&witness, &QTimer::timeout, [&] { ++witness_ticks; });
    witness.start(20);
    ASSERT_TRUE(wait_for([&] { return witness_ticks >= 4; }));
    EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
}  // namespace zuv::ui::qt
