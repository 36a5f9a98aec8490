// Member names between their bytes in the archive and UTF-8 paths.
//
// Reading: the names are decoded with the code page of extended header 0x46 (932 CP932,
// 65001 UTF-8), else as UTF-8 for archives made on UNIX ('U') whose names are valid UTF-8,
// else as CP932. Directory names end each component with 0xFF; "\" and "/" separate
// components too, but a CP932 lead byte always takes its trail byte, so that a trail byte
// 0x5C never splits a name. Writing: CP932 with code page 932 when CP932 holds every
// component exactly, UTF-8 with code page 65001 otherwise, so that no name is ever changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lha/member_header.h"

namespace zuv::lha {

struct MemberPath {
    std::vector<std::string> parts;  // UTF-8 components, empty and "." components left out
    bool absolute = false;           // began at a root ("/", "\" or a leading 0xFF)
    std::string display;             // the components joined by "\" (the DOS view)
};

MemberPath decode_member_path(const MemberHeader& header);

// The file comment of a member (Amiga and MorphOS headers), decoded as its name is; empty
// for none.
std::string decode_member_comment(const MemberHeader& header);

// The name in the archive of a member stored under the path `parts` (the last is the file).
struct EncodedName {
    std::string raw_dir;  // directory components, each ended by 0xFF; empty for none
    std::string raw_name;
    std::uint32_t code_page = 932;
};

EncodedName encode_member_name(const std::vector<std::string>& parts);

// A key that compares paths exactly: names that differ only in letter case are different
// members, as they are different files on the host.
std::string member_key(const std::vector<std::string>& parts);

bool is_valid_utf8(std::string_view text);

}  // namespace zuv::lha
