// The toolbar's event routines: the drive slots' icons and letters, the parent-directory
// icon, the trash and the path display.
#pragma once

namespace zuv {

class Form1;

// A click on a slot's ordinary ('A') or removable/remote ('B') icon: to the slot's place
// (the directory last listed on its drive).
void slot_icon_click(int slot, char variant);
// A click on the current-drive mark: subdirectories on or off, then the slot's place.
void slot_mark_click(int slot);
// A double-click on the icons of slots 3 to 8 (Image4 .. Image9) and a click on the
// letters of slots 5 and 8: to the drive the slot shows.
void slot_drive_click(int slot);
// A drop of grid rows on any icon of a slot, or on the letter of slot 9: copy there.
void slot_drop(int slot);

void Image31_Click();
void Image31_DblClick();
void Trash_Action();
void Label11_Click();

// Sets the handlers of every toolbar control of the main window.
void wire_toolbar(Form1& f);

}  // namespace zuv
