// The line FINDFIRST and FINDNEXT write for an entry, in each output mode.
#pragma once

#include "dirkit/dirkit.h"

namespace zuv::dirkit {

// Writes the line of `mode` for the entry in `record` (its date and time taken from
// `stamp`) into `out`, which holds at least 44 bytes. Modes other than 0, 1, 2 and 10
// write nothing; the result says whether a line was written.
bool write_entry_line(int mode, const ffblk& record, uftime stamp, char* out);

}  // namespace zuv::dirkit
