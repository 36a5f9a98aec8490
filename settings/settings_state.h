// The settings in memory: read from "zuv.ini" at start-up, changed by the options dialog
// and the S key.
#pragma once

#include <string>

namespace zuv {

struct Settings {
    int ListAttr = 0;               // 16 = list subdirectories, 0 = not
    bool SoundOn = false;
    std::string ViewerProg, EditorProg, FileManProg;
    std::string DList;              // the search window's drive letters
};

// The one instance for the run.
inline Settings& settings()
{
    static Settings instance;
    return instance;
}
// Back to the values before the settings file was read.
inline void reset_settings() { settings() = Settings{}; }

}  // namespace zuv
