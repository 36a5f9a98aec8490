// Fuzz target: LHA extraction. The input is C:\IN.LZH; "x" extracts it into C:\OUT\, which
// holds a symbolic link to a folder outside before each run, and the guard fails on any
// file created, renamed, removed or changed anywhere in the tree outside C:\OUT\. "l" and
// "t" read the same archive.
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "fuzz/fuzz_support.h"
#include "lha/commands.h"

using namespace zuv;

namespace {

void prepare(const fuzz::fs::path& out)
{
    std::error_code ignored;
    fuzz::fs::remove_all(out, ignored);
    fuzz::fs::create_directories(out);
    const fuzz::fs::path outside = fuzz::fuzz_root() / "outside";
    if (!fuzz::fs::exists(outside)) {
        fuzz::fs::create_directories(outside / "sub");
        fuzz::write_file(outside / "KEEP.TXT", "keep");
        fuzz::write_file(fuzz::drive_c() / "KEEP.TXT", "keep");
    }
    fuzz::fs::create_directory_symlink(outside, out / "LINK", ignored);
    fuzz::fs::create_symlink(outside / "KEEP.TXT", out / "KEEP.LNK", ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::fs::path out = fuzz::drive_c() / "OUT";
    prepare(out);
    fuzz::write_file(fuzz::drive_c() / "IN.LZH", fuzz::as_text(data, size));
    const fuzz::TreeSnapshot before(fuzz::fuzz_root(), "drive/OUT");
    for (const char* command : {"x C:\\IN.LZH C:\\OUT\\", "l C:\\IN.LZH", "t C:\\IN.LZH"}) {
        lha::Report report;
        lha::run_command_line(command, report);
    }
    const std::string changed = before.difference(fuzz::TreeSnapshot(fuzz::fuzz_root(), "drive/OUT"));
    if (!changed.empty())
        fuzz::fail("extraction touched the tree outside the destination: " + changed);
    return 0;
}
