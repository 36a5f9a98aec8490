// Redrawing the grid and listing the current directory again after an archive operation.
#include "archive/refresh_listing.h"

#include "listing/change_drive.h"
#include "listing/listing_view.h"

namespace zuv {

void refresh_listing()
{
    redraw_rows();
    ChangeDrive("!");
}

}  // namespace zuv
