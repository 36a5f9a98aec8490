// The main grid as the operations below the main window see it.
#include "listing/listing_view.h"

#include "forms/form1.h"

namespace zuv {

int current_row() { return form1->Grid1.row(); }

void go_to_row(int row) { form1->Grid1.set_row(row); }

void show_busy(bool busy) { form1->set_mouse_pointer(busy ? ui::kPointerHourglass : ui::kPointerDefault); }

void cancel_row_drag() { form1->Grid1.drag_cancel(); }

void redraw_rows()
{
    auto& grid = form1->Grid1;
    grid.set_visible(false);
    grid.set_visible(true);
}

}  // namespace zuv
