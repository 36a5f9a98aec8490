// One member header of an LHA archive as read from disk (levels 0 to 3), with the place of
// the member in the archive, so that members can be copied byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dos_attributes.h"

namespace zuv::lha {

struct MemberHeader {
    std::uint64_t offset = 0;           // first byte of the header in the archive
    std::uint64_t header_size = 0;      // header bytes, extended headers included
    std::uint64_t compressed_size = 0;  // data bytes after the header
    std::uint64_t original_size = 0;
    std::string method;  // "-lh5-", "-lhd-" ...
    int level = 0;
    std::uint8_t os_id = 0;
    std::uint16_t crc = 0;   // CRC-16 of the original data
    std::int64_t mtime = 0;  // UNIX time
    int dos_attributes = platform::kAttrArchive;
    std::optional<std::uint32_t> unix_mode;  // st_mode bits, type included when stored
    std::optional<std::uint32_t> code_page;  // of the names (extended header 0x46)
    std::string raw_dir;                     // directory bytes, components ended by 0xFF
    std::string raw_name;                    // name bytes; levels 0 and 1 may hold a path
    std::string raw_comment;                 // a file comment stored after a NUL in the name
                                             // field of levels 0 and 1 (Amiga, MorphOS)

    std::uint64_t data_offset() const { return offset + header_size; }
    std::uint64_t end() const { return offset + header_size + compressed_size; }
    bool is_directory_entry() const { return method == "-lhd-"; }
    // A symbolic link: a "-lhd-" entry whose name holds "|" (name|target), or a UNIX mode
    // of a link.
    bool is_symlink() const;
};

}  // namespace zuv::lha
