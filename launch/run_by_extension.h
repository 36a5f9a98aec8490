// Running the file of the main window's current row by its extension: programs (EXE, COM)
// through an editable command line, documents through the associations of the
// "[Extensions]" section of the system settings file, anything else with the viewer.
#pragma once

#include <optional>
#include <string>

namespace zuv {

// The first association line for an extension: a line that begins with the extension
// followed at once by "=" (letter case aside).
struct Association {
    // The upper-cased line's characters between its first "=" and its first "^" (blanks
    // kept), or everything after the "=" when the line has no "^" or its "^" stands before
    // the "=".
    std::string program;
    bool cut_at_caret = false;  // the program text ended at a "^"
};

// The section is read afresh on every call; nullopt when no line matches.
std::optional<Association> find_association(const std::string& ext);

// `ext` is the up to three characters after the first "." of the current row's name.
// EXE and COM: the input box offers the name as a command line and starts the answer.
// A matching association: its program text directly followed by the document's full path
// (a blank in between when the text has no "^" to end it and no trailing blank). No
// association: the viewer on the bare name. A failed start is reported.
void RunByExtension(const std::string& ext);

}  // namespace zuv
