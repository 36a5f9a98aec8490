// Redrawing the grid and listing the current directory again after an archive operation.
#include "archive/refresh_listing.h"

#include "forms/form1.h"
#include "listing/change_drive.h"

namespace zuv {

void refresh_listing()
{
    ui::Grid& grid = form1->Grid1;
    grid.set_visible(false);
    grid.set_visible(true);
    ChangeDrive("!");
}

}  // namespace zuv
