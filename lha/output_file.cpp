// A new archive being written through a buffer.
#include "lha/output_file.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "lha/file_io.h"

namespace zuv::lha {
namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
}

OutputFile::OutputFile(int fd) : m_fd(fd) { m_buffer.reserve(kBufferSize); }

bool OutputFile::fail()
{
    // Later failures do not replace the first. EIO stands in for an errno of 0, which ok() would
    // take for success.
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return false;
}

bool OutputFile::flush()
{
    if (!ok())
        return false;
    if (m_buffer.empty())
        return true;
    if (!pwrite_all(m_fd, m_buffer.data(), m_buffer.size(), m_written))
        return fail();
    m_written += m_buffer.size();
    m_buffer.clear();
    return true;
}

bool OutputFile::write(const void* data, std::size_t size)
{
    if (!ok())
        return false;
    auto p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        // Room is never 0, as a full buffer is flushed at once: 300 KiB into an empty one writes
        // 256 and keeps 44.
        std::size_t n = std::min(size, kBufferSize - m_buffer.size());
        m_buffer.insert(m_buffer.end(), p, p + n);
        p += n;
        size -= n;
        if (m_buffer.size() == kBufferSize && !flush())
            return false;
    }
    return true;
}

bool OutputFile::write_at(std::uint64_t offset, const void* data, std::size_t size)
{
    // Buffered bytes must reach the file first, or a later flush would overwrite the rewritten
    // range with old ones.
    if (!flush())
        return false;
    if (!pwrite_all(m_fd, data, size, offset))
        return fail();
    return true;
}

bool OutputFile::truncate_to(std::uint64_t length)
{
    if (!flush())
        return false;
    if (ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        return fail();
    // With the buffer empty, position() now equals `length` and the next flush continues there.
    m_written = length;
    return true;
}

}  // namespace zuv::lha
