// The ways the program ends: closing the window, the exit menu entry, and the quick exit.
// Each first asks the save question when comments were changed; when the comments could
// not be written the program does not end (the sequence returns false). Otherwise it
// makes the start directory current again and ends the program at once: its windows go,
// and the process follows when a farewell clip has been heard (app/qt/main.cpp).
#pragma once

#include <functional>

namespace zuv {

// Closing the window from its frame: farewell clip by the hour.
bool run_closing();
// The exit menu entry: always "otuka_f.wav".
bool run_exit();
// Esc in the grid: no clip, the sound setting untouched.
bool run_quick_exit();

// What ending the program does: the program quits its event loop; tests record it.
void set_program_end(std::function<void()> end);

}  // namespace zuv
