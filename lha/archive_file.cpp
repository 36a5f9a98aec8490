// An archive open for reading: a regular file read at offsets.
#include "lha/archive_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace zuv::lha {

// The open does not wait: without O_NONBLOCK a FIFO would block it until a writer came, and
// a device could wait for its medium. Only a regular file is read, and for it the flag
// changes nothing.
bool ArchiveFile::open(const std::string& host_path, std::string& problem)
{
    UniqueFd fd(::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        problem = errno_text(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd.get(), &st) != 0) {
        problem = errno_text(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = S_ISDIR(st.st_mode) ? "ディレクトリです。書庫ではありません"
                                      : "通常のファイルではありません";
        return false;
    }
    m_fd = std::move(fd);
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool ArchiveFile::read_at(std::uint64_t offset, void* data, std::size_t size) const
{
    if (offset > m_size || size > m_size - offset)
        return false;
    return pread_all(m_fd.get(), data, size, offset);
}

}  // namespace zuv::lha
