// The UI backend of tests: no window appears. Message and input boxes take answers the
// test queued; a modal form is handed to the script the test registered for its name;
// everything the user would have seen is recorded in order, so a test asserts the exact
// texts. A box or modal form nobody expected fails the test (through GoogleTest) and is
// answered Cancel / "" / unloaded, and answers or scripts left unused when the ScriptedUi
// ends fail it too.
//
// Constructing a ScriptedUi installs it as the backend; destroying it puts back the
// backend that was installed before.
//     ui::testing::ScriptedUi ui;
//     ui.answer_message(ui::kIdYes);
//     ui.on_modal("Form3", [](ui::Form& f) { ...; f.unload(); });
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/ui_backend.h"

namespace zuv::ui {
class Form;
}

namespace zuv::ui::testing {

// One message or input box as it was shown.
struct Box {
    enum class Kind { Message, Input } kind = Kind::Message;
    std::string prompt;
    int style = 0;             // message boxes
    std::string title;         // as shown: an empty title shows "ZUV"
    std::string default_text;  // input boxes
    bool operator==(const Box&) const = default;
};

class ScriptedUi : public UiBackend {
public:
    using Script = std::function<void(Form&)>;
    using FailureReporter = std::function<void(const std::string& message)>;

    // Reports unexpected boxes and forms as GoogleTest failures.
    ScriptedUi() : ScriptedUi([](const std::string& m) { ADD_FAILURE() << m; }) {}
    explicit ScriptedUi(FailureReporter report);
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Answers, used in order by the next boxes of each kind.
    void answer_message(int answer);      // kIdOk, kIdCancel, kIdYes, kIdNo
    void answer_input(std::string text);  // "" is Cancel
    // The script for the next modal showing of the form of that name (one per showing,
    // in order). It runs while show_modal waits; it sets controls, fires handlers and
    // closes the form. A form it leaves open is reported and unloaded.
    void on_modal(std::string form_name, Script script);
    // Work that the next do_events() runs (a click on a stop button during a long walk).
    void post(std::function<void()> work);
    // Forgets the answers and scripts not used yet.
    void discard_pending();

    // What was shown.
    const std::vector<Box>& boxes() const { return m_boxes; }
    // Every event this UI recorded, in order, one line each (the same lines go to the
    // shared event log of platform/testing/recording_services.h while one is alive, in
    // order with beeps, clips and program starts):
    //   "msgbox 49 ZUV 選択したファイルを削除します"  (style, title as shown, prompt)
    //   "inputbox 実行 必要なら... [NOTE.TXT]"          (title as shown, prompt, [default])
    //   "modal Form3"   "pointer Form1 11"   "pointer Form4.Command1 11"
    const std::vector<std::string>& log() const { return m_log; }
    void clear_log()
    {
        m_log.clear();
        m_boxes.clear();
    }
    int do_events_calls() const { return m_do_events; }
    int refresh_calls(const std::string& form_name) const;

    // Lets time pass for the timers of every loaded form, ticks in time order.
    void advance_time(int milliseconds);
    // Enter and Esc on a form: clicks its default or cancel button; false when it has none.
    bool press_enter(Form& form);
    bool press_escape(Form& form);

    // UiBackend.
    int message_box(const std::string& prompt, int style, const std::string& title) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& default_text) override;
    void run_modal(Form& form) override;
    void show_form(Form& form) override;
    void hide_form(Form& form) override;
    void do_events() override;
    void refresh(Form& form) override;
    void pointer_changed(Form& form, Control* control, int pointer) override;

private:
    void fail(const std::string& message) { m_report(message); }
    // Into this UI's log and into the event log of the recording services when they run.
    void record(std::string line);

    FailureReporter m_report;
    UiBackend* m_previous = nullptr;
    std::deque<int> m_message_answers;
    std::deque<std::string> m_input_answers;
    std::map<std::string, std::deque<Script>> m_scripts;
    std::deque<std::function<void()>> m_posted;
    std::vector<Box> m_boxes;
    std::vector<std::string> m_log;
    std::map<std::string, int> m_refreshes;
    int m_do_events = 0;
};

}  // namespace zuv::ui::testing
