// The CRC-16 that LHA archives store for member data and level-2 headers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuv::lha {

// The CRC-16 of LHA archives (polynomial 0xA001 reflected, initial value 0).
std::uint16_t crc16_update(std::uint16_t crc, const void* data, std::size_t size);

}  // namespace zuv::lha
