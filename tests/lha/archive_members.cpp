// Reads an archive's members through our header reader for the tests.
#include "lha/archive_members.h"

#include <gtest/gtest.h>

#include "lha/header_reader.h"
#include "lha/lha_harness.h"
#include "lha/member_names.h"

namespace lha_test {

std::vector<Member> members_of(const fs::path& archive)
{
    zuv::lha::ArchiveFile file;
    std::string problem;
    std::vector<Member> out;
    if (!file.open(archive.string(), problem)) {
        ADD_FAILURE() << archive << ": " << problem;
        return out;
    }
    // The headers are read through file, but the raw bytes are cut from this separate copy of the
    // whole archive, at the offsets the headers give.
    std::string bytes = read_file(archive);
    std::uint64_t offset = 0;
    for (;;) {
        auto r = zuv::lha::read_header(file, offset);
        if (r.status == zuv::lha::HeaderStatus::end)
            break;
        if (r.status != zuv::lha::HeaderStatus::member) {
            // ADD_FAILURE does not stop the test: the members read so far are returned, so callers
            // should assert the count before indexing.
            ADD_FAILURE() << archive << ": " << r.problem;
            break;
        }
        out.push_back({zuv::lha::decode_member_path(r.header).display,
                       bytes.substr(r.header.offset, r.header.end() - r.header.offset)});
        // end() lies behind the member's data, which is where the next header or the end mark
        // starts.
        offset = r.header.end();
    }
    return out;
}

Paths paths_of(const std::vector<Member>& members)
{
    Paths out;
    for (const auto& m : members)
        out.push_back(m.path);
    return out;
}

}  // namespace lha_test
