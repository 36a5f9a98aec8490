// The grid's event routines: keys, mouse, drag start and double-click.
#pragma once

namespace zuv {

void Grid1_KeyPress(int& key_ascii);
void Grid1_KeyUp(int key_code, int shift);
void Grid1_MouseDown(int button, int shift, int x, int y);
void Grid1_MouseMove(int button, int shift, int x, int y);
void Grid1_DblClick();

// Enter or double-click in the comment column: the comment dialog on the current row.
void edit_current_comment();

}  // namespace zuv
