// Writes one new member, compressing with -lh5- and falling back to -lh0-.
#include "lha/member_writer.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "lha/file_io.h"
#include "lha/header_writer.h"
#include "lha/lh5/crc16.h"
#include "lha/lh5/lh5_encoder.h"

namespace zuv::lha {
namespace {

WrittenMember read_failure(int error)
{
    WrittenMember w;
    w.read_failed = true;
    w.error = error;
    return w;
}

// Takes the error kept by the output, as errno may have changed since the write failed.
WrittenMember write_failure(const OutputFile& out)
{
    WrittenMember w;
    w.error = out.error();
    return w;
}

// Copies the source as it is; fills in size and CRC.
bool store(OutputFile& out, int fd, NewMemberFields& fields, WrittenMember& result)
{
    // An attempt at compression has already moved the file offset, so storing must start again
    // from the beginning.
    if (lseek(fd, 0, SEEK_SET) != 0) {
        result = read_failure(errno);
        return false;
    }
    std::vector<std::uint8_t> buf(256 * 1024);
    std::uint64_t total = 0;
    std::uint16_t crc = 0;
    for (;;) {
        long n = read_some(fd, buf.data(), buf.size());
        if (n < 0) {
            result = read_failure(errno);
            return false;
        }
        if (n == 0)
            break;
        crc = crc16_update(crc, buf.data(), static_cast<std::size_t>(n));
        total += static_cast<std::uint64_t>(n);
        // The size was checked before, but the file may have grown since. The count is tested
        // before the write because the header fields hold 32 bits.
        if (total > UINT32_MAX) {
            result = read_failure(EFBIG);
            return false;
        }
        if (!out.write(buf.data(), static_cast<std::size_t>(n))) {
            result = write_failure(out);
            return false;
        }
    }
    fields.method = "-lh0-";
    // Sizes come from the bytes read, not from SourceInfo, so the header matches the data even if
    // the file changed meanwhile.
    fields.original_size = fields.compressed_size = static_cast<std::uint32_t>(total);
    fields.crc = crc;
    return true;
}

}  // namespace

WrittenMember write_member(OutputFile& out, int fd, const SourceInfo& source, const EncodedName& name)
{
    if (source.size > UINT32_MAX)
        return read_failure(EFBIG);
    NewMemberFields fields;
    fields.name = name;
    // Times before 1970 become 0 and times beyond 32 bits become the largest value, instead of
    // wrapping around.
    fields.mtime = static_cast<std::uint32_t>(std::clamp<std::int64_t>(source.mtime, 0, UINT32_MAX));
    fields.unix_mode = static_cast<std::uint16_t>(S_IFREG | (source.mode & 0777));
    fields.dos_attributes = (source.mode & S_IWUSR) ? platform::kAttrArchive
                                                    : platform::kAttrArchive | platform::kAttrReadOnly;

    const std::uint64_t header_at = out.position();
    // Method, sizes and CRC are not known yet; this header holds the place. The final one must
    // have the same length, or it would overwrite the data or leave a gap before it.
    std::string header = build_level2_header(fields);
    if (!out.write(header.data(), header.size()))
        return write_failure(out);
    const std::uint64_t data_at = out.position();

    WrittenMember result;
    bool stored = source.size == 0;
    if (!stored) {
        // The compressed stream is given up as soon as it grows past the original size.
        bool read_error = false, too_big = false;
        int read_errno = 0;
        std::uint64_t written = 0;
        ReadFn read = [&](std::uint8_t* buf, std::size_t size) -> long {
            long n = read_some(fd, buf, size);
            if (n < 0) {
                read_error = true;
                read_errno = errno;
            }
            return n;
        };
        WriteFn write = [&](const std::uint8_t* data, std::size_t size) {
            written += size;
            // Equal size counts as too big: for 1000 bytes, blocks of 600 and 400 stop at the
            // second, before it is written. Returning false ends the encoder.
            if (written >= source.size) {
                too_big = true;
                return false;
            }
            return out.write(data, size);
        };
        Lh5Result r = lh5_encode(read, write);
        // The encoder can stop for a read error, an output error or lack of gain. The first two
        // are sorted out here, so that only the last leads to storing.
        if (read_error)
            return read_failure(read_errno);
        if (!out.ok())
            return write_failure(out);
        // Compares with the bytes actually read, which may differ from source.size.
        if (r.ok && !too_big && r.original_size <= UINT32_MAX && r.compressed_size < r.original_size) {
            fields.method = "-lh5-";
            fields.original_size = static_cast<std::uint32_t>(r.original_size);
            fields.compressed_size = static_cast<std::uint32_t>(r.compressed_size);
            fields.crc = r.crc;
        } else {
            // Drops the compressed bytes already appended, so the stored data starts right behind
            // the header.
            if (!out.truncate_to(data_at))
                return write_failure(out);
            stored = true;
        }
    }
    if (stored && !store(out, fd, fields, result))
        return result;

    header = build_level2_header(fields);
    if (!out.write_at(header_at, header.data(), header.size()))
        return write_failure(out);
    result.ok = true;
    result.method = fields.method;
    result.original_size = fields.original_size;
    result.compressed_size = fields.compressed_size;
    return result;
}

}  // namespace zuv::lha
