// The main window's sizing rules: the normal and compact layouts chosen at start-up and
// fitted to the screen, the toolbar positions for n drives, and the grid's height and
// column widths after a resize.
#pragma once

#include <array>

namespace zuv {

struct WindowSizing {
    bool compact = false;
    int width = 0, height = 0;  // outer window size, twips
    int grid_width = 0;
    int grid_height = 0;
    double grid_font_size = 12;
    std::array<int, 5> column_widths{};
};

// The compact layout when the program has a command line or the screen is narrower than
// 13290 twips; the normal layout otherwise.
WindowSizing initial_sizing(int screen_width_twips, bool has_command_line);

// Toolbar positions for n drives: the trash icon right of the last used slot, the path
// display right of the trash icon.
int trash_left(int drives);
int path_display_left(int drives);

// The grid height after the window changed size: window height - 1100 when the window is
// taller than 1100 twips, else unchanged.
int grid_height_after_resize(int window_height, int grid_height);

// The layout fitted inside the screen's available area: a window larger than the area is
// made smaller by one factor in both directions (its proportions stay), the grid narrower
// by as much as the window, its comment column giving up the difference (down to
// kNarrowestComment), and the grid height what the resize rule leaves.
WindowSizing fit_sizing(WindowSizing layout, int area_width, int area_height);

inline constexpr int kNarrowestComment = 600;  // twips

// The grid's width and its name and comment columns' (1 and 2) for a window `window_width`
// wide in the given layout: a window wider than the layout's width gives the grid its extra
// width, a third of it to the name column and the rest to the comment column; at the
// layout's width or narrower they are the layout's own. A name column the user sized
// (`user_name_width` above 0) keeps that width, and the comment column has what is left of
// the two (at least kNarrowestComment).
struct GridWidths {
    int grid_width = 0;
    int name_width = 0;
    int comment_width = 0;
};
GridWidths grid_widths_for_window(const WindowSizing& layout, int window_width, int user_name_width = 0);

}  // namespace zuv
