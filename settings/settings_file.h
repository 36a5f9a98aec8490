// The settings file AppDir + "zuv.ini": seven CR LF lines, read once at start-up and
// rewritten whole by the options dialog.
#pragma once

#include <string>

#include "platform/dos_error.h"

namespace zuv {

struct Settings;

struct SettingsValues {
    bool SubDir = false;
    bool Sound = false;
    std::string View, Editor, FileMan, Dlist;
};

// Reads AppDir + "zuv.ini" into the settings. A missing file gives the defaults (sound off,
// notepad.exe as viewer and editor, winfile.exe as file manager). A file that exists but
// cannot be read also leaves the defaults and returns the error so the caller can say so.
platform::Status read_settings(Settings& settings);

// Applies one line of the file to the settings; every key word found in the line counts.
void apply_settings_line(Settings& settings, const std::string& line);

// Writes the seven lines (the whole file replaced at once) and stores the values in memory.
platform::Status write_settings(Settings& settings, const SettingsValues& values);

}  // namespace zuv
