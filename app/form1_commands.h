// Wiring the main window's grid, menus and toolbar to their routines.
#pragma once

namespace zuv {

class Form1;

void wire_form1_commands(Form1& f);

}  // namespace zuv
