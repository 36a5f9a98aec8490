// Builds level-2 member headers.
#include "lha/header_writer.h"

#include <vector>

#include "lha/lh5/crc16.h"

namespace zuv::lha {
namespace {

void put16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

}  // namespace

std::string build_level2_header(const NewMemberFields& f)
{
    // Each extended header is its type byte and data; the chain stores before each one its
    // whole size (type, data and the following size field).
    std::string attr, mode, code_page;
    put16(attr, f.dos_attributes);
    put16(mode, f.unix_mode);
    put32(code_page, f.name.code_page);
    const std::size_t names = f.name.raw_name.size() + 3 +
                              (f.name.raw_dir.empty() ? 0 : f.name.raw_dir.size() + 3);
    const std::size_t fixed = 24 + (3 + 2) + (3 + 2) + (3 + 2) + (3 + 4) + 2;
    // A total size whose low byte is 0 would read as the end-of-archive mark. The header is
    // then made one byte longer inside the header CRC's extended header rather than by a
    // byte after the chain, which some readers take for the start of the data.
    std::string crc_data(((fixed + names) & 0xFF) == 0 ? 3 : 2, '\0');
    struct Ext {
        char type;
        const std::string* data;
    };
    std::vector<Ext> exts = {{'\x00', &crc_data}, {'\x01', &f.name.raw_name}};
    if (!f.name.raw_dir.empty())
        exts.push_back({'\x02', &f.name.raw_dir});
    exts.push_back({'\x40', &attr});
    exts.push_back({'\x50', &mode});
    exts.push_back({'\x46', &code_page});

    std::string h;
    put16(h, 0);  // total header size, filled in below
    h += f.method.substr(0, 5);
    put32(h, f.compressed_size);
    put32(h, f.original_size);
    put32(h, f.mtime);
    h += '\x20';
    h += '\x02';
    put16(h, f.crc);
    h += 'U';
    std::size_t crc_pos = 0;
    for (const auto& e : exts) {
        put16(h, static_cast<std::uint32_t>(e.data->size() + 3));
        h += e.type;
        if (e.type == '\x00')
            crc_pos = h.size();
        h += *e.data;
    }
    put16(h, 0);
    h[0] = static_cast<char>(h.size() & 0xFF);
    h[1] = static_cast<char>((h.size() >> 8) & 0xFF);
    std::uint16_t crc = crc16_update(0, h.data(), h.size());
    h[crc_pos] = static_cast<char>(crc & 0xFF);
    h[crc_pos + 1] = static_cast<char>(crc >> 8);
    return h;
}

}  // namespace zuv::lha
