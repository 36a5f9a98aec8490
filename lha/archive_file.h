// An archive open for reading, and the walk over its member headers. The walk tracks the
// offsets itself, so a header that is damaged or cut short is told apart from the end of
// the archive (a 0 byte or the end of the file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "lha/file_io.h"
#include "lha/member_header.h"

namespace zuv::lha {

class ArchiveFile {
public:
    // Opens a regular file; false with `problem` set otherwise.
    bool open(const std::string& host_path, std::string& problem);

    int fd() const { return m_fd.get(); }
    std::uint64_t size() const { return m_size; }
    bool read_at(std::uint64_t offset, void* data, std::size_t size) const;

private:
    UniqueFd m_fd;
    std::uint64_t m_size = 0;
};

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
