// The toolbar's drive slots: the place a click on each slot goes to and the drive type of
// every existing drive in drive order (the drive map tells whether a drive is remote).
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct DriveSlots {
    std::vector<std::string> DriveOfSlot;  // slot -> the place a click on it goes to
    std::vector<int> DriveType;            // slot -> GetDriveType code (room for 31 slots)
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
