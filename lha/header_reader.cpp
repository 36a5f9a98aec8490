// Parses member headers of levels 0, 1, 2 and 3 and checks that each holds together: the
// checksum (levels 0 and 1) or the header CRC (extended header 0x00), the method name, the
// extended header chain, and that the header and its data lie inside the file. Two layouts
// of other systems are known: the name field of levels 0 and 1 may hold a file comment
// after a NUL (Amiga, MorphOS), and LHa for OS-9/68k writes level-2 headers whose size
// field is 2 bytes short of the extended headers that follow. Also what a header stands
// for beyond its fields.
#include "lha/header_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "lha/lh5/crc16.h"

namespace zuv::lha {
namespace {

// Headers of levels 2 and 3 beyond this are taken as damage, not as a real header.
constexpr std::uint64_t kMaxHeaderSize = 1 << 20;

std::uint32_t le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

HeaderRead bad(HeaderStatus status, std::string problem)
{
    HeaderRead r;
    r.status = status;
    r.problem = std::move(problem);
    return r;
}

bool valid_method(const std::uint8_t* p)
{
    if (p[0] != '-' || p[4] != '-')
        return false;
    for (int i = 1; i < 4; ++i)
        if (p[i] < 0x21 || p[i] > 0x7E)
            return false;
    return true;
}

// MS-DOS date and time (local time) to UNIX time.
std::int64_t from_dos_time(std::uint32_t v)
{
    std::tm tm{};
    tm.tm_sec = static_cast<int>((v & 0x1F) * 2);
    tm.tm_min = static_cast<int>((v >> 5) & 0x3F);
    tm.tm_hour = static_cast<int>((v >> 11) & 0x1F);
    tm.tm_mday = static_cast<int>((v >> 16) & 0x1F);
    tm.tm_mon = static_cast<int>(((v >> 21) & 0x0F)) - 1;
    tm.tm_year = static_cast<int>((v >> 25) & 0x7F) + 80;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

struct ExtState {
    std::size_t crc_pos = 0;  // position of the header CRC in the header bytes, 0 if none
    bool has_crc = false;
    std::uint16_t crc = 0;
};

// Takes the meaning of one extended header; `pos` is where its data starts in `bytes`.
void apply_extension(std::uint8_t type, const std::uint8_t* data, std::size_t size, std::size_t pos,
                     MemberHeader& h, ExtState& st)
{
    switch (type) {
    case 0x00:
        if (size >= 2) {
            st.has_crc = true;
            st.crc = static_cast<std::uint16_t>(le16(data));
            st.crc_pos = pos;
        }
        break;
    case 0x01: h.raw_name.assign(reinterpret_cast<const char*>(data), size); break;
    case 0x02: h.raw_dir.assign(reinterpret_cast<const char*>(data), size); break;
    case 0x40:
        if (size >= 2)
            h.dos_attributes = static_cast<int>(le16(data));
        break;
    case 0x46:
        if (size >= 4)
            h.code_page = le32(data);
        else if (size >= 2)
            h.code_page = le16(data);
        break;
    case 0x50:
        if (size >= 2)
            h.unix_mode = le16(data);
        break;
    case 0x54:
        if (size >= 4)
            h.mtime = le32(data);
        break;
    default: break;
    }
}

// Walks a chain of extended headers held in `bytes` from `pos`; `width` is the size of the
// "next size" fields (2, or 4 for level 3). Returns an empty text, or what is wrong; `end`
// receives the position after the last extended header.
std::string walk_extensions(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::uint64_t next,
                            int width, MemberHeader& h, ExtState& st, std::size_t& end)
{
    while (next != 0) {
        if (next < static_cast<std::uint64_t>(1 + width) || pos > bytes.size() || next > bytes.size() - pos)
            return "拡張ヘッダーのつながりが壊れています";
        const std::uint8_t* e = bytes.data() + pos;
        std::size_t data_size = static_cast<std::size_t>(next) - 1 - width;
        apply_extension(e[0], e + 1, data_size, pos + 1, h, st);
        std::uint64_t following = width == 2 ? le16(e + next - 2) : le32(e + next - 4);
        pos += static_cast<std::size_t>(next);
        next = following;
    }
    end = pos;
    return {};
}

// The CRC of the whole header (the OS-9/68k layout's 2 bytes too), taken with the CRC
// field itself as 0.
bool header_crc_matches(std::vector<std::uint8_t> bytes, const ExtState& st)
{
    bytes[st.crc_pos] = 0;
    bytes[st.crc_pos + 1] = 0;
    return crc16_update(0, bytes.data(), bytes.size()) == st.crc;
}

void take_common_fields(const std::uint8_t* b, MemberHeader& h)
{
    h.method.assign(reinterpret_cast<const char*>(b + 2), 5);
    h.compressed_size = le32(b + 7);
    h.original_size = le32(b + 11);
    h.dos_attributes = b[19];
    h.level = b[20];
}

HeaderRead read_level01(const ArchiveFile& archive, std::uint64_t offset, std::uint64_t avail)
{
    std::uint8_t first = 0;
    archive.read_at(offset, &first, 1);
    std::size_t base_size = first + 2u;
    if (base_size > avail)
        return bad(HeaderStatus::truncated, "ヘッダーが途中で切れています");
    std::vector<std::uint8_t> b(base_size);
    if (!archive.read_at(offset, b.data(), b.size()))
        return bad(HeaderStatus::truncated, "ヘッダーを読み込めません");
    if (base_size < 24)
        return bad(HeaderStatus::damaged, "ヘッダーが短すぎます");
    unsigned sum = 0;
    for (std::size_t i = 2; i < base_size; ++i)
        sum += b[i];
    if ((sum & 0xFF) != b[1])
        return bad(HeaderStatus::damaged, "ヘッダーのチェックサムが合いません");
    if (!valid_method(b.data() + 2))
        return bad(HeaderStatus::damaged, "ヘッダーの形式がわかりません");

    HeaderRead r;
    r.status = HeaderStatus::member;
    MemberHeader& h = r.header;
    h.offset = offset;
    take_common_fields(b.data(), h);
    h.mtime = from_dos_time(le32(b.data() + 15));
    std::size_t name_len = b[21];
    std::size_t after_name = 22 + name_len;
    if (after_name + 2 > base_size)
        return bad(HeaderStatus::damaged, "名前がヘッダーの外まで続いています");
    // Amiga and MorphOS tools store the name, a NUL and the file's comment.
    std::string field(reinterpret_cast<const char*>(b.data() + 22), name_len);
    std::size_t nul = field.find('\0');
    h.raw_name = field.substr(0, nul);
    if (nul != std::string::npos)
        h.raw_comment = field.substr(nul + 1);
    h.crc = static_cast<std::uint16_t>(le16(b.data() + after_name));
    std::size_t rest = base_size - (after_name + 2);
    std::size_t extra = after_name + 2;

    if (h.level == 0) {
        h.header_size = base_size;
        if (rest >= 1)
            h.os_id = b[extra];
        // The UNIX extension of level 0: OS, version, time, mode, uid, gid.
        if (rest >= 12 && h.os_id == 'U') {
            h.mtime = le32(b.data() + extra + 2);
            h.unix_mode = le16(b.data() + extra + 6);
        }
    } else {
        if (rest < 3)
            return bad(HeaderStatus::damaged, "ヘッダーが短すぎます");
        h.os_id = b[extra];
        std::uint64_t next = le16(b.data() + base_size - 2);
        // The extended headers follow the base header and count in the packed size.
        std::vector<std::uint8_t> ext;
        std::uint64_t pos = offset + base_size;
        ExtState st;
        std::uint64_t ext_total = 0;
        while (next != 0) {
            if (next < 3)
                return bad(HeaderStatus::damaged, "拡張ヘッダーのつながりが壊れています");
            if (pos + next > archive.size())
                return bad(HeaderStatus::truncated, "拡張ヘッダーが途中で切れています");
            ext.resize(static_cast<std::size_t>(next));
            if (!archive.read_at(pos, ext.data(), ext.size()))
                return bad(HeaderStatus::truncated, "拡張ヘッダーを読み込めません");
            apply_extension(ext[0], ext.data() + 1, ext.size() - 3, 0, h, st);
            pos += next;
            ext_total += next;
            next = le16(ext.data() + ext.size() - 2);
        }
        if (ext_total > h.compressed_size)
            return bad(HeaderStatus::damaged, "拡張ヘッダーが格納ファイルより大きくなっています");
        h.compressed_size -= ext_total;
        h.header_size = base_size + ext_total;
    }
    return r;
}

HeaderRead read_level23(const ArchiveFile& archive, std::uint64_t offset, std::uint64_t avail, int level)
{
    std::uint8_t b0[32];
    std::size_t fixed = level == 2 ? 26 : 32;
    if (avail < fixed)
        return bad(HeaderStatus::truncated, "ヘッダーが途中で切れています");
    if (!archive.read_at(offset, b0, fixed))
        return bad(HeaderStatus::truncated, "ヘッダーを読み込めません");
    if (!valid_method(b0 + 2))
        return bad(HeaderStatus::damaged, "ヘッダーの形式がわかりません");
    std::uint64_t total = level == 2 ? le16(b0) : le32(b0 + 24);
    if (level == 3 && le16(b0) != 4)
        return bad(HeaderStatus::damaged, "ヘッダーの形式がわかりません");
    if (total < fixed || total > kMaxHeaderSize)
        return bad(HeaderStatus::damaged, "ヘッダーの大きさが正しくありません");
    if (total > avail)
        return bad(HeaderStatus::truncated, "ヘッダーが途中で切れています");
    std::vector<std::uint8_t> b(static_cast<std::size_t>(total));
    if (!archive.read_at(offset, b.data(), b.size()))
        return bad(HeaderStatus::truncated, "ヘッダーを読み込めません");

    HeaderRead r;
    r.status = HeaderStatus::member;
    MemberHeader& h = r.header;
    h.offset = offset;
    take_common_fields(b.data(), h);
    h.mtime = le32(b.data() + 15);
    h.crc = static_cast<std::uint16_t>(le16(b.data() + 21));
    h.os_id = b[23];
    h.header_size = total;
    std::uint64_t next = level == 2 ? le16(b.data() + 24) : le32(b.data() + 28);
    const int width = level == 2 ? 2 : 4;
    const MemberHeader fixed_fields = h;
    ExtState st;
    std::size_t end = 0;
    std::string problem = walk_extensions(b, fixed, next, width, h, st, end);
    if (!problem.empty() && level == 2 && h.os_id == 'K' && total + 2 <= avail) {
        // LHa for OS-9/68k: the extended headers end 2 bytes after the size the header
        // gives. Taken only when the chain then ends exactly there.
        MemberHeader k = fixed_fields;
        ExtState kst;
        std::vector<std::uint8_t> longer(b.size() + 2);
        if (!archive.read_at(offset, longer.data(), longer.size()))
            return bad(HeaderStatus::truncated, "ヘッダーを読み込めません");
        if (walk_extensions(longer, fixed, next, width, k, kst, end).empty() && end == longer.size()) {
            problem.clear();
            h = std::move(k);
            st = kst;
            h.header_size = longer.size();
            b = std::move(longer);
        }
    }
    if (!problem.empty())
        return bad(HeaderStatus::damaged, problem);
    if (st.has_crc && !header_crc_matches(b, st))
        return bad(HeaderStatus::damaged, "ヘッダーの CRC が合いません");
    return r;
}

// What follows an end mark: nothing or zero bytes (padding) end the archive; anything else
// is damage that would otherwise hide members.
HeaderRead after_end_mark(const ArchiveFile& archive, std::uint64_t from)
{
    std::vector<std::uint8_t> buf(64 * 1024);
    for (std::uint64_t at = from; at < archive.size();) {
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), archive.size() - at));
        if (!archive.read_at(at, buf.data(), n))
            return bad(HeaderStatus::truncated, "書庫を読み込めません");
        for (std::size_t i = 0; i < n; ++i)
            if (buf[i] != 0)
                return bad(HeaderStatus::data_after_end,
                           "終わりの印の後にデータがあります (オフセット " + std::to_string(at + i) + ")");
        at += n;
    }
    return {};
}

}  // namespace

bool MemberHeader::is_symlink() const
{
    if (unix_mode && (*unix_mode & S_IFMT) == S_IFLNK)
        return true;
    return is_directory_entry() && raw_name.find('|') != std::string::npos;
}

HeaderRead read_header(const ArchiveFile& archive, std::uint64_t offset)
{
    if (offset >= archive.size())
        return {};
    std::uint64_t avail = archive.size() - offset;
    std::uint8_t first = 0;
    if (!archive.read_at(offset, &first, 1))
        return bad(HeaderStatus::truncated, "書庫を読み込めません");
    if (first == 0)
        return after_end_mark(archive, offset + 1);
    if (avail < 22)
        return bad(HeaderStatus::truncated, "ヘッダーが途中で切れています");
    std::uint8_t level = 0;
    if (!archive.read_at(offset + 20, &level, 1))
        return bad(HeaderStatus::truncated, "書庫を読み込めません");

    HeaderRead r;
    switch (level) {
    case 0:
    case 1: r = read_level01(archive, offset, avail); break;
    case 2:
    case 3: r = read_level23(archive, offset, avail, level); break;
    default:
        return bad(HeaderStatus::damaged, "ヘッダーのレベル " + std::to_string(level) + " はわかりません");
    }
    if (r.status == HeaderStatus::member && r.header.end() > archive.size()) {
        r.status = HeaderStatus::truncated;
        r.problem = "格納ファイルのデータが途中で切れています";
    }
    return r;
}

}  // namespace zuv::lha
