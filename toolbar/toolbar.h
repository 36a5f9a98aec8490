// The drive slots of the toolbar: which drive each slot stands for, which of its three
// icons shows, and the mark of the current drive.
#pragma once

#include "ui/drive_list_box.h"

namespace zuv {

class Form1;

// Slot i remembers the first two characters of entry i of `drives` (the wildcard dialog's
// drive list), and its letter label shows the first character; later slots get empty texts.
void fill_drive_slots(Form1& f, const ui::DriveListBox& drives);

// Drive types from the drive map (GetDriveType codes), the toolbar arrangement for the n
// drives of `drives`, and the variant-B icons and pictures of removable and remote drives.
void set_up_toolbar(Form1& f, const ui::DriveListBox& drives);

// Shows the current-drive mark on the slot of the current directory's drive, colours its
// letter red and makes the slot remember the current directory.
void MarkCurrentDrive(Form1& f);

}  // namespace zuv
