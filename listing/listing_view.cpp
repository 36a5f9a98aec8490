// The main grid as the operations below the main window see it; nothing happens while the
// main window is not loaded.
#include "listing/listing_view.h"

#include "forms/form1.h"

namespace zuv {

int current_row()
{
    const Form1* main = form1.peek();
    return main ? main->Grid1.row() : 0;
}

void show_busy(bool busy)
{
    if (Form1* main = form1.peek())
        main->set_mouse_pointer(busy ? ui::kPointerHourglass : ui::kPointerDefault);
}

void cancel_row_drag()
{
    if (Form1* main = form1.peek())
        main->Grid1.drag_cancel();
}

void redraw_rows()
{
    if (Form1* main = form1.peek())
        main->Grid1.show_again();
}

}  // namespace zuv
