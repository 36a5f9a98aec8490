// An archive open for reading: a regular file read at offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "lha/file_io.h"

namespace zuv::lha {

class ArchiveFile {
public:
    // Opens a regular file, never waiting (also not for a FIFO or a device); false with
    // `problem` set otherwise.
    bool open(const std::string& host_path, std::string& problem);

    std::uint64_t size() const { return m_size; }
    bool read_at(std::uint64_t offset, void* data, std::size_t size) const;

private:
    UniqueFd m_fd;
    std::uint64_t m_size = 0;
};

}  // namespace zuv::lha
