// A new archive being written: buffered appends, a rewrite of bytes already written (the
// header of a member once its data is known), and a cut back to an earlier length (when
// compressed data turns out larger than the original). The first failure is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuv::lha {

class OutputFile {
public:
    explicit OutputFile(int fd);

    bool write(const void* data, std::size_t size);
    bool write_at(std::uint64_t offset, const void* data, std::size_t size);
    bool truncate_to(std::uint64_t length);
    bool flush();

    std::uint64_t position() const { return m_written + m_buffer.size(); }
    bool ok() const { return m_error == 0; }
    int error() const { return m_error; }  // errno of the first failure

private:
    bool fail();

    int m_fd;
    std::uint64_t m_written = 0;  // bytes already in the file
    std::vector<std::uint8_t> m_buffer;
    int m_error = 0;
};

}  // namespace zuv::lha
