// Walking the grid for the marked rows.
#include "archive/marked_rows.h"

#include "forms/form1.h"
#include "listing/listing_state.h"

namespace zuv {

namespace {

std::string name_of_row(int row)
{
    const auto& names = listing().FileName;
    return row >= 0 && row < static_cast<int>(names.size()) ? names[row] : std::string();
}

}  // namespace

std::vector<std::string> walk_marked_names()
{
    ui::Grid& grid = form1->Grid1;
    std::vector<std::string> names;
    grid.set_col(0);
    for (int r = 0; r < listing().NumRows; ++r) {
        grid.set_row(r);
        if (grid.text() == "*")
            names.push_back(name_of_row(r));
    }
    return names;
}

std::string current_row_name() { return name_of_row(form1->Grid1.row()); }

}  // namespace zuv
