// Fuzz target: DIRKIT's enumeration calls. The input is a program of calls over a small
// tree: FINDFIRST of one of a few paths (or of a path taken from the input) in one of the
// output modes, FINDNEXT, GETFFBLK into one of four saved records, SETFFBLK from a saved
// record or from 43 bytes of the input, GETLONGNAME into a buffer of a size taken from the
// input. Every line is written into a buffer of exactly the 44 bytes the interface asks
// for, and every name into one of exactly the size given, so a longer one is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "dirkit/dirkit.h"
#include "fuzz/fuzz_support.h"

using namespace zuv;

namespace {

void make_tree()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    const fuzz::fs::path c = fuzz::drive_c();
    fuzz::fs::create_directories(c / "DIR" / "SUB");
    fuzz::fs::create_directories(c / "Long Directory Name" / "x");
    fuzz::write_file(c / "DIR" / "A.TXT", "a");
    fuzz::write_file(c / "DIR" / "b.c", "bb");
    fuzz::write_file(c / "DIR" / ".hidden", "");
    fuzz::write_file(c / "DIR" / "a long file name.text", "long");
    fuzz::write_file(c / "DIR" / "日本語.TXT", "jp");
    fuzz::write_file(c / "DIR" / "SUB" / "DEEP.DAT", "deep");
    fuzz::write_file(c / "TOP.BAT", "top");
    std::error_code ignored;
    fuzz::fs::create_symlink(c / "DIR" / "missing", c / "DIR" / "DANGLING", ignored);
}

const char* const kPaths[] = {
    "C:\\*.*",       "C:\\DIR\\*.*",      "C:\\DIR\\*.TXT", "C:\\DIR\\SUB\\*.*",
    "C:\\DIR\\A?.*", "C:\\LONGDI~1\\*.*", "C:\\DIR\\AL*.*", "..\\*.*",
    "C:\\NONE\\*.*", "Q:\\*.*",           "C:*.*",          "C:\\DIR\\SUB\\..\\*.C",
};
const std::int16_t kModes[] = {0, 1, 2, 10, 3, -1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    make_tree();
    std::unique_ptr<char[]> line(new char[44]);
    ffblk saved[4];
    std::memset(saved, 0, sizeof saved);
    std::size_t i = 0;
    auto next_byte = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    for (int calls = 0; i < size && calls < 64; ++calls) {
        const std::uint8_t op = next_byte();
        switch (op % 7) {
        case 0:
        case 1: {
            const std::int16_t mode = kModes[next_byte() % std::size(kModes)];
            std::string path;
            const std::uint8_t which = next_byte();
            if (which < 0xF0) {
                path = kPaths[which % std::size(kPaths)];
            } else {
                const std::size_t length = std::min<std::size_t>(next_byte() % 64, size - i);
                path.assign(reinterpret_cast<const char*>(data + i), length);
                i += length;
                path = path.c_str();
            }
            FINDFIRST(mode, path.c_str(), line.get(), 0);
            break;
        }
        case 2: FINDNEXT(line.get(), 0); break;
        case 3: GETFFBLK(&saved[next_byte() % 4], 0); break;
        case 4: SETFFBLK(&saved[next_byte() % 4], 0); break;
        case 5: {
            ffblk raw;
            std::memset(&raw, 0, sizeof raw);
            const std::size_t length = std::min(sizeof raw, size - i);
            std::memcpy(&raw, data + i, length);
            i += length;
            SETFFBLK(&raw, 0);
            break;
        }
        case 6: {
            const std::int16_t room = next_byte();
            std::unique_ptr<char[]> name(new char[std::max<std::int16_t>(room, 1)]);
            GETLONGNAME(name.get(), room, 0);
            break;
        }
        }
    }
    return 0;
}
