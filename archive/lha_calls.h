// Calls of the LHA library off the user-interface thread: the command lines run one after
// the other on a thread of their own while the wait window is shown modally, so that the
// main window keeps repainting and takes no commands until they have returned.
#pragma once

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

// The size of the report buffer every call passes.
inline constexpr int kLhaReportSize = 8000;

// Runs every call in order; returns when all have returned. `text` is the wait window's line.
void run_lha_calls(const platform::LhaLibrary& library, std::vector<LhaCall>& calls,
                   const std::string& text);
// One call, on the calling thread.
void run_lha_call(const platform::LhaLibrary& library, LhaCall& call);

// The library beside the program, loaded at its first use; nullptr when it cannot be
// loaded, with the error naming the file in `error`.
const platform::LhaLibrary* load_lha_library(std::string& error);
// How an operation reaches the library: load_lha_library, or another in tests.
using LhaLoader = const platform::LhaLibrary* (*)(std::string& error);

// The message box of a failed operation, after the error clip "hendesu_f.wav" (a beep
// when the sound is off).
void report_archive_failure(const std::string& text);

}  // namespace zuv
