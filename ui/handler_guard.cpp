// Catching and reporting the failures of event handlers at their outermost dispatch.
#include "ui/handler_guard.h"

#include <cstdio>
#include <utility>

#include "ui/dialogs.h"
#include "ui/ui_backend.h"

namespace zuv::ui {
namespace {

// Holds the program-wide state behind run_handler, each piece a function-local static made on
// first use. While an exception passes out through nested handlers, note_failed_handler keeps the
// name of the first one it left. The outermost dispatch then calls report_handler_failure, which
// takes that note, turns the exception into text and hands both to the installed reporter, or to
// the message box when there is none.
std::function<void(const HandlerFailure&)>& reporter()
{
    static std::function<void(const HandlerFailure&)> installed;
    return installed;
}

std::string handler_name(std::string_view form, std::string_view source, std::string_view event)
{
    return std::string(form) + "." + std::string(source) + "_" + std::string(event);
}

// The innermost handler the exception in flight left, and that exception.
struct FailedHandler {
    std::string name;
    std::exception_ptr error;
};

FailedHandler& failed_handler()
{
    static FailedHandler noted;
    return noted;
}

std::string error_text(std::exception_ptr error)
{
    // An exception_ptr can only be read by throwing it again. The second catch covers thrown
    // values that do not derive from std::exception.
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void set_handler_failure_reporter(std::function<void(const HandlerFailure&)> r) { reporter() = std::move(r); }

void show_handler_failure(const HandlerFailure& failure)
{
    if (!installed_backend()) {
        std::fprintf(stderr, "zuv: %s failed: %s\n", failure.handler.c_str(), failure.error.c_str());
        return;
    }
    msg_box("エラーが発生しました！\n" + failure.handler + ": " + failure.error, kMbExclamation, "ZUV");
}

namespace detail {

int& dispatch_depth()
{
    static int depth = 0;
    return depth;
}

int& nested_event_loops()
{
    static int loops = 0;
    return loops;
}

void note_failed_handler(std::string_view form, std::string_view source, std::string_view event,
                         std::exception_ptr error)
{
    FailedHandler& noted = failed_handler();
    // Each outer handler notes the same exception again on its way out; an equal pointer means the
    // inner name is already there and stays.
    if (noted.error != error)
        noted = {handler_name(form, source, event), std::move(error)};
}

void forget_failed_handler() { failed_handler() = {}; }

void report_handler_failure(std::string_view form, std::string_view source, std::string_view event,
                            std::exception_ptr error)
{
    // Emptied before the reporter runs, so a handler that fails while the message box is open
    // starts without an old note.
    FailedHandler noted = std::exchange(failed_handler(), {});
    // A note of another exception, one that some handler caught itself, is not used. Braces
    // evaluate left to right, so `error` is compared before it is moved from.
    HandlerFailure failure{noted.error == error ? noted.name : handler_name(form, source, event),
                           error_text(std::move(error))};
    // The report itself must not end the program either.
    try {
        if (reporter())
            reporter()(failure);
        else
            show_handler_failure(failure);
    } catch (...) {
        std::fprintf(stderr, "zuv: %s failed: %s\n", failure.handler.c_str(), failure.error.c_str());
    }
}

}  // namespace detail
}  // namespace zuv::ui
