// Small POSIX helpers: an owning file descriptor and reads and writes that go to the end
// (retrying after signals and short counts), keeping errno for the caller's report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace zuv::lha {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release();
    // Closes now; false (errno set) when close reports a failure, e.g. a late write error.
    bool close();

private:
    int m_fd = -1;
};

bool write_all(int fd, const void* data, std::size_t size);
bool pwrite_all(int fd, const void* data, std::size_t size, std::uint64_t offset);
// Reads exactly `size` bytes at `offset`; false on error or when the file ends before.
bool pread_all(int fd, void* data, std::size_t size, std::uint64_t offset);
// Reads up to `size` bytes; the count, 0 at the end, -1 on error.
long read_some(int fd, void* data, std::size_t size);

// The process's file mode creation mask, read without changing it (umask() can only be
// read by setting it, which would race with other threads creating files).
unsigned current_umask();

// The Japanese text of the system for an errno value, as the program's messages give it.
std::string errno_text(int error);

// Whether the file `name` in the directory `dir_fd` (or AT_FDCWD), whose status is `st`,
// is read-only: this process may not write it, or no one has a write bit. The super-user
// may write any file, but a file without write bits is meant to stay as it is.
bool is_read_only(int dir_fd, const char* name, const struct stat& st);

}  // namespace zuv::lha
