// The one instance of the drive slots.
#include "toolbar/drive_slots.h"

namespace zuv {

DriveSlots& drive_slots()
{
    static DriveSlots slots;
    return slots;
}

void reset_drive_slots() { drive_slots() = DriveSlots{}; }

}  // namespace zuv
