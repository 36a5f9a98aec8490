// What the operations below the main window ask of the listing on screen: the row the
// user is on, the busy pointer while they work, the end of a drag, a redraw of the rows.
#pragma once

namespace zuv {

// The current row of the main grid.
int current_row();
// The hourglass pointer on the main window, or the normal one again.
void show_busy(bool busy);
// A drag of the grid's rows that has begun ends without a drop.
void cancel_row_drag();
// The rows are drawn again (the grid hidden and shown).
void redraw_rows();

}  // namespace zuv
