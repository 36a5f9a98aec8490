// Row kinds, marks and the on-demand sizes and dates of the listing on screen.
#include "listing/listing_rows.h"

#include <algorithm>

#include "comments/comment_dialog.h"
#include "forms/form1.h"
#include "listing/listing_model.h"
#include "listing/row_details.h"

namespace zuv {

bool current_cell_is_file()
{
    const auto& grid = form1->Grid1;
    return grid.col() == 1 && listing().has_row(grid.row()) && !listing().is_directory(grid.row());
}

void edit_row_comment(int row)
{
    edit_comment(listing().FileName(row), listing().comment_of(row),
                 [row](std::string text) { listing().set_comment(row, std::move(text)); });
}

void complete_sizes_and_dates(int first, int last)
{
    const int rows = listing().NumRows();
    for (int row = std::max(first, 0); row <= std::min(last, rows - 1); ++row)
        fill_size_and_date(row);
}

}  // namespace zuv
