// The file-name dialog's effects (name_dialog.h): renaming the current row's entry, and
// copying its file under a new name in the same directory, each ending in a new listing.
#pragma once

#include <string>

namespace zuv {

// Renames the file or directory of the current row to `name`. Refused, with the error
// sound and a message, for the parent row, an empty name, a name a DOS name cannot hold
// ("\", "/", ":", "*", "?", a double quote, "<", ">", "|", a control character, "." or
// "..") and a name that exists (58). Success lists the directory again through
// ChangeDrive("!"); false when refused or failed.
bool rename_current(const std::string& name);

// Copies the file of the current row to `name` in the listed directory, replacing a file
// of that name but never the file itself; the same refusals as rename_current for the
// name. Success lists again.
bool copy_current_as(const std::string& name);

}  // namespace zuv
