// Fuzz target: the LHA header reader. The input is an archive; every member header is read
// in turn and its stored path decoded, until the end, damage or truncation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "lha/archive_walk.h"
#include "lha/member_names.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::fs::path file = fuzz::drive_c() / "HEADER.LZH";
    fuzz::write_file(file, fuzz::as_text(data, size));
    lha::ArchiveFile archive;
    std::string problem;
    if (!archive.open(file.string(), problem))
        fuzz::fail("cannot open the archive: " + problem);
    lha::Report report;
    std::uint64_t last_end = 0;
    lha::walk_members(archive, "HEADER.LZH", report, [&](const lha::MemberHeader& h) {
        if (h.offset < last_end || h.end() > archive.size())
            fuzz::fail("a member overlaps the one before or runs past the end");
        last_end = h.end();
        lha::decode_member_path(h);
    });
    return 0;
}
