// The drive slots of the toolbar: which drive each slot stands for, which of its three
// icons shows, and the mark of the current drive.
#pragma once

namespace zuv {

class Form1;

// Slot i stands for drive i of the drive map ("c:" for drive C, as the drive lists show
// it), and its letter label shows the letter; later slots get empty texts.
void fill_drive_slots(Form1& f);

// Drive types from the drive map (GetDriveType codes), the toolbar arrangement for its n
// drives, and the variant-B icons and pictures of removable and remote drives.
void set_up_toolbar(Form1& f);

// Shows the current-drive mark on the slot of the current directory's drive, colours its
// letter red and makes the slot remember the current directory.
void MarkCurrentDrive(Form1& f);

}  // namespace zuv
