// The main window's construction from its control table and the wiring of its
// window-level events to start-up, sizing and the ways the program ends.
#include "forms/form1.h"

#include "app/form1_commands.h"
#include "app/listing_watch.h"
#include "app/shutdown.h"
#include "app/startup.h"
#include "forms/form1_controls.h"
#include "forms/window_sizing.h"

namespace zuv {

Form1::Form1() : Form("Form1", form1_control_table())
{
    set_border_style(ui::BorderStyle::Sizable);
    set_icon(kForm1Icon);
    set_font(kForm1Font);
    set_size(kForm1DesignWidth, kForm1DesignHeight);
    on_load = [this] { Form_Load(); };
    on_resize = [this] { Form_Resize(); };
    on_query_unload = [this] { Form_QueryUnload(); };
    mnFExit.on_click = [this] { mnFExit_Click(); };
    Timer1.on_timer = Timer1_Timer;
    wire_form1_commands(*this);
}

void Form1::Form_Load() { run_startup(*this); }

void Form1::Form_Resize()
{
    Grid1.set_height(grid_height_after_resize(height(), Grid1.height()));
    // A window wider than its layout: the grid and its name and comment columns follow its
    // width; a name column the user sized keeps its width.
    const GridWidths widths = grid_widths_for_window(main_window_sizing(), width(),
                                                     Grid1.col_sized_by_user(1) ? Grid1.col_width(1) : 0);
    Grid1.set_width(widths.grid_width);
    Grid1.set_col_width(1, widths.name_width);
    Grid1.set_col_width(2, widths.comment_width);
}

void Form1::Form_QueryUnload()
{
    // The window stays when the changed comments could not be written.
    if (!run_closing())
        cancel_unload();
}

void Form1::mnFExit_Click() { (void)run_exit(); }

}  // namespace zuv
