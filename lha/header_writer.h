// Builds the level-2 member header this library writes: OS 'U', UNIX time, and the extended
// headers 0x00 (header CRC), 0x01 (name), 0x02 (directory, each component ended by 0xFF),
// 0x40 (DOS attribute), 0x50 (UNIX mode) and 0x46 (code page of the names). The low byte
// of a header's size is never 0 (that byte would read as the end of the archive). The
// length of a header depends only on the name, so a header can be written first and
// rewritten in place once the data is known.
#pragma once

#include <cstdint>
#include <string>

#include "lha/member_names.h"
#include "platform/dos_attributes.h"

namespace zuv::lha {

struct NewMemberFields {
    std::string method = "-lh0-";
    std::uint32_t compressed_size = 0;
    std::uint32_t original_size = 0;
    std::uint32_t mtime = 0;  // UNIX time
    std::uint16_t crc = 0;    // CRC-16 of the original data
    std::uint16_t dos_attributes = platform::kAttrArchive;
    std::uint16_t unix_mode = 0100644;
    EncodedName name;
};

std::string build_level2_header(const NewMemberFields& fields);

}  // namespace zuv::lha
