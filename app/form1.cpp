// Binding of the main window's controls and its window-level handlers.
#include "app/form1.h"

#include "app/form1_controls.h"
#include "app/program_state.h"
#include "app/shutdown.h"
#include "app/startup.h"
#include "app/window_sizing.h"
#include "platform/services.h"

namespace zuv {

ui::FormRef<Form1> form1;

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
}

ui::Image& Form1::image(int number) const { return control<ui::Image>("Image" + std::to_string(number)); }

ui::Image& Form1::slot_icon(int slot, char variant) const
{
    const int base = variant == 'A' ? 1 : variant == 'B' ? 11 : 21;
    if (slot < 10)
        return image(base + slot);
    return image(variant == 'A' ? 32 : variant == 'B' ? 33 : 34);
}

ui::Label& Form1::slot_label(int slot) const
{
    return control<ui::Label>(slot < 10 ? "Label" + std::to_string(slot + 1) : "Label12");
}

void Form1::Form_Load() { run_startup(*this); }

void Form1::Form_Resize()
{
    Grid1.set_height(grid_height_after_resize(height(), Grid1.height()));
    // A window wider than its layout: the grid and its comment column follow its width.
    const WindowSizing layout =
        initial_sizing(platform::services().screen->width_twips(), !state().CommandLine.empty());
    const GridWidths widths = grid_widths_for_window(layout, width());
    Grid1.set_width(widths.grid_width);
    Grid1.set_col_width(2, widths.comment_width);
}

void Form1::Form_QueryUnload() { run_closing(); }

void Form1::mnFExit_Click() { run_exit(); }

}  // namespace zuv
