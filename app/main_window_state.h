// The main window's own state: where the mouse button last went down on the grid.
#pragma once

namespace zuv {

struct MainWindowState {
    int DownX = 0, DownY = 0;  // twips, grid coordinates
};

// The one instance for the run.
inline MainWindowState& main_window_state()
{
    static MainWindowState instance;
    return instance;
}
// Back to the state before start-up.
inline void reset_main_window_state() { main_window_state() = MainWindowState{}; }

}  // namespace zuv
