// Numbers of the main window's layouts.
#include "forms/window_sizing.h"

namespace zuv {

// Exactly 13290 twips still gets the normal layout. In both layouts the column widths total 430
// less than the grid width: 9550 - 9120 and 13620 - 13190.
WindowSizing initial_sizing(int screen_width, bool has_command_line)
{
    WindowSizing s;
    s.compact = has_command_line || screen_width < 13290;
    if (s.compact) {
        s.width = 9690;
        s.height = 6000;
        s.grid_width = 9650 - 100;
        s.grid_height = 4800;
        s.grid_font_size = 9.75;
        s.column_widths = {160, 1300 + 300, 6100 - 200 - 300, 800, 800 + 160};
    } else {
        s.width = 13290 + 220 + 210;
        s.height = 9985;
        s.grid_width = 13200 + 210 + 210;
        s.grid_height = 9045;   // the design height, kept until the first resize
        s.grid_font_size = 12;
        s.column_widths = {180, 1600 + 200, 8400, 1000, 1810};
    }
    return s;
}

// Slots are 720 twips apart: three drives put the trash icon at 2760 and the path display at 3480.
int trash_left(int drives) { return 600 + 720 * drives; }

int path_display_left(int drives) { return 600 + 720 * (drives + 1); }

int grid_height_after_resize(int window_height, int grid_height)
{
    return window_height > 1100 ? window_height - 1100 : grid_height;
}

// Grid and comment column grow by the same amount, so the other columns keep their widths: normal
// layout, window 14000, extra 280, giving 13900 and 8680.
GridWidths grid_widths_for_window(const WindowSizing& layout, int window_width)
{
    const int extra = window_width > layout.width ? window_width - layout.width : 0;
    return {layout.grid_width + extra, layout.column_widths[2] + extra};
}

}  // namespace zuv
