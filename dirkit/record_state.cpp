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

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the fields are stored as in memory");

template <typename T>
T get(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void put(char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

}  // namespace

RecordState load_state(const ffblk& record)
{
    const char* r = record.ff_reserved;
    RecordState s;
    if (static_cast<unsigned char>(r[0]) != kMark || r[1] != 1)
        return s;
    s.live = true;
    s.slot = get<std::uint16_t>(r + 2);
    s.generation = get<std::uint32_t>(r + 4);
    s.position = get<std::uint32_t>(r + 8);
    s.reading = get<std::uint32_t>(r + 12);
    return s;
}

void store_state(ffblk& record, const RecordState& state)
{
    char* r = record.ff_reserved;
    std::memset(r, 0, sizeof record.ff_reserved);
    r[0] = static_cast<char>(kMark);
    r[1] = state.live ? 1 : 0;
    put(r + 2, state.slot);
    put(r + 4, state.generation);
    put(r + 8, state.position);
    put(r + 12, state.reading);
}

}  // namespace zuv::dirkit
