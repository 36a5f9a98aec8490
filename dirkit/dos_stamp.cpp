// Packing of a local date and time into the two 16-bit words of a find record.
#include "dirkit/dos_stamp.h"

namespace zuv::dirkit {

DosStamp pack_stamp(const platform::DosDateTime& when)
{
    platform::DosDateTime t = when;
    if (t.year < 1980)
        t = {1980, 1, 1, 0, 0, 0};
    else if (t.year > 2107)
        t = {2107, 12, 31, 23, 59, 58};
    DosStamp s;
    s.time = static_cast<std::uint16_t>(t.hour << 11 | t.minute << 5 | t.second / 2);
    s.date = static_cast<std::uint16_t>((t.year - 1980) << 9 | t.month << 5 | t.day);
    return s;
}

}  // namespace zuv::dirkit
