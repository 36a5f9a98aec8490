// The main window's events and the routines that answer them: the grid
// (grid_commands.cpp), the menus (menu_commands.cpp) and the toolbar
// (toolbar_commands.cpp), each calling the operation of the subsystem that owns it.
#include "app/form1_commands.h"

#include "app/grid_commands.h"
#include "app/menu_commands.h"
#include "app/toolbar_commands.h"
#include "forms/form1.h"

namespace zuv {

void wire_form1_commands(Form1& f)
{
    f.Grid1.on_key_press = Grid1_KeyPress;
    f.Grid1.on_key_up = Grid1_KeyUp;
    f.Grid1.on_mouse_down = Grid1_MouseDown;
    f.Grid1.on_mouse_move = Grid1_MouseMove;
    f.Grid1.on_dbl_click = Grid1_DblClick;
    wire_menus(f);
    wire_toolbar(f);
}

}  // namespace zuv
