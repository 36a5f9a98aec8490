// Qt input to the codes the event handlers receive: key codes (8 Backspace, 13 Enter,
// 33 Page Up, 65 "A" ...), the character code of a key press, buttons (1 left, 2 right,
// 4 middle) and the shift state (1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

namespace zuv::ui::qt {

// 0 for keys the handlers have no code for.
int key_code(const QKeyEvent& e);
// The character of a key press: printable ASCII, Enter 13, Esc 27, Backspace 8, Tab 9;
// 0 when the key gives no character.
int key_ascii(const QKeyEvent& e);
int shift_state(Qt::KeyboardModifiers m);
int mouse_button(Qt::MouseButton b);
int mouse_buttons(Qt::MouseButtons b);

}  // namespace zuv::ui::qt
