// Decodes the data of one member and checks the result against the header: length and
// CRC. -lh5-, -lh6- and -lh7- go through our own decoder, every other method liblhasa
// knows (-lh0-, -lh1-, -lh4-, -lz5-, -pm2- ...) through liblhasa.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "lha/archive_file.h"
#include "lha/member_header.h"

namespace zuv::lha {

enum class DecodeStatus {
    ok,
    unknown_method,
    wrong_length,  // the data decoded to fewer or more bytes than the header says
    wrong_crc,
    read_failed,  // the archive could not be read
    sink_failed,  // the sink refused the data (a write failed)
};

// Receives decoded data in pieces; returns false to stop.
using DecodeSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

DecodeStatus decode_member(const ArchiveFile& archive, const MemberHeader& header, const DecodeSink& sink);

const char* decode_status_text(DecodeStatus status);

}  // namespace zuv::lha
