// Redrawing the grid and listing the current directory again after an archive operation.
#include "archive/refresh_listing.h"

#include "forms/form1.h"
#include "listing/change_drive.h"

namespace zuv {

void refresh_listing()
{
    form1->Grid1.show_again();
    ChangeDrive("!");
}

}  // namespace zuv
