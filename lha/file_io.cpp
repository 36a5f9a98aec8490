// Small POSIX helpers: an owning file descriptor and reads and writes that go to the end.
#include "lha/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_error.h"

namespace zuv::lha {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() { close(); }

int UniqueFd::release()
{
    int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool UniqueFd::close()
{
    if (m_fd < 0)
        return true;
    int fd = release();
    return ::close(fd) == 0;
}

namespace {

// Repeats a read or write until `size` bytes have moved, again after a signal. `step(p, n,
// done)` moves up to n bytes at p, `done` bytes into the transfer; a step that moves nothing
// (the end of a file) ends the transfer as a failure with errno 0.
template <class Step>
bool move_all(char* p, std::size_t size, Step step)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = step(p + done, size - done, done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = 0;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

char* bytes(const void* data) { return static_cast<char*>(const_cast<void*>(data)); }

}  // namespace

bool write_all(int fd, const void* data, std::size_t size)
{
    return move_all(bytes(data), size,
                    [fd](char* p, std::size_t n, std::size_t) { return ::write(fd, p, n); });
}

bool pwrite_all(int fd, const void* data, std::size_t size, std::uint64_t offset)
{
    return move_all(bytes(data), size, [fd, offset](char* p, std::size_t n, std::size_t done) {
        return ::pwrite(fd, p, n, static_cast<off_t>(offset + done));
    });
}

bool pread_all(int fd, void* data, std::size_t size, std::uint64_t offset)
{
    return move_all(bytes(data), size, [fd, offset](char* p, std::size_t n, std::size_t done) {
        return ::pread(fd, p, n, static_cast<off_t>(offset + done));
    });
}

long read_some(int fd, void* data, std::size_t size)
{
    for (;;) {
        ssize_t n = ::read(fd, data, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

unsigned current_umask()
{
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found)
            return mask;
    }
    mode_t mask = umask(022);
    umask(mask);
    return mask;
}

std::string errno_text(int error)
{
    // The program's error numbers take every refusal for a write; a report says what it was.
    switch (error) {
    case 0: return "ファイルが途中で終わっています";
    case EACCES:
    case EPERM: return "アクセスが拒否されました";
    case ENAMETOOLONG: return "名前が長すぎます";
    case ENOMEM: return "メモリが足りません";
    default: return platform::system_error_text(platform::dos_error_from_errno(error));
    }
}

bool is_read_only(int dir_fd, const char* name, const struct stat& st)
{
    return (st.st_mode & 0222) == 0 || faccessat(dir_fd, name, W_OK, AT_EACCESS) != 0;
}

}  // namespace zuv::lha
