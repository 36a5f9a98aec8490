// Changing drive and directory from the main window, each ending in a new listing.
//
// ChangeDrive is the routine behind the drive icons, the S key and the options dialog:
// "!" lists the current directory again, "D:" goes to drive D's current directory,
// "C:\WORK" to that directory. An error shows its message, then the wildcard dialog
// opens so that the user can pick another place; the listing on screen stays.
// EnterDirectory is the step of Enter on a directory row, Backspace, "\" and the parent
// icon: an error is refused with its message and the listing on screen stays.
// Both ask the save question first when comments were changed, and go no further when
// the comments could not be saved.
#pragma once

#include <string>

namespace zuv {

void ChangeDrive(const std::string& target);

// Makes `dir` (a name, "..", "\" or a path) the current directory and lists it with the
// current pattern; false when the listing stayed (an error, or a failed save).
bool EnterDirectory(const std::string& dir);

// The message of a failed change: the fixed texts of 68, 71 and 5, else the system's text.
std::string change_error_text(int code);

}  // namespace zuv
