// Whole files and text files of the DOS file system: raw reads, the atomic write of a whole
// file, and text lines (CP932 on disk, UTF-8 in memory, CR LF line ends).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/text_codec.h"

namespace zuv::platform {
namespace {

// Opens an existing regular file for reading; the fd or a negative DOS error number.
int open_existing(const Result<DosFileSystem::Target>& t)
{
    // Errors are negated so that one int carries both outcomes; descriptor 0 is valid, hence the
    // callers test for less than zero.
    if (!t)
        return -t.error();
    if (!t->exists())
        return -kFileNotFound;
    HostEntry entry;
    if (int err = host_entry(t->host(), entry))
        return -dos_error_from_errno(err);
    if (entry.dangling)
        return -kFileNotFound;
    // Checked before the open, because opening a FIFO for reading would wait for a writer. A link
    // to a regular file passes, as host_entry follows links.
    if (!entry.is_regular())
        return -kPathFileAccessError;
    int fd = open(t->host().c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 ? fd : -last_dos_error();
}

// Appends to `out` and uses its size as the progress made, so `out` must be empty at the start.
// With `to_end` the count is ignored. Reaching the end of the file early is no error; `out` is
// just shorter. Returns 0 or a DOS error number.
int read_up_to(int fd, std::uint64_t offset, std::size_t count, std::string& out, bool to_end)
{
    char buffer[1 << 16];
    while (to_end || out.size() < count) {
        // For a count of 100000 the first round asks for 65536 bytes and the second for the
        // remaining 34464, so no more than `count` bytes are ever taken.
        std::size_t want = to_end ? sizeof buffer : std::min(sizeof buffer, count - out.size());
        ssize_t n = pread(fd, buffer, want, static_cast<off_t>(offset + out.size()));
        if (n < 0) {
            // Nothing was appended, so the retry reads from the same offset.
            if (errno == EINTR)
                continue;
            return last_dos_error();
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return 0;
}

// Ends every line with CR LF, the last one too: {"A", "B"} becomes the six bytes "A\r\nB\r\n". One
// line that CP932 cannot express makes the whole result empty-handed (nullopt), never a partial
// text.
std::optional<std::string> encoded_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        std::optional<std::string> encoded = utf8_to_cp932(line);
        if (!encoded)
            return std::nullopt;
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

Result<std::string> DosFileSystem::read_file(std::string_view path) const
{
    int fd = open_existing(locate(path));
    if (fd < 0)
        return Result<std::string>::failure(-fd);
    std::string out;
    int err = read_up_to(fd, 0, 0, out, true);
    close(fd);
    if (err)
        return Result<std::string>::failure(err);
    return out;
}

Result<std::string> DosFileSystem::read_bytes(std::string_view path, std::uint64_t offset,
                                              std::size_t count) const
{
    int fd = open_existing(locate(path));
    if (fd < 0)
        return Result<std::string>::failure(-fd);
    std::string out;
    // Room for what is there, so that a large read is not copied as it grows.
    struct stat st;
    // With 1000 bytes in the file, offset 900 and count 500, 100 bytes are reserved. The
    // comparison keeps the unsigned subtraction from wrapping when the offset lies at or past the
    // end, where the read yields an empty string. A failed fstat only loses the reservation.
    if (fstat(fd, &st) == 0 && std::uint64_t(st.st_size) > offset)
        out.reserve(std::min<std::uint64_t>(count, std::uint64_t(st.st_size) - offset));
    int err = read_up_to(fd, offset, count, out, false);
    close(fd);
    if (err)
        return Result<std::string>::failure(err);
    return out;
}

Status DosFileSystem::write_whole_file(std::string_view path, std::string_view bytes)
{
    Result<Target> t = locate_not_root(path);
    if (!t)
        return Status::failure(t.error());
    // A new file gets 0666 through the umask (0644 under 022); an existing one passes on its own
    // mode exactly.
    mode_t mode = 0666;
    bool exact = false;
    if (t->exists()) {
        HostEntry entry;
        // A dangling link falls through with the new-file mode, and replace_file then replaces the
        // link itself. A link that resolves is judged by its target, which is also what gets
        // replaced.
        if (host_entry(t->host(), entry) == 0 && !entry.dangling) {
            if (!entry.is_regular())
                return Status::failure(kPathFileAccessError);
            if (is_read_only(entry, t->host()))
                return Status::failure(kPermissionDenied);
            mode = entry.st.st_mode;
            exact = true;
        }
    }
    int err = replace_file(t->host(), mode, exact, nullptr, [&](int fd) { return write_all(fd, bytes); });
    return err ? Status::failure(err) : Status();
}

// Differs from write_whole_file in its treatment of links: replace_entry puts the new file in
// place of a symbolic link and leaves the link's target alone.
Status DosFileSystem::write_own_file(std::string_view path, std::string_view bytes)
{
    Result<Target> t = locate_not_root(path);
    if (!t)
        return Status::failure(t.error());
    mode_t mode = 0666;
    bool exact = false;
    struct stat st;
    // lstat sees the link itself, so a link counts like a missing file here: its target's kind,
    // mode and read-only state have no say.
    if (t->exists() && lstat(t->host().c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        HostEntry entry;
        if (int err = host_entry(t->host(), entry))
            return Status::failure(dos_error_from_errno(err));
        if (!entry.is_regular())
            return Status::failure(kPathFileAccessError);
        if (is_read_only(entry, t->host()))
            return Status::failure(kPermissionDenied);
        mode = entry.st.st_mode;
        exact = true;
    }
    int err = replace_entry(t->host(), mode, exact, [&](int fd) { return write_all(fd, bytes); });
    return err ? Status::failure(err) : Status();
}

// Works in place on an existing file and does not create one. A write that fails midway can
// therefore leave part of `bytes` appended, unlike the replacing writes above.
Status DosFileSystem::append_to_own_file(std::string_view path, std::string_view bytes)
{
    Result<Target> t = locate_existing_not_root(path);
    if (!t)
        return Status::failure(t.error());
    // O_NONBLOCK: a FIFO must not hold the call; it is refused below like any other kind.
    int fd = open(t->host().c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW gives ELOOP for a symbolic link, and O_NONBLOCK gives ENXIO for a FIFO without a
    // reader. A FIFO that has a reader does open, and the S_ISREG check refuses it.
    if (fd < 0)
        return Status::failure(errno == ELOOP || errno == ENXIO ? kPathFileAccessError : last_dos_error());
    struct stat st;
    // From here `err` holds an errno, not a DOS number; it is converted once, at the final return.
    int err = fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && !S_ISREG(st.st_mode)) {
        close(fd);
        return Status::failure(kPathFileAccessError);
    }
    if (err == 0) {
        HostEntry entry;
        entry.st = st;
        if (is_read_only(entry, t->host())) {
            close(fd);
            return Status::failure(kPermissionDenied);
        }
        err = write_all(fd, bytes);
    }
    // Success is reported only after the data is synced. The close below runs in any case, and its
    // error counts only when no earlier one is held.
    if (err == 0 && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    return err ? Status::failure(dos_error_from_errno(err)) : Status();
}

Result<std::vector<std::string>> DosFileSystem::read_text_lines(std::string_view path) const
{
    Result<std::string> bytes = read_file(path);
    if (!bytes)
        return Result<std::vector<std::string>>::failure(bytes.error());
    std::vector<std::string> lines;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        // Splitting the raw bytes before decoding works because the second byte of a CP932
        // character is never below 0x40, so LF and CR cannot be half of one.
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without LF empties `rest` and ends the loop; npos + 1 would wrap to 0 and
        // repeat that line forever. "A\r\nB" and "A\r\nB\r\n" both give two lines, and an empty
        // file gives none.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(cp932_to_utf8(line));
    }
    return lines;
}

Status DosFileSystem::write_text_lines(std::string_view path, const std::vector<std::string>& lines)
{
    // All lines are encoded before the file is touched, so text that cannot be encoded leaves the
    // old content in place.
    std::optional<std::string> bytes = encoded_lines(lines);
    if (!bytes)
        return Status::failure(kInvalidCall);
    return write_whole_file(path, *bytes);
}

}  // namespace zuv::platform
