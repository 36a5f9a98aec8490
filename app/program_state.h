// The program-wide state shared by every window: the settings in memory, the state of the
// main window, and the per-row tables of the last listing. One instance lives for the run;
// the start-up sequence puts it into its initial values.
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct ProgramState {
    // Settings (read from "zuv.ini", changed by the options dialog and the S key).
    int ListAttr = 0;               // 16 = list subdirectories, 0 = not
    bool SoundOn = false;
    std::string ViewerProg, EditorProg, FileManProg, DList;

    // The program and its start.
    std::string AppVersion;         // "0.60"
    std::string AppDir;             // DOS path of the program directory, ending in "\"
    std::string StartDir;           // the current directory when the main window loaded
    std::string CommandLine;        // the program's command line (only its presence matters)
    bool FirstTime = true;          // true until the first listing ends

    // Main window state.
    std::string FilePattern = "*.*";
    int CommentsChanged = 0;
    int NumMarked = 0;
    bool DelFlag = false;
    std::string TargetDir;
    int Form2Left = 0, Form2Top = 0;
    int DownX = 0, DownY = 0;
    std::string AssocExts;          // " " + " EXT=" for every association line
    std::string NetDrives = "@";    // "@" + the letters of the remote drives
    std::vector<std::string> DriveOfSlot;   // slot -> the place a click on it goes to
    std::vector<int> DriveType;             // slot -> GetDriveType code (room for 31 slots)

    // Per-row tables of the current listing.
    int NumRows = 0;
    std::vector<std::string> FileName;   // bare upper-case name; ".." for the parent row
    std::vector<std::string> RowKey;     // the 12-byte key the grid shows and comments use
    int ListedAttr = 0;                  // the ListAttr and pattern the listing was made with
    std::string ListedPattern = "*.*";

    // Comment tables of the current listing (index 1..NumCmts).
    std::string CommentFile;             // "zuvi.dat" or AppDir + "zuviX.dat"
    int NumCmts = -1;                    // -1 when the listing read no comment file
    std::vector<std::string> CmtName, CmtText;
    std::vector<bool> CmtUsed;
};

ProgramState& state();
// A fresh state (tests start every case from it).
void reset_state();

}  // namespace zuv
