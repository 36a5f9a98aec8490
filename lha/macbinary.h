// Member data wrapped in MacBinary, as MacLHA (OS id 'm') stores it: a 128-byte header
// followed by the data fork. Extraction gives the data fork alone, but only when every
// field of the header checks out; otherwise the data stays as it is.
#pragma once

#include <cstdint>
#include <optional>

#include "lha/member_header.h"
#include "lha/member_reader.h"

namespace zuv::lha {

constexpr std::uint64_t kMacBinaryHeaderSize = 128;

// The length of the data fork when `header` (the first 128 bytes of the data of `member`)
// is a MacBinary header for it: the version and zero bytes are 0 and so is everything from
// byte 99 on (no Get Info comment, no MacBinary II fields); the name (1 to 63 bytes, zeros
// after it) is the member's file name; the resource fork is empty; the header and the data
// fork padded to 128 bytes make up exactly the member's size; and the modification date
// lies within 14 hours (any time zone) of the member's time.
std::optional<std::uint64_t> macbinary_data_fork(const std::uint8_t* header, const MemberHeader& member);

// The sink for the decoded data of `member`: for a member made on classic Mac OS ('m'), one
// that passes on only the data fork when the data turns out to be MacBinary and everything
// otherwise; `sink` itself for other members.
DecodeSink unwrap_macbinary(const MemberHeader& member, DecodeSink sink);

}  // namespace zuv::lha
