// FileName of the main grid's current row.
#include "launch/current_row.h"

#include "listing/listing_model.h"
#include "listing/listing_view.h"

namespace zuv {

std::string current_row_file_name() { return listing().FileName(current_row()); }

}  // namespace zuv
