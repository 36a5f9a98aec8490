// The ways the program ends: closing the window, the exit menu entry, and the quick exit.
// Each makes the start directory current again and ends the program at once.
#pragma once

#include <functional>

namespace zuv {

// Closing the window from its frame: farewell clip by the hour.
void run_closing();
// The exit menu entry: always "otuka_f.wav".
void run_exit();
// Esc in the grid: no clip, the sound setting untouched.
void run_quick_exit();

// What ending the program does: the program quits its event loop; tests record it.
void set_program_end(std::function<void()> end);

}  // namespace zuv
