// Row kinds, marks and the on-demand sizes and dates of the listing on screen.
#include "listing/listing_rows.h"

#include <algorithm>

#include "forms/form1.h"
#include "listing/listing_state.h"
#include "listing/row_details.h"

namespace zuv {

// Reads row kinds and marks from the grid's own cells, bounded by the shared NumRows; since
// writing goes through the grid's current cell, the two functions that write save that position
// and put it back.
bool is_directory_row(int row)
{
    return row >= 0 && row < listing().NumRows && form1->Grid1.cell_text(row, 0) == " ";
}

bool current_cell_is_file()
{
    const auto& grid = form1->Grid1;
    return grid.col() == 1 && grid.row() < listing().NumRows && !is_directory_row(grid.row());
}

void toggle_mark(int row)
{
    auto& grid = form1->Grid1;
    auto& s = listing();
    if (row < 0 || row >= s.NumRows)
        return;
    const std::string& mark = grid.cell_text(row, 0);
    const int keep_row = grid.row(), keep_col = grid.col();
    grid.set_row(row);
    grid.set_col(0);
    if (mark.empty()) {
        grid.set_text("*");
        ++s.NumMarked;
    } else if (mark == "*") {
        grid.set_text("");
        --s.NumMarked;
    }
    grid.set_row(keep_row);
    grid.set_col(keep_col);
}

void complete_sizes_and_dates(int first, int last)
{
    const int rows = listing().NumRows;
    auto& grid = form1->Grid1;
    const int keep_row = grid.row(), keep_col = grid.col();
    // Rows outside the listing drop out here: with 20 rows, -5..100 becomes 0..19, and an empty
    // listing gives an upper bound of -1, so the loop does not run.
    for (int row = std::max(first, 0); row <= std::min(last, rows - 1); ++row)
        fill_size_and_date(row);
    grid.set_row(keep_row);
    grid.set_col(keep_col);
}

}  // namespace zuv
