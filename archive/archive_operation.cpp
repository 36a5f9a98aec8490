// One archive operation's library work under the hourglass.
#include "archive/archive_operation.h"

#include "forms/form1.h"

namespace zuv {

std::optional<std::vector<LhaCall>> run_archive_operation(LhaLoader load,
                                                          const std::function<std::vector<LhaCall>()>& make_calls,
                                                          const std::string& text)
{
    Form1& main = *form1;
    main.set_mouse_pointer(ui::kPointerHourglass);
    std::string error;
    const platform::LhaLibrary* library = load(error);
    if (!library) {
        // The pointer is put back before the report, so the failure is not shown under the
        // hourglass.
        main.set_mouse_pointer(ui::kPointerDefault);
        report_archive_failure(error);
        return std::nullopt;
    }
    (void)library->set_cursor_mode(1);
    (void)library->set_background_mode(0);
    std::vector<LhaCall> calls = make_calls();
    // The results are written into the calls themselves, so the returned vector carries them. An
    // empty vector therefore means there was nothing to call, while nullopt means the library did
    // not load.
    run_lha_calls(*library, calls, text);
    main.set_mouse_pointer(ui::kPointerDefault);
    return calls;
}

}  // namespace zuv
