// The About box and the help command of the main window's Help menu.
#pragma once

namespace zuv {

// Sets the version line to "ZUV Ver" + AppVersion and shows the About box modally.
void OpenAboutBox();

// Opens the help file zuv.hlp of the program at its contents in the platform's help viewer.
// A missing file is reported by the viewer.
void OpenHelp();

}  // namespace zuv
