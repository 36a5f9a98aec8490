// The scripted UI: queued answers for the standard boxes, scripts for modal forms, the
// record of what was shown, and the test's clock for timers.
#include "ui/testing/scripted_ui.h"

#include <algorithm>
#include <climits>

#include "platform/testing/recording_services.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/simple_controls.h"
#include "ui/timer.h"

namespace zuv::ui::testing {

namespace {

// Stands in for the user while it is the installed backend. A test queues answers, modal scripts
// and posted work first; the code under test then calls the backend methods, which take from the
// front of those queues and log boxes, modal forms and pointer changes. A call with nothing queued
// is reported as a failure and still gets a closing answer, so the caller can go on. Time moves
// only through advance_time, and posted work runs only in do_events.
std::string shown_title(const std::string& title) { return title.empty() ? "ZUV" : title; }

// The answers the buttons of a style allow, and the one closing the box with Esc.
bool answer_allowed(int style, int answer)
{
    switch (style & 7) {
    case kMbOk: return answer == kIdOk;
    case kMbOkCancel: return answer == kIdOk || answer == kIdCancel;
    case kMbYesNoCancel: return answer == kIdYes || answer == kIdNo || answer == kIdCancel;
    case kMbYesNo: return answer == kIdYes || answer == kIdNo;
    default: return false;
    }
}

// Also the answer message_box falls back on after a failure, so the code under test sees the box
// as dismissed.
int escape_answer(int style)
{
    switch (style & 7) {
    case kMbOk: return kIdOk;
    case kMbYesNo: return kIdNo;
    default: return kIdCancel;
    }
}

// Gives "Form.name" or, for an index of 0 or more, "Form.name(3)"; a negative index adds no
// suffix.
std::string control_label(const Control& c)
{
    std::string label = c.form().name() + "." + c.name();
    if (c.index() >= 0)
        label += "(" + std::to_string(c.index()) + ")";
    return label;
}

// A snapshot in form and control order: a timer started or stopped later shows up only in the next
// call's list.
std::vector<Timer*> running_timers()
{
    std::vector<Timer*> timers;
    for (Form* f : Form::all_forms()) {
        if (!f->loaded())
            continue;
        for (const auto& c : f->controls())
            if (auto* t = dynamic_cast<Timer*>(c.get()); t && t->running())
                timers.push_back(t);
    }
    return timers;
}

}  // namespace

// The installed backend is read before it is replaced, as the destructor must put that one back.
// Nested instances therefore have to be destroyed in reverse order.
ScriptedUi::ScriptedUi(FailureReporter report) : m_report(std::move(report))
{
    m_previous = installed_backend();
    install_backend(this);
}

ScriptedUi::~ScriptedUi()
{
    install_backend(m_previous);
    // Leftover answers and scripts mean that an expected box or form never appeared.
    // discard_pending beforehand avoids these reports; leftover posted work is not reported.
    if (!m_message_answers.empty())
        fail(std::to_string(m_message_answers.size()) + " queued message-box answer(s) never used");
    if (!m_input_answers.empty())
        fail(std::to_string(m_input_answers.size()) + " queued input-box answer(s) never used");
    for (const auto& [name, scripts] : m_scripts)
        if (!scripts.empty())
            fail("modal form " + name + " was never shown for its script");
}

void ScriptedUi::record(std::string line)
{
    // The shared log gets its copy first, because the line is moved into m_log afterwards.
    if (platform::fakes::EventLog* shared = platform::fakes::current_event_log())
        shared->append(line);
    m_log.push_back(std::move(line));
}

void ScriptedUi::answer_message(int answer) { m_message_answers.push_back(answer); }

void ScriptedUi::answer_input(std::string text) { m_input_answers.push_back(std::move(text)); }

// Scripts queue up per form name, so a form shown twice needs two, used in the order they were
// added.
void ScriptedUi::on_modal(std::string form_name, Script script)
{
    m_scripts[std::move(form_name)].push_back(std::move(script));
}

void ScriptedUi::post(std::function<void()> work) { m_posted.push_back(std::move(work)); }

void ScriptedUi::discard_pending()
{
    m_message_answers.clear();
    m_input_answers.clear();
    m_scripts.clear();
    m_posted.clear();
}

int ScriptedUi::refresh_calls(const std::string& form_name) const
{
    auto it = m_refreshes.find(form_name);
    return it == m_refreshes.end() ? 0 : it->second;
}

int ScriptedUi::message_box(const std::string& prompt, int style, const std::string& title)
{
    Box box{Box::Kind::Message, prompt, style, shown_title(title), ""};
    // Recorded before the answer is looked up, so an unexpected box appears in the record too.
    m_boxes.push_back(box);
    record("msgbox " + std::to_string(style) + " " + box.title + " " + prompt);
    if (m_message_answers.empty()) {
        fail("unexpected message box (style " + std::to_string(style) + ", title " + box.title +
             "): " + prompt);
        return escape_answer(style);
    }
    // The answer is taken off the queue even when it does not fit. For example, 1 (OK) queued for
    // style 4 (Yes and No) is used up, reported, and replaced by 7 (No).
    int answer = m_message_answers.front();
    m_message_answers.pop_front();
    if (!answer_allowed(style, answer)) {
        fail("answer " + std::to_string(answer) + " is not a button of the message box (style " +
             std::to_string(style) + "): " + prompt);
        return escape_answer(style);
    }
    return answer;
}

std::string ScriptedUi::input_box(const std::string& prompt, const std::string& title,
                                  const std::string& default_text)
{
    Box box{Box::Kind::Input, prompt, 0, shown_title(title), default_text};
    m_boxes.push_back(box);
    record("inputbox " + box.title + " " + prompt + " [" + default_text + "]");
    if (m_input_answers.empty()) {
        fail("unexpected input box (title " + box.title + "): " + prompt);
        return "";
    }
    std::string answer = std::move(m_input_answers.front());
    m_input_answers.pop_front();
    return answer;
}

void ScriptedUi::run_modal(Form& form)
{
    record("modal " + form.name());
    auto it = m_scripts.find(form.name());
    if (it == m_scripts.end() || it->second.empty()) {
        fail("modal form " + form.name() + " shown with no script");
        form.unload();
        return;
    }
    // The script is moved out and popped before it runs, because it may show the same form again,
    // queue more scripts or call discard_pending, which would destroy the queue entry.
    Script script = std::move(it->second.front());
    it->second.pop_front();
    script(form);
    // A script may close the form by hiding or unloading it. The form is read here after the
    // script, so the script must not destroy the object.
    if (form.loaded() && form.visible()) {
        fail("the script left modal form " + form.name() + " open");
        form.unload();
    }
}

void ScriptedUi::show_form(Form&) {}

void ScriptedUi::hide_form(Form&) {}

void ScriptedUi::do_events()
{
    ++m_do_events;
    std::deque<std::function<void()>> work;
    // The swap empties m_posted before anything runs, so work posted by a running item waits for
    // the next do_events and does not disturb this loop.
    work.swap(m_posted);
    for (auto& w : work)
        w();
}

void ScriptedUi::refresh(Form& form) { ++m_refreshes[form.name()]; }

void ScriptedUi::pointer_changed(Form& form, Control* control, int pointer)
{
    record("pointer " + (control ? control_label(*control) : form.name()) + " " + std::to_string(pointer));
}

// Moves in steps that end at the next timer due, so timers fire in order of time. With one 100 ms
// timer that keeps running, 250 ms is taken as 100, 100 and 50. A timer started by a handler joins
// from the next step. Progress relies on remaining() being above zero for a running timer; a step
// of 0 would not shorten the time left.
void ScriptedUi::advance_time(int milliseconds)
{
    while (milliseconds > 0) {
        std::vector<Timer*> timers = running_timers();
        int step = milliseconds;
        for (Timer* t : timers)
            step = std::min(step, t->remaining());
        for (Timer* t : running_timers())
            t->advance(step);
        milliseconds -= step;
        if (timers.empty())
            break;
    }
}

// False means that there is no default command button. True does not prove a click: user_click
// ignores a disabled or hidden button.
bool ScriptedUi::press_enter(Form& form)
{
    auto* button = dynamic_cast<CommandButton*>(form.default_button());
    if (!button)
        return false;
    button->user_click();
    return true;
}

bool ScriptedUi::press_escape(Form& form)
{
    auto* button = dynamic_cast<CommandButton*>(form.cancel_button());
    if (!button)
        return false;
    button->user_click();
    return true;
}

}  // namespace zuv::ui::testing
