// One archive operation's library work under the hourglass.
#include "archive/archive_operation.h"

#include "listing/listing_view.h"

namespace zuv {

// Loads the library, sets its modes, then builds the calls and runs them, handing them back with
// their results filled in. A failed load is reported and ends in nullopt before make_calls is
// asked.
std::optional<std::vector<LhaCall>> run_archive_operation(LhaLoader load,
                                                          const std::function<std::vector<LhaCall>()>& make_calls,
                                                          const std::string& text)
{
    show_busy(true);
    std::string error;
    const platform::LhaLibrary* library = load(error);
    if (!library) {
        // The early return never reaches the show_busy(false) below, so the pointer is put back
        // here, before the report.
        show_busy(false);
        report_archive_failure(error);
        return std::nullopt;
    }
    (void)library->set_cursor_mode(1);
    (void)library->set_background_mode(0);
    std::vector<LhaCall> calls = make_calls();
    run_lha_calls(*library, calls, text);
    show_busy(false);
    return calls;
}

}  // namespace zuv
