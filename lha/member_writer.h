// Writes one new member (header and data) from an open file: -lh5- when it shrinks the
// data, else -lh0- (always for empty files). The header is written first and rewritten
// once sizes and CRC are known.
#pragma once

#include <cstdint>
#include <string>

#include "lha/member_names.h"
#include "lha/output_file.h"

namespace zuv::lha {

struct SourceInfo {
    std::uint64_t size = 0;
    std::int64_t mtime = 0;
    std::uint32_t mode = 0;  // st_mode
};

struct WrittenMember {
    bool ok = false;
    bool read_failed = false;  // the source could not be read (else: the output failed)
    int error = 0;             // errno of the failure
    std::string method;
    std::uint64_t original_size = 0;
    std::uint64_t compressed_size = 0;
};

WrittenMember write_member(OutputFile& out, int source_fd, const SourceInfo& source, const EncodedName& name);

}  // namespace zuv::lha
