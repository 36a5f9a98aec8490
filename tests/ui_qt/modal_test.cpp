// Modal forms in their own modal window, and the message and input boxes with the
// buttons, icons, titles and answers of the numeric styles.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "tests/ui_qt/qt_fixture.h"
#include "ui/dialogs.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv::ui::qt {
namespace {

using testing::click_at;
using testing::QtTest;

// Opens modal forms, message boxes and input boxes, whose calls return only once the window is
// closed. A test therefore first hands its actions to when_modal_shows(), then makes the blocking
// call, during which a timer finds the window and runs them. The actions record what they see in
// the test's local variables and close the window, and most checks follow after the call has
// returned. Scheduling after the blocking call would leave nobody to close the window.
const ControlSpec kDialogTable[] = {
    {.name = "Text1", .kind = ControlKind::TextBox, .left = 120, .top = 120, .width = 3000, .height = 360},
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .left = 120,
     .top = 600,
     .width = 1200,
     .height = 420,
     .caption = "OK",
     .is_default = true},
};

std::string g_target_dir;  // the shared variable a dialog hands its result back through

struct Form3 : Form {
    Form3() : Form("Form3", kDialogTable)
    {
        set_border_style(BorderStyle::FixedDouble);
        set_bounds(1500, 1500, 3600, 1800);
        // The text is copied out before unload() ends the showing, so the caller finds it in
        // g_target_dir as soon as show_modal() returns.
        Command1.on_click = [this] {
            g_target_dir = Text1.text();
            unload();
        };
    }
    TextBox& Text1 = control<TextBox>("Text1");
    CommandButton& Command1 = control<CommandButton>("Command1");
};

// Runs `work` on the first modal window that shows up, from the event loop; gives up
// (and closes it) after a few seconds so that a fault fails the test instead of hanging.
void when_modal_shows(std::function<void(QWidget*)> work)
{
    // The timer and the clock must outlive this function, which returns before the first tick: the
    // timer is on the heap and deletes itself, and the lambda shares ownership of the clock.
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, work, started] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && started->elapsed() < 5000)
            return;
        // Stopped before the work runs, because the work may process events itself and another
        // tick would run it a second time. deleteLater() is used since this lambda is still being
        // called by the timer.
        poll->stop();
        poll->deleteLater();
        if (modal) {
            work(modal);
        } else {
            ADD_FAILURE() << "no modal window appeared";
        }
    });
    poll->start(10);
}

TEST_F(QtTest, AModalFormRunsInItsOwnModalWindowUntilItUnloads)
{
    Form3 dialog;
    bool was_modal = false, fixed = false, frame_ok = false;
    FormWindow* shown = nullptr;
    when_modal_shows([&](QWidget* modal) {
        // The window is asked for in here because it exists only while the form is loaded; after
        // the unload the same call gives null.
        shown = ui.window(dialog);
        was_modal = modal == shown && shown->isVisible() && shown->isModal();
        // A fixed double border: no resizing, no maximize box; the control box stays.
        fixed = shown->minimumSize() == shown->maximumSize();
        Qt::WindowFlags f = shown->windowFlags();
        frame_ok = !(f & Qt::WindowMaximizeButtonHint) && (f & Qt::WindowCloseButtonHint);
        dialog.Text1.set_text("C:\\WORK");
        // The click runs Command1's handler, which unloads the form, so nothing may use `shown`
        // after it.
        click_at(shown->widget_of(dialog.Command1), {5, 5});
    });
    // Emptied so that only this dialog's handler can supply the expected text. The work scheduled
    // above has not run yet, as it needs the event loop of show_modal().
    g_target_dir.clear();
    dialog.show_modal();
    EXPECT_TRUE(was_modal);
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(frame_ok);
    EXPECT_EQ(g_target_dir, "C:\\WORK");
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(ui.window(dialog), nullptr) << "the window goes with the form";
}

TEST_F(QtTest, AHiddenModalFormEndsTheShowingStaysLoadedAndShowsItsStateAgain)
{
    Form3 dialog;
    // Hiding is enough to make show_modal() return, but unlike unload() it keeps the form and its
    // controls' state for the next showing.
    when_modal_shows([&](QWidget*) { dialog.hide(); });
    dialog.show_modal();
    EXPECT_TRUE(dialog.loaded());
    EXPECT_FALSE(dialog.visible());

    // Set while the form is hidden, so the second showing has to bring the new text to the widget.
    dialog.Text1.set_text("kept");
    QString shown_text;
    when_modal_shows([&](QWidget* modal) {
        // Read through Qt's property system, so the test need not know which widget class draws
        // the text box.
        shown_text = static_cast<FormWindow*>(modal)->widget_of(dialog.Text1)->property("text").toString();
        dialog.unload();
    });
    dialog.show_modal();
    EXPECT_EQ(shown_text, QStringLiteral("kept"));
    EXPECT_FALSE(dialog.loaded());
}

TEST_F(QtTest, TheWindowActiveBeforeAModalFormIsActiveAgainAfterIt)
{
    Form3 main_form;
    main_form.show();
    FormWindow* main_window = ui.window(main_form);
    ASSERT_NE(main_window, nullptr);
    // Activation arrives with events, so it is waited for; without this the check after the dialog
    // could not show that the activation came back.
    ASSERT_TRUE(testing::wait_for([&] { return QApplication::activeWindow() == main_window; }));
    Form3 dialog;
    when_modal_shows([&](QWidget*) { dialog.unload(); });
    dialog.show_modal();
    // Keys go to the main window's focused control again, and message boxes centre on it.
    EXPECT_TRUE(testing::wait_for([&] { return QApplication::activeWindow() == main_window; }));
    main_form.unload();
}

// One message box to show: `style` adds a button set and an icon code, as in kMbOkCancel +
// kMbExclamation, and an empty `title` expects the default "ZUV". googletest finds PrintTo by
// argument lookup and prints the case's name in place of its raw bytes.
struct BoxCase {
    const char* what;
    int style;
    const char* title;
    QStringList buttons;  // in any order: the platform's style lays them out
    QMessageBox::Icon icon;
    QString press;  // the button pressed; "" presses Esc
    int answer;
    friend void PrintTo(const BoxCase& b, std::ostream* os) { *os << b.what; }
};

class MessageBoxStyles : public QtTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxStyles, ShowTheStyleAndAnswerItsCode)
{
    const BoxCase& bc = GetParam();
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    when_modal_shows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        text = box->text();
        // Stays null when no button bears the wanted text, as with the empty string, and then Esc
        // is sent instead.
        QAbstractButton* press = nullptr;
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) {
            buttons << b->text();
            if (b->text() == bc.press)
                press = b;
        }
        if (press) {
            press->click();
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &esc);
        }
    });
    EXPECT_EQ(msg_box("ファイルを削除します", bc.style, bc.title), bc.answer);
    EXPECT_EQ(title, QString::fromUtf8(*bc.title ? bc.title : "ZUV"));
    EXPECT_EQ(text, QStringLiteral("ファイルを削除します"));
    EXPECT_EQ(icon, bc.icon);
    // Sorted copies are compared because the order of the buttons depends on the platform's style.
    QStringList sorted_shown = buttons, sorted_want = bc.buttons;
    sorted_shown.sort();
    sorted_want.sort();
    EXPECT_EQ(sorted_shown, sorted_want);
}

// The Esc cases fix what closing without a button answers: OK for a lone OK button, Cancel where
// there is one, and No for Yes/No. The lambda at the end makes `what` part of the test's name, so
// it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxStyles,
    ::testing::Values(
        BoxCase{"OkOnly", kMbOk, "", {"OK"}, QMessageBox::NoIcon, "OK", kIdOk},
        BoxCase{"OkOnlyEsc", kMbOk + kMbInformation, "ZUV", {"OK"}, QMessageBox::Information, "", kIdOk},
        BoxCase{"OkCancel",
                kMbOkCancel + kMbExclamation,
                "コピー",
                {"OK", "キャンセル"},
                QMessageBox::Warning,
                "キャンセル",
                kIdCancel},
        BoxCase{"OkCancelEsc", kMbOkCancel, "", {"OK", "キャンセル"}, QMessageBox::NoIcon, "", kIdCancel},
        BoxCase{"YesNoCancel",
                kMbYesNoCancel + kMbQuestion,
                "",
                {"はい", "いいえ", "キャンセル"},
                QMessageBox::Question,
                "はい",
                kIdYes},
        BoxCase{
            "YesNo", kMbYesNo + kMbQuestion, "", {"はい", "いいえ"}, QMessageBox::Question, "いいえ", kIdNo},
        BoxCase{"YesNoEsc", kMbYesNo, "", {"はい", "いいえ"}, QMessageBox::NoIcon, "", kIdNo}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(QtTest, TheInputBoxGivesTheTextOrNothingWhenCancelled)
{
    struct Case {
        const char* typed;
        bool ok;
        const char* answer;
    };
    // The second case types text and then rejects the dialog, so the empty answer shows that a
    // cancelled box drops what was typed.
    for (const Case& c : {Case{"notepad README", true, "notepad README"}, Case{"ignored", false, ""}}) {
        QString title, label, preset;
        when_modal_shows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            label = dialog->labelText();
            preset = dialog->textValue();
            // Replaces the preset, which was recorded just before; an accepted box must answer
            // with this text and not with "README".
            dialog->setTextValue(QString::fromUtf8(c.typed));
            if (c.ok)
                dialog->accept();
            else
                dialog->reject();
        });
        EXPECT_EQ(input_box("必要ならパラメータを追加してください。", "実行", "README"), c.answer);
        EXPECT_EQ(title, QStringLiteral("実行"));
        EXPECT_EQ(label, QStringLiteral("必要ならパラメータを追加してください。"));
        EXPECT_EQ(preset, QStringLiteral("README"));
    }
    QString untitled;
    when_modal_shows([&](QWidget* modal) {
        untitled = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    // Called with the prompt alone, to show that the title falls back to "ZUV".
    input_box("コマンドを実行します。");
    EXPECT_EQ(untitled, QStringLiteral("ZUV"));
}

}  // namespace
}  // namespace zuv::ui::qt
