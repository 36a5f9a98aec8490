// The window shows the focus the form chose and hands the user's moves back to it: the
// first focus skips a control that is no tab stop, Tab and Shift+Tab go along the form's
// tab order, and a click on a control that is no tab stop still gives it the focus.
#include <QApplication>
#include <string>

#include "tests/ui_qt/qt_fixture.h"
#include "ui/check_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv::ui::qt {
namespace {

using testing::QtTest;
using testing::send_key;
using testing::wait_for;

// TabIndex 0 is no tab stop; the table lists the controls out of tab order.
const ControlSpec kFocusTable[] = {
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .left = 120,
     .top = 900,
     .width = 1200,
     .height = 420,
     .caption = "OK",
     .tab_index = 2},
    {.name = "Check1",
     .kind = ControlKind::CheckBox,
     .left = 120,
     .top = 120,
     .width = 2400,
     .height = 300,
     .caption = "音声",
     .tab_index = 0,
     .tab_stop = false},
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .left = 120,
     .top = 480,
     .width = 3000,
     .height = 360,
     .tab_index = 1},
    {.name = "Command2",
     .kind = ControlKind::CommandButton,
     .left = 1500,
     .top = 900,
     .width = 1200,
     .height = 420,
     .caption = "中止",
     .tab_index = 3},
};

struct FocusForm : Form {
    FocusForm() : Form("Form5", kFocusTable) { set_bounds(0, 0, 4200, 2400); }
    CommandButton& Command1 = control<CommandButton>("Command1");
    CheckBox& Check1 = control<CheckBox>("Check1");
    TextBox& Text1 = control<TextBox>("Text1");
    CommandButton& Command2 = control<CommandButton>("Command2");
};

class Focus : public QtTest {
protected:
    void SetUp() override
    {
        form.show();
        window = ui.window(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(wait_for([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override { form.unload(); }
    QWidget* widget(const Control& c) { return window->widget_of(c); }
    // The control whose widget has the keyboard focus in the window.
    std::string widget_focus()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }

    FocusForm form;
    FormWindow* window = nullptr;
};

TEST_F(Focus, TheFirstFocusIsTheFormsChoice)
{
    EXPECT_EQ(form.focused(), &form.Text1);
    EXPECT_EQ(widget_focus(), "Text1");
}

TEST_F(Focus, TabAndShiftTabFollowTheFormsOrder)
{
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int key;
        const Control* to;
    };
    const Step steps[] = {
        {{}, Qt::Key_Tab, &form.Command1},
        {{}, Qt::Key_Tab, &form.Command2},
        {{}, Qt::Key_Tab, &form.Text1},  // round, past the control that is no tab stop
        {Qt::ShiftModifier, Qt::Key_Backtab, &form.Command2},
        {Qt::ShiftModifier, Qt::Key_Backtab, &form.Command1},
    };
    for (const Step& s : steps) {
        send_key(QApplication::focusWidget(), s.key, {}, s.modifiers);
        EXPECT_EQ(form.focused(), s.to) << s.to->name();
        EXPECT_EQ(widget_focus(), s.to->name());
    }
}

TEST_F(Focus, AClickGivesTheFocusToAControlThatIsNoTabStop)
{
    widget(form.Check1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.focused(), &form.Check1);
    send_key(widget(form.Check1), Qt::Key_Tab);
    EXPECT_EQ(form.focused(), &form.Text1) << "Tab goes on from the clicked control's place";
    EXPECT_EQ(widget_focus(), "Text1");
}

TEST_F(Focus, ADisabledControlIsPassedOver)
{
    form.Command2.set_enabled(false);
    form.Command1.set_focus();
    send_key(widget(form.Command1), Qt::Key_Tab);
    EXPECT_EQ(form.focused(), &form.Text1);
    EXPECT_EQ(widget_focus(), "Text1");
}

}  // namespace
}  // namespace zuv::ui::qt
