// The main window's menu commands.
#pragma once

namespace zuv {

class Form1;

// Sets the click handler of every menu entry but 終了 (the window's own routine).
void wire_menus(Form1& f);

}  // namespace zuv
