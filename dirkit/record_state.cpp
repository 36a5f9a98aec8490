// The enumeration state kept in a find record's 21 reserved bytes, little-endian:
//   0      0x5A, marking bytes this library wrote
//   1      1 while the enumeration is live, 0 after its end
//   2..3   slot index
//   4..7   generation
//   8..11  position
//   12..15 reading
//   16..20 zero
#include "dirkit/record_state.h"

#include <cstring>

namespace zuv::dirkit {
namespace {

constexpr unsigned char kMark = 0x5A;

std::uint32_t get_le(const char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

void put_le(char* p, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i, v >>= 8)
        p[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

RecordState load_state(const ffblk& record)
{
    const char* r = record.ff_reserved;
    RecordState s;
    if (static_cast<unsigned char>(r[0]) != kMark || r[1] != 1)
        return s;
    s.live = true;
    s.slot = static_cast<std::uint16_t>(get_le(r + 2, 2));
    s.generation = get_le(r + 4, 4);
    s.position = get_le(r + 8, 4);
    s.reading = get_le(r + 12, 4);
    return s;
}

void store_state(ffblk& record, const RecordState& state)
{
    char* r = record.ff_reserved;
    std::memset(r, 0, sizeof record.ff_reserved);
    r[0] = static_cast<char>(kMark);
    r[1] = state.live ? 1 : 0;
    put_le(r + 2, state.slot, 2);
    put_le(r + 4, state.generation, 4);
    put_le(r + 8, state.position, 4);
    put_le(r + 12, state.reading, 4);
}

}  // namespace zuv::dirkit
