// Reads the member header at an offset of an archive (levels 0 to 3). The caller tracks
// the offsets, so a header that is damaged or cut short is told apart from the end of the
// archive (a 0 byte or the end of the file), which liblhasa's own reader does not do; an
// end mark with anything but zero bytes after it is told apart too.
#pragma once

#include <cstdint>
#include <string>

#include "lha/archive_file.h"
#include "lha/member_header.h"

namespace zuv::lha {

enum class HeaderStatus {
    member,          // `header` holds the next member
    end,             // the end-of-archive mark (zero bytes at most after it) or the end of the file
    data_after_end,  // an end-of-archive mark with other data after it
    damaged,         // a header that does not hold together
    truncated,       // a header or member data that runs past the end of the file
};

struct HeaderRead {
    HeaderStatus status = HeaderStatus::end;
    MemberHeader header;  // for a member; for truncated data, the header that was read
    std::string problem;  // what is wrong, for damaged, truncated and data after the end
};

// Reads the member header at `offset`.
HeaderRead read_header(const ArchiveFile& archive, std::uint64_t offset);

}  // namespace zuv::lha
