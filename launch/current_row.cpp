// FileName of the grid's rows, guarded against rows the listing did not fill.
#include "launch/current_row.h"

#include "forms/form1.h"
#include "listing/listing_state.h"

namespace zuv {

std::string file_name_of_row(int row)
{
    const auto& names = listing().FileName;
    return row >= 0 && row < static_cast<int>(names.size()) ? names[row] : std::string();
}

std::string current_row_file_name() { return file_name_of_row(form1->Grid1.row()); }

}  // namespace zuv
