// The library calls of the archive commands and the wait window they run under. Work runs
// off the user-interface thread, on a thread of its own, while the wait window is shown
// modally, so that the main window keeps repainting with the hourglass and takes no
// commands until the work has returned. An operation's library work: the hourglass on the
// main window, the library loaded, its cursor mode 1 and background mode 0 set, the calls
// run one after the other under the wait window, the normal pointer again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lha_library.h"

namespace zuv {

// One LHA call: its command line, and what the library returned and reported in its
// 8000-character buffer.
struct LhaCall {
    explicit LhaCall(std::string command) : command_line(std::move(command)) {}
    std::string command_line;
    int result = -1;
    std::string report;
};

// One call, on the calling thread.
void run_lha_call(const platform::LhaLibrary& library, LhaCall& call);

// The library beside the program, loaded at its first use; nullptr when it cannot be
// loaded, with the error naming the file in `error`.
const platform::LhaLibrary* load_lha_library(std::string& error);
// How an operation reaches the library: load_lha_library, or another in tests.
using LhaLoader = const platform::LhaLibrary* (*)(std::string& error);

// The calls `make_calls` gives (made once the modes are set), with their results; nullopt
// when the library cannot be loaded through `load`, which is then reported with the error
// clip. `text` is the wait window's line.
std::optional<std::vector<LhaCall>>
run_archive_operation(LhaLoader load, const std::function<std::vector<LhaCall>()>& make_calls,
                      const std::string& text);

// The message box of a failed operation, after the error clip "hendesu_f.wav" (a beep
// when the sound is off).
void report_archive_failure(const std::string& text);

// Runs `work` and returns when it has returned. `text` is the wait window's line; when
// `progress` is given, it is asked at every tick of the window and its answer (when not
// empty) shown instead.
void work_while_waiting(const std::function<void()>& work, const std::string& text,
                        const std::function<std::string()>& progress = {});

}  // namespace zuv
