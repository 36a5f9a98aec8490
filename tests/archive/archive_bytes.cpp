// ustar and stored ZIP archives made in memory.
#include "archive_bytes.h"

#include <cstring>

namespace zuv::testing {

namespace {

// `value` in octal, filling the field but its last byte, which stays NUL.
void octal(char* field, std::size_t size, std::uint64_t value)
{
    // Works backwards from the last byte but one, lowest digit first, so 0644 in a field of 8
    // gives 0000644. Digits that do not fit are dropped, and the last byte keeps whatever the
    // caller put there.
    for (std::size_t i = size - 1; i-- > 0; value >>= 3)
        field[i] = static_cast<char>('0' + (value & 7));
}

std::uint32_t crc32(const std::string& data)
{
    // The register starts with all bits set and is inverted at the end, so empty data gives 0.
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : data) {
        crc ^= c;
        // The mask is all ones when the low bit is set, else zero, so the polynomial goes in
        // without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lowest byte first, as ZIP wants: 0x04034b50 in 4 bytes comes out as P, K, 3, 4.
void le(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

TarMember file(std::string name, std::string data, unsigned mode, std::int64_t mtime)
{
    TarMember m;
    m.name = std::move(name);
    m.data = std::move(data);
    m.mode = mode;
    m.mtime = mtime;
    return m;
}

TarMember link(std::string name, char type, std::string target)
{
    TarMember m;
    m.name = std::move(name);
    m.type = type;
    m.link = std::move(target);
    return m;
}

TarMember special(std::string name, char type)
{
    TarMember m;
    m.name = std::move(name);
    m.type = type;
    return m;
}

std::string tar_bytes(const std::vector<TarMember>& members)
{
    std::string out;
    for (const TarMember& m : members) {
        char h[512] = {};
        std::memcpy(h, m.name.data(), std::min<std::size_t>(m.name.size(), 100));
        octal(h + 100, 8, m.mode);
        octal(h + 108, 8, 0);
        octal(h + 116, 8, 0);
        // Links, devices and directories have no data blocks here, so their size must be 0 or a
        // reader would take the next header for data.
        octal(h + 124, 12, m.type == '0' ? m.data.size() : 0);
        octal(h + 136, 12, static_cast<std::uint64_t>(m.mtime));
        // The checksum counts its own field as blanks, so they go in before the sum is taken.
        std::memset(h + 148, ' ', 8);
        h[156] = m.type;
        std::memcpy(h + 157, m.link.data(), std::min<std::size_t>(m.link.size(), 100));
        std::memcpy(h + 257, "ustar", 6);
        std::memcpy(h + 263, "00", 2);
        unsigned sum = 0;
        for (unsigned char c : h)
            sum += c;
        octal(h + 148, 7, sum);
        out.append(h, 512);
        if (m.type == '0') {
            out += m.data;
            // Data is padded to whole blocks: 5 bytes get 507 zeros, and the outer remainder keeps
            // 512 bytes from getting another 512.
            out.append((512 - m.data.size() % 512) % 512, '\0');
        }
    }
    out.append(1024, '\0');
    return out;
}

std::string zip_bytes(const std::vector<ZipMember>& members)
{
    std::string out, directory;
    for (const ZipMember& m : members) {
        const std::uint64_t offset = out.size();
        const std::uint32_t crc = crc32(m.data);
        const std::uint16_t flags = m.utf8_flag ? 0x0800 : 0;
        // The run of fields, flags to extra length, that the local header and the directory entry
        // share.
        std::string common;
        le(common, flags, 2);
        le(common, 0, 2);       // stored
        le(common, 0x5A21, 2);  // 11:09:02
        le(common, 0x5821, 2);  // 2024-01-01
        le(common, crc, 4);
        le(common, m.data.size(), 4);
        le(common, m.data.size(), 4);
        le(common, m.raw_name.size(), 2);
        le(common, 0, 2);  // no extra field
        le(out, 0x04034b50, 4);
        le(out, 20, 2);
        out += common + m.raw_name + m.data;
        le(directory, 0x02014b50, 4);
        le(directory, 20, 2);  // made by MS-DOS
        le(directory, 20, 2);
        directory += common;
        le(directory, 0, 2);  // comment
        le(directory, 0, 2);  // disk
        le(directory, 0, 2);  // internal attributes
        le(directory, 0, 4);  // external attributes
        le(directory, offset, 4);
        directory += m.raw_name;
    }
    // Taken before the directory is appended, since the end record must say where it starts.
    const std::uint64_t directory_offset = out.size();
    out += directory;
    le(out, 0x06054b50, 4);
    le(out, 0, 4);
    le(out, members.size(), 2);
    le(out, members.size(), 2);
    le(out, directory.size(), 4);
    le(out, directory_offset, 4);
    le(out, 0, 2);
    return out;
}

}  // namespace zuv::testing
