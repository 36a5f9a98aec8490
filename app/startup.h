// The start-up sequence of the main window (its load step), in its fixed order.
#pragma once

#include "forms/window_sizing.h"

namespace zuv {

class Form1;

inline constexpr const char* kAppVersion = "0.60";

void run_startup(Form1& f);

// The main window's caption: the program name, then the version.
const char* window_title();

// The main window's layout for the screen and the command line (normal or compact), fitted
// inside the screen's available area.
WindowSizing main_window_sizing();

}  // namespace zuv
