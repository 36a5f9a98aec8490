// Telling LHA archives from the kinds libarchive reads.
#include "archive/archive_kind.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>

#include <cstring>

#include "archive/unique_fd.h"

namespace zuv {

namespace {

// How far into a file an LHA header is looked for when it begins like a program (a
// self-extracting archive).
constexpr std::size_t kLhaSearch = 64 << 10;

// "-lh5-" and its kin at `at`: the method of a member header that begins at at - 2, whose
// header level (byte 20 of the header) is 0 to 3.
bool lha_header_at(const unsigned char* data, std::size_t size, std::size_t at)
{
    if (at < 2 || at + 19 > size)
        return false;
    const unsigned char* m = data + at;
    return m[0] == '-' && m[1] == 'l' && (m[2] == 'h' || m[2] == 'z') && m[4] == '-' && m[18] <= 3;
}

bool looks_lha(const std::string& host_path)
{
    UniqueFd fd(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return true;  // unreadable: liblha.so reports it
    static thread_local unsigned char buffer[kLhaSearch];
    std::size_t size = 0;
    while (size < sizeof buffer) {
        const ssize_t n = read(fd.get(), buffer + size, sizeof buffer - size);
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    if (lha_header_at(buffer, size, 2))
        return true;
    if (size < 2 || buffer[0] != 'M' || buffer[1] != 'Z')
        return false;
    for (std::size_t at = 2; at + 19 <= size; ++at)
        if (lha_header_at(buffer, size, at))
            return true;
    return false;
}

bool libarchive_reads(const std::string& host_path)
{
    struct archive* reader = new_archive_reader();
    if (!reader)
        return false;
    bool reads = false;
    if (archive_read_open_filename(reader, host_path.c_str(), 64 << 10) == ARCHIVE_OK) {
        struct archive_entry* entry = nullptr;
        const int r = archive_read_next_header(reader, &entry);
        // An archive of no member (an empty ZIP or tar) is still one of these kinds.
        reads = r == ARCHIVE_OK || r == ARCHIVE_WARN || (r == ARCHIVE_EOF && archive_format(reader) != 0);
        if (!reads && r == ARCHIVE_FATAL)
            reads = archive_format(reader) != 0;  // damaged: the kind was still recognised
    }
    archive_read_free(reader);
    return reads;
}

}  // namespace

struct archive* new_archive_reader()
{
    struct archive* reader = archive_read_new();
    if (!reader)
        return nullptr;
    archive_read_support_filter_all(reader);
    archive_read_support_format_zip(reader);
    archive_read_support_format_7zip(reader);
    archive_read_support_format_tar(reader);
    archive_read_support_format_gnutar(reader);
    archive_read_support_format_cpio(reader);
    archive_read_support_format_iso9660(reader);
    archive_read_support_format_cab(reader);
    archive_read_support_format_rar(reader);
    archive_read_support_format_rar5(reader);
    return reader;
}

ArchiveKind archive_kind(const std::string& host_path)
{
    if (looks_lha(host_path))
        return ArchiveKind::lha;
    return libarchive_reads(host_path) ? ArchiveKind::libarchive : ArchiveKind::lha;
}

}  // namespace zuv
