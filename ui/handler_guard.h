// Event handlers run through run_handler, so that no error in one ends the program.
//
// At the outermost dispatch (a renderer or a test script firing an event, a timer tick) an
// exception that escapes the handler is caught: the handler stops where it failed, the
// failure is reported (by default a message box titled "ZUV" with the exclamation icon,
// naming the handler and giving the error text) and the program goes on. A handler fired
// from inside another handler lets the exception go on to the outer one, so the whole event
// stops, not just its inner part. A nested event loop (a modal form, a message box,
// do_events) dispatches as an outermost level of its own, so no exception ever reaches the
// renderer's event loop.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace zuv::ui {

struct HandlerFailure {
    std::string handler;  // "Form1.Grid1_KeyPress"
    std::string error;    // the exception's text
};

// What the program does with a failure; nullptr restores the default (the message box).
// The program installs one that plays its error clip before the box.
void set_handler_failure_reporter(std::function<void(const HandlerFailure&)> reporter);
// The message box of a failure: "エラーが発生しました！", the handler and the error text
// (on standard error while no UI backend is installed).
void show_handler_failure(const HandlerFailure& failure);

namespace detail {
int& dispatch_depth();
int& nested_event_loops();
// Notes the innermost handler an exception left, so that the report names it.
void note_failed_handler(std::string_view form, std::string_view source, std::string_view event,
                         std::exception_ptr error);
void forget_failed_handler();
void report_handler_failure(std::string_view form, std::string_view source, std::string_view event,
                            std::exception_ptr error);
}  // namespace detail

// Runs `handler` as the handler of `event` ("Click") of `source` ("Grid1", or "Form" for
// the form's own events) on the form named `form`; false when it failed and was reported.
template <class F>
bool run_handler(std::string_view form, std::string_view source, std::string_view event, F&& handler)
{
    int& depth = detail::dispatch_depth();
    if (depth > 0) {
        try {
            handler();
        } catch (...) {
            detail::note_failed_handler(form, source, event, std::current_exception());
            throw;
        }
        return true;
    }
    depth = 1;
    try {
        handler();
    } catch (...) {
        depth = 0;
        detail::report_handler_failure(form, source, event, std::current_exception());
        return false;
    }
    depth = 0;
    detail::forget_failed_handler();
    return true;
}

// Whether a nested event loop runs (a modal form, a message or input box, do_events): an
// event handled now interrupts a handler that waits for it.
inline bool in_nested_event_loop() { return detail::nested_event_loops() > 0; }

// Makes the dispatch inside a nested event loop an outermost level of its own, for as long
// as it lives.
class NestedEventLoop {
public:
    NestedEventLoop() : m_saved(detail::dispatch_depth())
    {
        detail::dispatch_depth() = 0;
        ++detail::nested_event_loops();
    }
    ~NestedEventLoop()
    {
        detail::dispatch_depth() = m_saved;
        --detail::nested_event_loops();
    }
    NestedEventLoop(const NestedEventLoop&) = delete;
    NestedEventLoop& operator=(const NestedEventLoop&) = delete;

private:
    int m_saved;
};

}  // namespace zuv::ui
