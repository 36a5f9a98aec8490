// Handlers that throw: the failure is caught where the event was dispatched, reported once
// with the handler's name and the error text, and the form goes on taking events; a failure
// inside a nested handler stops the whole event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sample_form.h"
#include "ui/dialogs.h"
#include "ui/handler_guard.h"
#include "ui/testing/scripted_ui.h"

namespace zuv::ui::test {
namespace {

using testing::ScriptedUi;

// Records the failures instead of showing the box, for as long as it lives.
struct RecordedFailures {
    // The reporter is one setting shared by the whole program and captures this, so the object
    // must not be copied or moved, and two of them must not overlap.
    RecordedFailures()
    {
        set_handler_failure_reporter(
            [this](const HandlerFailure& f) { seen.push_back(f.handler + " " + f.error); });
    }
    // Takes the reporter away before seen is destroyed, and gives the tests that follow the
    // default report again.
    ~RecordedFailures() { set_handler_failure_reporter(nullptr); }
    std::vector<std::string> seen;
};

TEST(HandlerFailure, EachDispatchPointCatchesAndReportsTheHandler)
{
    // Each case pairs the name the report should carry with two functions. Their lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    struct Case {
        const char* handler;
        void (*arm)(SampleForm&);   // sets the handler that throws
        void (*fire)(SampleForm&);  // the event, as the renderer sends it
    } cases[] = {
        {"Sample.Command1_Click",
         [](SampleForm& f) { f.Command1.on_click = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.Command1.fire_click(); }},
        {"Sample.Grid1_KeyPress",
         [](SampleForm& f) { f.Grid1.on_key_press = [](int&) { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.Grid1.user_key_press(13); }},
        {"Sample.Grid1_MouseDown",
         [](SampleForm& f) {
             // A different exception type from the other cases; both derive from std::exception,
             // so the report carries the text of either.
             f.Grid1.on_mouse_down = [](int, int, int, int) { throw std::out_of_range("boom"); };
         },
         [](SampleForm& f) { f.Grid1.fire_mouse_down(1, 0, 10, 10); }},
        {"Sample.Check2_Click",
         [](SampleForm& f) { f.Check2.on_click([](int) { throw std::runtime_error("boom"); }); },
         [](SampleForm& f) { f.Check2[1].fire_click(); }},
        {"Sample.mnFCopy_Click",
         [](SampleForm& f) { f.mnFCopy.on_click = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.mnFCopy.user_choose(); }},
        {"Sample.Timer1_Timer",
         [](SampleForm& f) { f.Timer1.on_timer = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.Timer1.advance(2000); }},
        {"Sample.Text1_Change",
         [](SampleForm& f) { f.Text1.on_change = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.Text1.set_text("new"); }},
        {"Sample.Form_Resize", [](SampleForm& f) { f.on_resize = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.set_size(9000, 6000); }},
        {"Sample.Form_QueryUnload",
         [](SampleForm& f) { f.on_query_unload = [] { throw std::runtime_error("boom"); }; },
         [](SampleForm& f) { f.request_close(); }},
        {"Sample.Form_Unload", [](SampleForm& f) { f.on_unload = [] { throw 42; }; },
         [](SampleForm& f) { f.unload(); }},
    };
    ScriptedUi ui;
    for (const Case& c : cases) {
        // Made anew for each case, so seen starts empty, and declared before the form, so the
        // reporter is still in place while the form is destroyed.
        RecordedFailures failures;
        SampleForm f;
        f.load();
        // Armed after loading, so that events of the load itself cannot reach the throwing
        // handler.
        c.arm(f);
        c.fire(f);
        // The Unload case throws the number 42, which is no std::exception and carries no text, so
        // the report uses a fixed one.
        const std::string error = std::string(c.handler) == "Sample.Form_Unload" ? "unknown exception"
                                                                                 : "boom";
        // Comparing the whole list also catches a failure that is reported twice.
        EXPECT_EQ(failures.seen, std::vector<std::string>{std::string(c.handler) + " " + error});
        // The form still takes events.
        int clicks = 0;
        f.Command2.on_click = [&] { ++clicks; };
        f.Command2.fire_click();
        EXPECT_EQ(clicks, 1) << c.handler;
        // A failed QueryUnload keeps the form; a failed Unload does not hold it back.
        const std::string name = c.handler;
        // A throwing QueryUnload counts as a refusal to close, whereas by the time Unload throws
        // the form goes away regardless. The other handlers have no bearing on whether the form
        // stays loaded.
        EXPECT_EQ(f.loaded(), name != "Sample.Form_Unload") << c.handler;
    }
}

TEST(HandlerFailure, DefaultReportIsAnExclamationBoxTitledZuv)
{
    ScriptedUi ui;
    SampleForm f;
    f.load();
    f.Command1.on_click = [] { throw std::runtime_error("disk gone"); };
    // The box opens and is answered inside fire_click, so its answer has to be ready before the
    // click.
    ui.answer_message(kIdOk);
    f.Command1.fire_click();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].style, kMbExclamation);
    EXPECT_EQ(ui.boxes()[0].title, "ZUV");
    // The prompt is a fixed first line, then the handler's name and the error text joined by a
    // colon.
    EXPECT_EQ(ui.boxes()[0].prompt, "エラーが発生しました！\nSample.Command1_Click: disk gone");
}

TEST(HandlerFailure, FailureInANestedHandlerStopsTheWholeEventOnce)
{
    ScriptedUi ui;
    RecordedFailures failures;
    SampleForm f;
    f.load();
    std::vector<std::string> steps;
    f.Command2.on_click = [&] {
        steps.push_back("inner");
        throw std::runtime_error("inner failed");
    };
    f.Command1.on_click = [&] {
        steps.push_back("outer");
        // This inner click runs inside the outer one and does not stop the exception there. It
        // passes through the outer handler, so "after inner" is never added, and the outermost
        // dispatch catches it.
        f.Command2.fire_click();
        steps.push_back("after inner");
    };
    f.Command1.fire_click();
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner"}));
    // The report names the inner handler, where the exception began, and not Command1, where it
    // was caught.
    EXPECT_EQ(failures.seen, std::vector<std::string>{"Sample.Command2_Click inner failed"});
}

TEST(HandlerFailure, ModalFormAndMessageBoxDispatchOnTheirOwn)
{
    ScriptedUi ui;
    RecordedFailures failures;
    SampleForm owner;
    SampleForm dialog;
    owner.load();
    dialog.Command1.on_click = [] { throw std::runtime_error("in dialog"); };
    bool after_modal = false;
    owner.Command1.on_click = [&] {
        // A modal form takes its events in a dispatch of its own. A failure there ends at that
        // level, so this call returns normally and the next line runs.
        dialog.show_modal();
        after_modal = true;
    };
    // The script stands in for the user while the modal form is open. It finds the form by the
    // name "Sample", and the cast relies on the form shown under that name being a SampleForm.
    ui.on_modal("Sample", [](Form& form) {
        static_cast<SampleForm&>(form).Command1.fire_click();
        // Unloading ends the modal state, which lets show_modal return to the owner's handler.
        form.unload();
    });
    owner.Command1.fire_click();
    // The failure inside the modal form is reported there; the owner's handler goes on.
    EXPECT_TRUE(after_modal);
    EXPECT_EQ(failures.seen, std::vector<std::string>{"Sample.Command1_Click in dialog"});
}

TEST(HandlerFailure, FormThatFailedToUnloadInsideAHandlerCanUnloadLater)
{
    ScriptedUi ui;
    RecordedFailures failures;
    SampleForm owner;
    SampleForm other;
    owner.load();
    other.load();
    bool fail = true;
    other.on_unload = [&] {
        if (fail)
            throw std::runtime_error("once");
    };
    // Called inside a handler, unload lets the exception through to the owner's click, so it is
    // left halfway.
    owner.Command1.on_click = [&] { other.unload(); };
    owner.Command1.fire_click();
    EXPECT_EQ(failures.seen.size(), 1u);
    fail = false;
    // The first attempt must leave no mark that unloading is still going on; otherwise this call
    // would do nothing and the form would stay loaded.
    other.unload();
    EXPECT_FALSE(other.loaded());
}

TEST(HandlerFailure, ReporterThatThrowsDoesNotEndTheProgram)
{
    ScriptedUi ui;
    // The exception from the reporter starts while the first failure is being handled, so the
    // dispatch has to stop this one as well or it would leave fire_click.
    set_handler_failure_reporter([](const HandlerFailure&) { throw std::runtime_error("no box"); });
    SampleForm f;
    f.load();
    f.Command1.on_click = [] { throw std::runtime_error("boom"); };
    f.Command1.fire_click();
    // This reporter was set without RecordedFailures, so it has to be taken away by hand or it
    // would stay for later tests.
    set_handler_failure_reporter(nullptr);
    int clicks = 0;
    f.Command1.on_click = [&] { ++clicks; };
    f.Command1.fire_click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zuv::ui::test
