// The toolbar's drive slots: the place a click on each slot goes to, the drive type of
// every existing drive in drive order, and the letters of the remote drives.
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct DriveSlots {
    std::vector<std::string> DriveOfSlot;   // slot -> the place a click on it goes to
    std::vector<int> DriveType;             // slot -> GetDriveType code (room for 31 slots)
    std::string NetDrives = "@";            // "@" + the letters of the remote drives
};

// The one instance for the run.
inline DriveSlots& drive_slots()
{
    static DriveSlots instance;
    return instance;
}
// Back to the state before start-up.
inline void reset_drive_slots() { drive_slots() = DriveSlots{}; }

}  // namespace zuv
