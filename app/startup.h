// The start-up sequence of the main window (its load step), in its fixed order.
#pragma once

namespace zuv {

class Form1;

inline constexpr const char* kAppVersion = "0.60";

void run_startup(Form1& f);

// The main window's caption: the program name, then the version.
const char* window_title();

}  // namespace zuv
