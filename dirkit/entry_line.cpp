// The line FINDFIRST and FINDNEXT write for an entry, in each output mode. The format
// strings are the library's contract with its callers, byte for byte.
#include "dirkit/entry_line.h"

#include <cstdio>
#include <cstring>

namespace zuv::dirkit {

bool write_entry_line(int mode, const ffblk& record, uftime stamp, char* out)
{
    char name[sizeof record.ff_name];
    std::memcpy(name, record.ff_name, sizeof name);
    name[sizeof name - 1] = '\0';
    const struct ftime& t = stamp.ft;
    const unsigned year = t.ft_year + 80u, month = t.ft_month, day = t.ft_day;
    const unsigned hour = t.ft_hour, minute = t.ft_min, second = t.ft_tsec * 2u;
    const unsigned long size = record.ff_fsize;

    // The longest line, a 3-digit year in modes 0 to 2, takes 43 bytes and its NUL.
    char line[64];
    switch (mode) {
    case 0:
        std::snprintf(line, sizeof line, "%-12s %02u/%02u/%02u %02u:%02u:%02u %10lu\n",
                      name, year, month, day, hour, minute, second, size);
        break;
    case 1:
        std::snprintf(line, sizeof line, "%02u/%02u/%02u %02u:%02u:%02u %10lu %-12s\n",
                      year, month, day, hour, minute, second, size, name);
        break;
    case 2:
        std::snprintf(line, sizeof line, "%10lu %-12s %02u/%02u/%02u %02u:%02u:%02u\n",
                      size, name, year, month, day, hour, minute, second);
        break;
    case 10:
        std::snprintf(line, sizeof line, "%-12s\n", name);
        break;
    default:
        return false;
    }
    std::memcpy(out, line, std::strlen(line) + 1);
    return true;
}

}  // namespace zuv::dirkit
