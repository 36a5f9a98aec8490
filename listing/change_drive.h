// Changing drive and directory from the main window, each ending in a new listing.
//
// ChangeDrive is the routine behind the drive icons, the S key and the options dialog:
// "!" lists the current directory again, "D:" goes to drive D's current directory,
// "C:\WORK" to that directory. An error shows its message and the listing on screen
// stays; the caller then opens the wildcard dialog, so that the user can pick another place.
// EnterDirectory is the step of Enter on a directory row, Backspace, "\" and the parent
// icon: an error is refused with its message and the listing on screen stays.
// Both ask the save question first when comments were changed, and go no further when
// the comments could not be saved.
// ListAgain (F5) and LeaveDirectory (Backspace) list anew and put the current row on the
// file it was on, or on the directory that was left; FollowDirectoryChange lists anew
// after the directory changed on disk, without a question.
#pragma once

#include <string>

namespace zuv {

enum class PlaceChange {
    Listed,       // the place is listed
    NotSaved,     // the changed comments could not be saved: nothing happened
    Unreachable,  // the place cannot be reached (told to the user)
};
PlaceChange ChangeDrive(const std::string& target);

// Makes `dir` (a name, "..", "\" or a path) the current directory and lists it with the
// current pattern; false when the listing stayed (an error, or a failed save).
bool EnterDirectory(const std::string& dir);

// F5: ChangeDrive("!"), the current row staying on the same file (and column).
void ListAgain();

// Backspace: up to the parent directory (as EnterDirectory("..")), the current row on the
// directory that was left.
void LeaveDirectory();

// The directory on screen changed on disk: lists it again without the save question and
// without the listing's clip, the current row and the marks staying on the same files. For
// a moment when no comment is unsaved (the listing would drop the edits).
void FollowDirectoryChange();

// The message of a failed change: the fixed texts of 68, 71 and 5, else the system's text.
std::string change_error_text(int code);

}  // namespace zuv
