// FileName of the grid's rows, guarded against rows the listing did not fill.
#include "launch/current_row.h"

#include "listing/listing_model.h"
#include "listing/listing_view.h"

namespace zuv {

std::string file_name_of_row(int row) { return listing().FileName(row); }

std::string current_row_file_name() { return file_name_of_row(current_row()); }

}  // namespace zuv
