// Forms: creation from the table, load and unload with the return to the design state,
// lazily loaded program-wide forms, modal shows through the scripted UI, resize events,
// centring and the mouse pointer record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testing/recording_services.h"
#include "sample_form.h"
#include "ui/form_ref.h"
#include "ui/testing/scripted_ui.h"

namespace zuv::ui::test {
namespace {

using testing::ScriptedUi;

// Records every change observers are told of, as "Name:property" lines.
class ChangeRecorder : public FormObserver {
public:
    // Both overrides write the name and the property's number in one format, so form and control
    // changes share a list and keep the order in which they arrived.
    void form_changed(Form& f, Property p) override
    {
        lines.push_back(f.name() + ":" + std::to_string(int(p)));
    }
    void control_changed(Control& c, Property p) override
    {
        lines.push_back(c.name() + ":" + std::to_string(int(p)));
    }
    // Compares whole lines, so the text asked for should come from prop().
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> lines;
};

// Builds the line that ChangeRecorder writes, so the tests name a Property and do not depend on
// the number behind it.
std::string prop(const std::string& name, Property p) { return name + ":" + std::to_string(int(p)); }

TEST(FormTable, CreatesEveryRowWithItsKindPlaceAndContainer)
{
    SampleForm f;
    // One control for each row of the table, members of control arrays and menu items included.
    EXPECT_EQ(f.controls().size(), sample_table().size());
    EXPECT_EQ(f.Image1.container(), &f.Picture1);
    EXPECT_EQ(f.Text1.container(), &f.Frame1);
    // A null container means that the control lies directly on the form.
    EXPECT_EQ(f.Command1.container(), nullptr);
    EXPECT_EQ(f.Label1.font(), (Font{"ＭＳ ゴシック", 12, true}));
    EXPECT_EQ(f.Image1.picture(), "drive_a.png");
    EXPECT_EQ(f.Image1.drag_icon(), "drag1.png");
    EXPECT_EQ(f.Picture1.back_color(), (Color{192, 192, 192}));
    EXPECT_EQ(f.Text1.text(), "*.*");
    EXPECT_TRUE(f.Command1.is_default());
    EXPECT_TRUE(f.Command2.is_cancel());
    EXPECT_EQ(f.default_button(), &f.Command1);
    EXPECT_EQ(f.cancel_button(), &f.Command2);
    EXPECT_EQ((std::vector{f.Line1.x1(), f.Line1.y1(), f.Line1.x2(), f.Line1.y2()}),
              (std::vector{360, 1560, 4920, 1560}));
    EXPECT_EQ(f.Grid1.kind(), ControlKind::Grid);
    EXPECT_EQ(f.find("Check2"), nullptr) << "array members are found by their index";
    // The members of a control array share one name, so a lookup by name alone gives null and the
    // index has to come with it.
    EXPECT_EQ(f.find("Check2", 1), &f.Check2[1]);
    // A later row of the same container lies over an earlier one.
    EXPECT_GT(f.Image2.z_order(), f.Image1.z_order());
    // Lists the controls directly inside the picture box, in the order of their rows.
    EXPECT_EQ(f.children(&f.Picture1), (std::vector<Control*>{&f.Image1, &f.Image2, &f.Label1}));
    EXPECT_EQ(f.mnFile.items(), (std::vector<Menu*>{&f.mnFCopy, &f.x}));
}

TEST(FormLifeCycle, LoadRunsTheLoadStepOnceAndUnloadRunsTheUnloadStep)
{
    SampleForm f;
    int loads = 0, unloads = 0;
    f.on_load = [&] { ++loads; };
    f.on_unload = [&] { ++unloads; };
    EXPECT_FALSE(f.loaded());
    f.load();
    // The second call finds the form loaded and does nothing. The second unload() below is ignored
    // in the same way, so each step counts 1, and a load after the unload runs the load step
    // again.
    f.load();
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(loads, 1);
    f.unload();
    f.unload();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(unloads, 1);
    f.load();
    EXPECT_EQ(loads, 2);
}

TEST(FormLifeCycle, TheNextLoadAfterAnUnloadStartsFromTheDesignState)
{
    SampleForm f;
    // The changes below cover each kind of state that has to go back: form properties, position,
    // stacking order, list contents, a timer, a file pattern, a menu mark and the mouse pointer.
    f.load();
    f.set_caption("changed");
    f.move(100, 200);
    f.Label1.set_caption("解凍先");
    f.Label1.set_visible(false);
    f.Command1.set_enabled(false);
    f.Image1.bring_to_front();
    f.Check2[0].set_value(1);
    f.List1.add_item("C:\\A.TXT");
    f.Timer1.set_interval(300);
    f.Text1.set_text("*.TXT");
    f.Text1.set_max_length(12);
    (void)f.File1.set_pattern("*.txt");
    f.mnFCopy.set_checked(true);
    f.set_mouse_pointer(kPointerHourglass);
    f.unload();

    ChangeRecorder seen;
    // Added after the unload, so it sees just what the next load() does. The counts of 1 further
    // down show that the design state is put back during the load, with one notice for each
    // changed property.
    f.add_observer(&seen);
    f.load();
    EXPECT_EQ(f.caption(), "見本");
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.width(), 8400);
    EXPECT_EQ(f.Label1.caption(), "a");
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_TRUE(f.Command1.enabled());
    // Undoes bring_to_front(): the later row, Image2, lies on top again.
    EXPECT_LT(f.Image1.z_order(), f.Image2.z_order());
    EXPECT_EQ(f.Check2[0].value(), 0);
    EXPECT_EQ(f.List1.list_count(), 0);
    EXPECT_EQ(f.Timer1.interval(), 2000);
    EXPECT_EQ(f.Text1.text(), "*.*");
    EXPECT_EQ(f.Text1.max_length(), 0);
    EXPECT_EQ(f.File1.pattern(), "*.exe;*.com");
    EXPECT_FALSE(f.mnFCopy.checked());
    EXPECT_EQ(f.mouse_pointer(), kPointerDefault);
    // The renderer follows the return to the design state.
    EXPECT_EQ(seen.count(prop("Label1", Property::Caption)), 1);
    EXPECT_EQ(seen.count(prop("Image1", Property::ZOrder)), 1);
    EXPECT_EQ(seen.count(prop("Sample", Property::Caption)), 1);
    // The form was declared first and outlives the recorder, so its pointer must be taken out
    // before the recorder is destroyed.
    f.remove_observer(&seen);
}

TEST(FormLifeCycle, PuttingTheDesignStateBackRunsNoEventHandlers)
{
    SampleForm f;
    f.load();
    f.Text1.set_text("*.TXT");
    f.Check2[1].set_value(1);
    int text_changes = 0, clicks = 0;
    // The handlers are set after the edits. Going back from "*.TXT" to "*.*" and from 1 to 0 are
    // real changes of value, and still neither handler may run.
    f.Text1.on_change = [&] { ++text_changes; };
    f.Check2.on_click([&](int) { ++clicks; });
    f.unload();
    f.load();
    EXPECT_EQ(f.Text1.text(), "*.*");
    EXPECT_EQ(f.Check2[1].value(), 0);
    EXPECT_EQ(text_changes, 0);
    EXPECT_EQ(clicks, 0);
}

TEST(FormLifeCycle, ResetControlsBeforeTheFirstLoadAppliesTheTable)
{
    SampleForm f;
    f.Label1.set_caption("x");
    f.Image2.set_visible(false);
    // Works on a form that has not been loaded yet, so the table is enough to restore the
    // controls.
    f.reset_controls();
    EXPECT_EQ(f.Label1.caption(), "a");
    EXPECT_TRUE(f.Image2.visible());
}

// A second form over the sample table that counts its loads, so the tests can tell a new load from
// a mere access.
struct Dialog : Form {
    Dialog() : Form("Dialog", sample_table())
    {
        on_load = [this] { ++loads; };
    }
    int loads = 0;
    // The references are bound after the Form constructor has made the controls from the table,
    // which is why the lookup by name can succeed here.
    TextBox& Text1 = control<TextBox>("Text1");
    CommandButton& Command1 = control<CommandButton>("Command1");
    CommandButton& Command2 = control<CommandButton>("Command2");
};

TEST(FormRefTest, TouchingAFormThatIsNotLoadedLoadsIt)
{
    // Creates no form by itself, so peek() gives null until something reaches for the object.
    FormRef<Dialog> dialog;
    EXPECT_EQ(dialog.peek(), nullptr);
    EXPECT_FALSE(dialog.loaded());
    Dialog& object = dialog.object();
    EXPECT_FALSE(object.loaded()) << "object() reaches the form without loading it";
    // The arrow loads the form when needed. The first use raises loads to 1, and the second finds
    // it loaded.
    EXPECT_EQ(dialog->loads, 1);
    EXPECT_EQ(dialog->loads, 1) << "a loaded form is not loaded again";
    dialog->unload();
    // get() loads as the arrow does. Coming after an unload, it makes loads 2 on the same object.
    EXPECT_EQ(&dialog.get(), &object) << "the object lives on across unloads";
    EXPECT_EQ(object.loads, 2);
    // Unlike an unload, this ends the object itself, so the next arrow makes a new form whose
    // counter starts from 0 and reads 1 after its load.
    dialog.destroy();
    EXPECT_EQ(dialog.peek(), nullptr);
    EXPECT_EQ(dialog->loads, 1) << "a destroyed form starts afresh";
}

TEST(ModalForm, AScriptSetsControlsAndTheResultComesBackThroughASharedVariable)
{
    ScriptedUi ui;
    std::string target_dir = "unchanged";
    FormRef<Dialog> dialog;
    // Reaching through the arrow loads the form, which is load number one. The handlers survive
    // the unload, so the one set for Command2 still works in the second show.
    dialog->Command1.on_click = [&] {
        target_dir = dialog->Text1.text();
        dialog->unload();
    };
    dialog->Command2.on_click = [&] {
        target_dir = "";
        dialog->unload();
    };
    // Must be registered before show_modal(), which runs the script while the form is open and
    // returns after the form has closed.
    ui.on_modal("Dialog", [](Form& f) {
        auto& d = static_cast<Dialog&>(f);
        EXPECT_TRUE(d.modal());
        EXPECT_TRUE(d.visible());
        d.Text1.set_text("D:\\WORK");
        // Runs the handler above, which copies the text out before it unloads the form. Read after
        // the unload and another load, the box would hold the table's text again.
        d.Command1.user_click();
    });
    dialog->show_modal();
    EXPECT_EQ(target_dir, "D:\\WORK");
    EXPECT_FALSE(dialog.loaded());
    // object() is used because the arrow would load the form again and so raise the count checked
    // below.
    EXPECT_FALSE(dialog.object().modal());

    ui.on_modal("Dialog", [](Form& f) { static_cast<Dialog&>(f).Command2.user_click(); });
    dialog->show_modal();
    EXPECT_EQ(target_dir, "");
    EXPECT_EQ(dialog.object().loads, 2);
    EXPECT_EQ(ui.log(), (std::vector<std::string>{"modal Dialog", "modal Dialog"}));
}

TEST(ModalForm, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    ScriptedUi ui;
    Dialog d;
    std::vector<std::string> pressed;
    d.Command1.on_click = [&] {
        pressed.push_back("ok");
        d.unload();
    };
    d.Command2.on_click = [&] {
        pressed.push_back("cancel");
        d.unload();
    };
    // press_enter() reports whether there was a button to press. The handler it reaches unloads
    // the form, which ends the show.
    ui.on_modal("Dialog", [&](Form& f) { EXPECT_TRUE(ui.press_enter(f)); });
    d.show_modal();
    ui.on_modal("Dialog", [&](Form& f) { EXPECT_TRUE(ui.press_escape(f)); });
    d.show_modal();
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));

    Dialog without;
    // Without a default button Enter finds nothing to press and the call gives false. The form
    // need not be shown for this.
    without.Command1.set_default(false);
    without.Command1.on_click = [&] { pressed.push_back("ok"); };
    EXPECT_FALSE(ui.press_enter(without));
}

TEST(ModalForm, HidingAFormEndsItsModalShowAndKeepsItLoaded)
{
    ScriptedUi ui;
    Dialog d;
    ui.on_modal("Dialog", [](Form& f) { f.hide(); });
    d.show_modal();
    // Hiding, in contrast to unloading, ends the show but leaves the form loaded, so no unload
    // step has run when show_modal() returns.
    EXPECT_TRUE(d.loaded());
    EXPECT_FALSE(d.visible());
    EXPECT_FALSE(d.modal());
}

TEST(ModalForm, UnexpectedOrUnclosedModalFormsFailLoudlyAndAreUnloaded)
{
    // Declared outside the block because the callback still writes to it while ScriptedUi is being
    // destroyed. The third message, about the unused script for "Other", arrives at that moment,
    // so the failures are checked after the block.
    std::vector<std::string> failures;
    {
        ScriptedUi ui([&](const std::string& m) { failures.push_back(m); });
        Dialog d;
        // With no script there is nobody to close the form, so the failure is reported and the
        // form unloaded, which lets the call return.
        d.show_modal();
        EXPECT_FALSE(d.loaded());
        // An empty script closes nothing, which gives the second failure.
        ui.on_modal("Dialog", [](Form&) {});
        d.show_modal();
        EXPECT_FALSE(d.loaded());
        ui.on_modal("Other", [](Form&) {});
    }
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "modal form Dialog shown with no script");
    EXPECT_EQ(failures[1], "the script left modal form Dialog open");
    EXPECT_EQ(failures[2], "modal form Other was never shown for its script");
}

TEST(ModalForm, ScriptedUiPutsBackTheBackendInstalledBefore)
{
    ScriptedUi outer;
    {
        ScriptedUi inner;
        // Backends nest: the inner one takes over while it lives and hands back to the outer one
        // when it goes, so they must end in reverse order of creation.
        EXPECT_EQ(installed_backend(), &inner);
    }
    EXPECT_EQ(installed_backend(), &outer);
}

TEST(FormResize, RunsOnTheFirstShowAndOnEverySizeChangeOfALoadedForm)
{
    ScriptedUi ui;
    SampleForm f;
    std::vector<int> heights;
    f.on_resize = [&] { heights.push_back(f.height()); };
    f.set_size(8000, 6000);  // not loaded: no event
    // Changes the width during the load, which runs on_resize once with height 6000. The show does
    // not add a second event for the same load.
    f.on_load = [&] { f.set_size(9690, 6000); };
    f.show();  // the load step's resize counts as the first
    EXPECT_EQ(heights, (std::vector<int>{6000}));
    f.set_size(9690, 6000);  // unchanged
    f.move(10, 10);          // position only
    f.set_size(9690, 1100);
    EXPECT_EQ(heights, (std::vector<int>{6000, 1100}));
    f.unload();
    heights.clear();
    // With no load step to change the size, the show itself has to run the event. The height is
    // 6000 and not 1100, because the load has put the design size back.
    f.on_load = nullptr;
    f.show();
    EXPECT_EQ(heights, (std::vector<int>{6000})) << "the first show of a new load, at the design size";
}

TEST(FormPlacement, CentresOnTheScreen)
{
    platform::fakes::RecordingServices services;
    services.screen().set_size_twips(15360, 11520);
    SampleForm f;
    f.set_size(4440, 5175);
    f.centre_on_screen();
    // For this screen left is 10920 / 2 = 5460, and top is 6345 / 2, which whole-number division
    // cuts to 3172.
    EXPECT_EQ(f.left(), (15360 - 4440) / 2);
    EXPECT_EQ(f.top(), (11520 - 5175) / 2);
}

TEST(FormPlacement, AFormLargerThanTheAvailableAreaIsFittedInsideKeepingItsProportions)
{
    struct Case {
        const char* what;
        platform::ScreenArea area;
        int width, height;  // of the form
        // The smaller of the two ratios scales both sides. In the last case 6000 / 12000 is less
        // than 4000 / 6000, so the form is halved to 6000 by 3000; it then starts at left 900, and
        // its top is 300 + (4000 - 3000) / 2 = 800.
        int fitted_width, fitted_height, left, top;
    } cases[] = {
        {"fits", {0, 0, 14400, 8100}, 8400, 3885, 8400, 3885, 3000, 2107},
        {"too tall", {0, 0, 14400, 8100}, 8000, 10000, 6480, 8100, 3960, 0},
        {"too wide", {0, 0, 6000, 8100}, 9000, 3000, 6000, 2000, 0, 3050},
        {"both, beside a side panel", {900, 300, 6000, 4000}, 12000, 6000, 6000, 3000, 900, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::fakes::RecordingServices services;
        // The screen reaches exactly to the far edges of the area, 6900 by 4300 in the last case,
        // so centring on the whole screen instead of the area would give other positions there.
        services.screen().set_size_twips(c.area.left + c.area.width, c.area.top + c.area.height);
        services.screen().set_available_area(c.area);
        SampleForm f;
        f.set_size(c.width, c.height);
        f.centre_on_screen();
        EXPECT_EQ(f.width(), c.fitted_width);
        EXPECT_EQ(f.height(), c.fitted_height);
        EXPECT_EQ(f.left(), c.left);
        EXPECT_EQ(f.top(), c.top);
    }
}

TEST(MousePointer, EverySettingIsRecordedInOrderWithTheOtherServices)
{
    platform::fakes::RecordingServices services;
    ScriptedUi ui;
    SampleForm f;
    ChangeRecorder seen;
    f.add_observer(&seen);
    f.set_mouse_pointer(kPointerHourglass);
    platform::services().sound->beep();
    f.Command1.set_mouse_pointer(kPointerHourglass);
    // Repeats the value the form already has. The services record it all the same, but observers
    // are not told, which leaves them two changes: to the hourglass and back.
    f.set_mouse_pointer(kPointerHourglass);
    f.set_mouse_pointer(kPointerDefault);
    // A member of a control array is recorded with its index in parentheses after the shared name.
    f.Check2[2].set_mouse_pointer(kPointerHourglass);
    EXPECT_EQ(
        services.events(),
        (std::vector<std::string>{"pointer Sample 11", "beep", "pointer Sample.Command1 11",
                                  "pointer Sample 11", "pointer Sample 0", "pointer Sample.Check2(2) 11"}));
    EXPECT_EQ(seen.count(prop("Sample", Property::Pointer)), 2) << "observers hear of changes only";
    f.remove_observer(&seen);
}

TEST(Refresh, IsCountedPerForm)
{
    ScriptedUi ui;
    SampleForm f;
    f.refresh();
    // A control's refresh counts for the form it belongs to, so the two calls add up under
    // "Sample".
    f.List1.refresh();
    EXPECT_EQ(ui.refresh_calls("Sample"), 2);
    EXPECT_EQ(ui.refresh_calls("Other"), 0);
}

}  // namespace
}  // namespace zuv::ui::test

namespace zuv::ui::test {
namespace {

// The comment dialog's layout: the text box is first in tab order and selects its text
// when it gets the focus.
const ControlSpec kCommentTable[] = {
    {.name = "Label1", .kind = ControlKind::Label, .tab_index = 3},
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .caption = "OK",
     .tab_index = 1,
     .is_default = true},
    {.name = "Command2",
     .kind = ControlKind::CommandButton,
     .caption = "キャンセル",
     .tab_index = 2,
     .is_cancel = true},
    {.name = "Check1", .kind = ControlKind::CheckBox, .tab_index = 0, .tab_stop = false},
    {.name = "Text1", .kind = ControlKind::TextBox, .tab_index = 0},
};

struct CommentDialog : Form {
    CommentDialog() : Form("Form2", kCommentTable)
    {
        // Selects the whole text at each arrival of the focus, so that typing replaces the old
        // comment, and counts the arrivals for the test.
        Text1.on_got_focus = [this] {
            ++focus_events;
            Text1.set_sel_start(0);
            Text1.set_sel_length(Text1.length());
        };
        Command1.on_click = [this] { unload(); };
    }
    TextBox& Text1 = control<TextBox>("Text1");
    CommandButton& Command1 = control<CommandButton>("Command1");
    int focus_events = 0;
};

TEST(FormFocus, ShowingGivesTheFocusToTheFirstTabStopThatTakesInput)
{
    testing::ScriptedUi ui;
    CommentDialog d;
    // Loading comes first because it puts the table's values back and would wipe out a text set
    // earlier. show_modal() then finds the form loaded and keeps the text.
    d.load();
    d.Text1.set_text("古いコメント");
    ui.on_modal("Form2", [&](Form& f) {
        // Check1 has the same TabIndex 0 and an earlier row, but it is no tab stop, so the text
        // box is chosen.
        EXPECT_EQ(f.focused(), &d.Text1);
        EXPECT_EQ(d.Text1.selected_text(), "古いコメント");
        d.Text1.set_focus();  // focus it has already: no second event
        EXPECT_EQ(d.focus_events, 1);
        d.Command1.set_focus();
        d.Text1.set_focus();
        // One event from the show and one from coming back after Command1. The set_focus() on the
        // control that already had the focus added none.
        EXPECT_EQ(d.focus_events, 2);
        d.Command1.user_click();
    });
    d.show_modal();
    EXPECT_EQ(d.focused(), nullptr) << "an unloaded form has no focus";

    ui.on_modal("Form2", [&](Form& f) {
        EXPECT_EQ(f.focused(), f.find("Command1")) << "disabled and non-tab-stop controls are passed over";
        f.unload();
    });
    d.load();
    // Set after load(), which would otherwise enable the box again from the table. With Text1
    // disabled and Check1 no tab stop, Command1 with TabIndex 1 is next in line.
    d.Text1.set_enabled(false);
    d.show_modal();
}

// A form for Tab: two controls share TabIndex 1 (the table decides between them), one is
// no tab stop, a list sits in a frame, and a label never takes the focus.
const ControlSpec kTabTable[] = {
    {.name = "Label1", .kind = ControlKind::Label, .tab_index = 0},
    {.name = "Text1", .kind = ControlKind::TextBox, .tab_index = 2},
    {.name = "Check1", .kind = ControlKind::CheckBox, .tab_index = 1},
    {.name = "Command1", .kind = ControlKind::CommandButton, .tab_index = 1},
    {.name = "Command2", .kind = ControlKind::CommandButton, .tab_index = 3, .tab_stop = false},
    {.name = "Frame1", .kind = ControlKind::Frame},
    {.name = "List1", .kind = ControlKind::ListBox, .container = "Frame1", .tab_index = 4},
};

TEST(FormFocus, TabGoesAlongTheTabOrderOfTheControlsThatCanTakeIt)
{
    testing::ScriptedUi ui;
    Form f("Form9", kTabTable);
    f.show();
    // The round for this table is Check1, Command1, Text1, List1. Label1 has the lowest TabIndex
    // but takes no focus, and Command2 is no tab stop.
    ASSERT_EQ(f.focused(), f.find("Check1"));
    struct Case {
        const char* from;      // the focused control before the key
        bool backward;         // Shift+Tab
        const char* disabled;  // a control made unable to take the focus first, or ""
        const char* to;
    };
    // Command2 is outside the round, yet its TabIndex 3 still gives it a place: forward goes on to
    // List1 at 4 and backward to Text1 at 2.
    const Case cases[] = {
        {"Check1", false, "", "Command1"},  // same TabIndex: table order
        {"Command1", false, "", "Text1"},
        {"Text1", false, "", "List1"},   // past the control that is no tab stop
        {"List1", false, "", "Check1"},  // round to the start
        {"Check1", true, "", "List1"},
        {"Text1", true, "", "Command1"},
        {"Command2", false, "", "List1"},  // from a control reached by a click
        {"Command2", true, "", "Text1"},
        {"Text1", false, "Frame1", "Check1"},  // the list's frame is disabled
        {"Command1", false, "Text1", "List1"},
    };
    for (const Case& c : cases) {
        // Enables again what an earlier case may have disabled, so the cases do not depend on
        // their order.
        for (const char* name : {"Text1", "Frame1"})
            f.find(name)->set_enabled(true);
        if (*c.disabled)
            f.find(c.disabled)->set_enabled(false);
        // Being no tab stop does not prevent this call from working, which is how the Command2
        // cases get their starting point.
        f.find(c.from)->set_focus();
        f.focus_next(c.backward);
        EXPECT_EQ(f.focused(), f.find(c.to))
            << c.from << (c.backward ? " Shift+Tab" : " Tab") << " with " << c.disabled << " disabled";
    }
    f.unload();
}

TEST(FormFocus, TabWithNoControlToTakeTheFocusLeavesItWhereItIs)
{
    testing::ScriptedUi ui;
    Form f("Form9", kTabTable);
    f.show();
    // Disabling Frame1 also rules out the list inside it. That empties the round, since the label
    // takes no focus and Command2, which has the focus, is no tab stop.
    for (const char* name : {"Text1", "Check1", "Command1", "Frame1"})
        f.find(name)->set_enabled(false);
    f.find("Command2")->set_focus();
    f.focus_next();
    EXPECT_EQ(f.focused(), f.find("Command2"));
    f.unload();
}

}  // namespace
}  // namespace zuv::ui::test

namespace zuv::ui::test {
namespace {

// A program-wide form outlives every function-local static: its destruction at exit must
// not touch any of them.
FormRef<SampleForm> g_program_wide;

// The form is left loaded on purpose, so what happens at exit is part of the test. Function-local
// statics first reached while the tests run are built after this global and are therefore
// destroyed before it.
TEST(FormRefTest, AProgramWideFormMayStayUntilTheProgramEnds)
{
    // The arrow creates and loads the form here, at its first use. peek() further down then gives
    // the same object without loading anything.
    g_program_wide->set_caption("loaded until exit");
    EXPECT_TRUE(g_program_wide.loaded());
    std::vector<Form*> forms = Form::all_forms();
    EXPECT_NE(std::find(forms.begin(), forms.end(), g_program_wide.peek()), forms.end());
}

}  // namespace
}  // namespace zuv::ui::test
