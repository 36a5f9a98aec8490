// Numbers of the main window's layouts.
#include "forms/window_sizing.h"

#include <algorithm>

#include "ui/form.h"

namespace zuv {

namespace {

// Added to the date column and taken off the comment column, so the compact columns add up to 9120
// twips whatever its value.
constexpr int kCompactDateWidening = 600;  // twips

}  // namespace

WindowSizing initial_sizing(int screen_width, bool has_command_line)
{
    WindowSizing s;
    // A screen of exactly 13290 gets the normal layout, whose window is 13720 wide; fit_sizing is
    // what narrows it to the available area.
    s.compact = has_command_line || screen_width < 13290;
    if (s.compact) {
        s.width = 9690;
        s.height = 6000;
        s.grid_width = 9650 - 100;
        s.grid_height = 4800;
        s.grid_font_size = 9.75;
        // The date column is wide enough for the whole "yy/mm/dd hh:mm" at 9.75 points;
        // the comment column gives up the difference.
        s.column_widths = {160, 1300 + 300, 6100 - 200 - 300 - kCompactDateWidening, 800,
                           800 + 160 + kCompactDateWidening};
    } else {
        s.width = 13290 + 220 + 210;
        s.height = 9985;
        s.grid_width = 13200 + 210 + 210;
        s.grid_height = 9045;  // the design height, kept until the first resize
        s.grid_font_size = 12;
        // The columns add up to 13190, 430 less than the grid; the compact layout leaves the same
        // 430.
        s.column_widths = {180, 1600 + 200, 8400, 1000, 1810};
    }
    return s;
}

// Slots are 720 twips apart: 3 drives give 2760, just past the third letter label's right edge at
// 2655.
int trash_left(int drives) { return 600 + 720 * drives; }

int path_display_left(int drives) { return 600 + 720 * (drives + 1); }

int grid_height_after_resize(int window_height, int grid_height)
{
    // The strict comparison keeps the result positive: 1101 gives 1, while 1100 or less returns
    // the old height.
    return window_height > 1100 ? window_height - 1100 : grid_height;
}

WindowSizing fit_sizing(WindowSizing layout, int area_width, int area_height)
{
    const ui::WindowSize fitted = ui::fitted_window_size(layout.width, layout.height, area_width,
                                                         area_height);
    // A layout that already fits skips the resize rule, so the normal grid keeps 9045 instead of
    // 8885.
    if (fitted.width == layout.width && fitted.height == layout.height)
        return layout;
    // Must be taken before the width is overwritten. Fitted from 13720 to 12000, it is 1720: grid
    // 11900, comment column 6680.
    const int narrower = layout.width - fitted.width;
    layout.width = fitted.width;
    layout.height = fitted.height;
    layout.grid_width -= narrower;
    layout.column_widths[2] = std::max(kNarrowestComment, layout.column_widths[2] - narrower);
    layout.grid_height = grid_height_after_resize(layout.height, layout.grid_height);
    return layout;
}

GridWidths grid_widths_for_window(const WindowSizing& layout, int window_width, int user_name_width)
{
    const int extra = window_width > layout.width ? window_width - layout.width : 0;
    // Subtracting the rounded third loses no twip: an extra 100 splits into 33 and 67.
    GridWidths w{layout.grid_width + extra, layout.column_widths[1] + extra / 3,
                 layout.column_widths[2] + extra - extra / 3};
    if (user_name_width > 0) {
        // Needs the name width from before the next line replaces it: 1800 + 8400 with a user
        // width of 3000 leaves 7200.
        w.comment_width = std::max(kNarrowestComment, w.name_width + w.comment_width - user_name_width);
        w.name_width = user_name_width;
    }
    return w;
}

}  // namespace zuv
