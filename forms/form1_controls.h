// The stored layout of the main window Form1: the toolbar strip with its parent-directory
// icon, the eleven drive slots (three stacked icons and a letter label each), the trash icon
// and the path display; the four hidden cell-picture holders; the file grid; the menu tree.
// Data only: the main window's code creates its controls from this table and wires the
// handlers. Pictures are asset names of the program directory.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

// Design size of the window (outer, twips); start-up replaces it by the sizing rule.
inline constexpr int kForm1DesignWidth = 13720;
inline constexpr int kForm1DesignHeight = 9985;
inline constexpr const char* kForm1Icon = "zuv.png";
// Font of text drawn directly on the window.
inline const zuv::ui::Font kForm1Font{"ＭＳ 明朝", 12, false};

// Every control of Form1, containers before their children, menus in display order.
std::span<const zuv::ui::ControlSpec> form1_control_table();

}  // namespace zuv
