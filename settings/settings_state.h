// The settings in memory: read from "zuv.ini" at start-up, changed by the options dialog
// and the S key.
#pragma once

#include <string>

#include "platform/dos_attributes.h"

namespace zuv {

// The values of ListAttr: the file attribute a listing asks for besides the files.
inline constexpr int kListAttrFilesOnly = 0;
inline constexpr int kListAttrSubdirectories = platform::kAttrDirectory;  // 16

struct Settings {
    int ListAttr = kListAttrFilesOnly;  // or kListAttrSubdirectories
    bool SoundOn = false;
    std::string ViewerProg, EditorProg, FileManProg;
    std::string DList;  // the search window's drive letters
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
