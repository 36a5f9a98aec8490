// The "[Extensions]" section of the system settings file "win.ini": the association list
// the listing's pictures use.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// The system settings file: "windir" + "\win.ini" when the variable is set (a DOS or a
// host path), else "win.ini" in the program directory.
std::string system_settings_path();

// The lines of the "[Extensions]" section: after the line that is exactly "[Extensions]",
// up to the first line holding "[" anywhere, or the end of the file. Empty when the file
// cannot be read or has no such section.
std::vector<std::string> extension_section_lines();

// AssocExts = " " followed by " " + the upper-cased line up to and including its first "="
// for every line of the section (only the blank for a line without "=").
void LoadAssocExts();

}  // namespace zuv
