// Reads the member header at an offset of an archive (levels 0 to 3). The caller tracks
// the offsets, so a header that is damaged or cut short is told apart from the end of the
// archive (a 0 byte or the end of the file), which liblhasa's own reader does not do.
#pragma once

#include <cstdint>
#include <string>

#include "lha/archive_file.h"
#include "lha/member_header.h"

namespace zuv::lha {

enum class HeaderStatus {
    member,     // `header` holds the next member
    end,        // the end-of-archive mark or the end of the file
    damaged,    // a header that does not hold together
    truncated,  // a header or member data that runs past the end of the file
};

struct HeaderRead {
    HeaderStatus status = HeaderStatus::end;
    MemberHeader header;   // for a member; for truncated data, the header that was read
    std::string problem;   // what is wrong, for damaged and truncated
};

// Reads the member header at `offset`.
HeaderRead read_header(const ArchiveFile& archive, std::uint64_t offset);

}  // namespace zuv::lha
