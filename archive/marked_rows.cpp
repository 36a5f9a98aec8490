// Walking the grid for the marked rows.
#include "archive/marked_rows.h"

#include "forms/form1.h"
#include "launch/current_row.h"
#include "listing/listing_state.h"

namespace zuv {

// Moves the grid's current cell down column 0, where text() is read, and collects file_name_of_row
// for rows holding exactly "*"; zero rows give an empty list.
std::vector<std::string> walk_marked_names()
{
    ui::Grid& grid = form1->Grid1;
    std::vector<std::string> names;
    grid.set_col(0);
    for (int r = 0; r < listing().NumRows; ++r) {
        grid.set_row(r);
        if (grid.text() == "*")
            names.push_back(file_name_of_row(r));
    }
    return names;
}

}  // namespace zuv
