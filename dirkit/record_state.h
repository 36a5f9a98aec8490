// The enumeration state kept in a find record's 21 reserved bytes.
#pragma once

#include <cstdint>

#include "dirkit/dirkit.h"

namespace zuv::dirkit {

struct RecordState {
    bool live = false;             // false: no enumeration, or one that has ended
    std::uint16_t slot = 0;        // the enumeration's slot in the library's table
    std::uint32_t generation = 0;  // which enumeration held that slot
    std::uint32_t position = 0;    // index of the next entry to report
    std::uint32_t reading = 0;     // which reading of the directory `position` counts in
};

// A record whose reserved bytes were not written by store_state (a zeroed record, or
// arbitrary bytes) reads as not live.
RecordState load_state(const ffblk& record);
void store_state(ffblk& record, const RecordState& state);

}  // namespace zuv::dirkit
