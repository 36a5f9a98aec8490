// Running the search window's search without a screen, for the benchmark.
#include "bench/search_window_run.h"

#include <cstdio>

#include "platform/testing/recording_services.h"
#include "search/search_window.h"
#include "settings/settings_state.h"
#include "ui/testing/scripted_ui.h"

namespace bench {

WindowSearch run_window_search(char letter, const std::string& pattern)
{
    zuv::platform::fakes::RecordingServices services;
    zuv::ui::testing::ScriptedUi ui(
        [](const std::string& m) { std::fprintf(stderr, "bench: %s\n", m.c_str()); });
    // The drive list becomes this one letter, 'C' giving "C", and it stays so after the return.
    zuv::settings().DList = std::string(1, letter);
    zuv::Form7& w = *zuv::form7;
    w.Text1.set_text(pattern);
    w.Command1[0].user_click();
    // Both counts are copied out before the unload, and the click above must have run the whole
    // search by then.
    WindowSearch done{w.List1.list_count(), ui.do_events_calls()};
    w.unload();
    return done;
}

// run_window_search ends with an unload only, so this is a separate last step after the final
// search.
void close_search_window() { zuv::form7.destroy(); }

}  // namespace bench
