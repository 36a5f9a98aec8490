// Member data wrapped in MacBinary, as MacLHA (OS id 'm') stores it: a 128-byte header,
// the data fork, the resource fork. Extraction gives the data fork alone, but only when
// every checked field of the header holds; otherwise the data stays as it is.
#pragma once

#include <cstdint>
#include <optional>

#include "lha/member_header.h"
#include "lha/member_reader.h"

namespace zuv::lha {

constexpr std::uint64_t kMacBinaryHeaderSize = 128;

// The length of the data fork when `header` (the first 128 bytes of data of `data_size`
// bytes) is a MacBinary header: the version and zero bytes are 0, the name length is 1 to
// 63, the minimum version needed is no later than MacBinary II, and the header and both
// forks, each padded to 128 bytes (the last one perhaps not), make up exactly `data_size`.
std::optional<std::uint64_t> macbinary_data_fork(const std::uint8_t* header,
                                                 std::uint64_t data_size);

// The sink for the decoded data of `member`: for a member made on classic Mac OS ('m'), one
// that passes on only the data fork when the data turns out to be MacBinary and everything
// otherwise; `sink` itself for other members.
DecodeSink unwrap_macbinary(const MemberHeader& member, DecodeSink sink);

}  // namespace zuv::lha
