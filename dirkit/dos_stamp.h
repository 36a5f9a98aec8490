// Packing of a local date and time into the two 16-bit words of a find record.
#pragma once

#include <cstdint>

#include "platform/dos_fs.h"

namespace zuv::dirkit {

struct DosStamp {
    std::uint16_t time = 0;  // hour << 11 | minute << 5 | second / 2
    std::uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
};

// Dates the words cannot hold become the nearest one they can: before 1980 gives
// 1980-01-01 00:00:00, after 2107 gives 2107-12-31 23:59:58.
DosStamp pack_stamp(const platform::DosDateTime& when);

}  // namespace zuv::dirkit
