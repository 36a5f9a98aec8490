// Work off the user-interface thread: it runs on a thread of its own while the wait window
// is shown modally, so that the main window keeps repainting with the hourglass and takes
// no commands until the work has returned.
#pragma once

#include <functional>
#include <string>

namespace zuv {

// Runs `work` and returns when it has returned. `text` is the wait window's line; when
// `progress` is given, it is asked at every tick of the window and its answer (when not
// empty) shown instead.
void work_while_waiting(const std::function<void()>& work, const std::string& text,
                        const std::function<std::string()>& progress = {});

}  // namespace zuv
