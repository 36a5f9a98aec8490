// Absolute host paths address entries exactly: no other letter case, no alias, "\" part of
// the name; a new file made at a host path gets exactly that name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos_fs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

std::string read_host(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HostPathExact, AnEntryIsReachedAsItselfBesideItsTwin)
{
    TempDrives drives;
    const std::string c = drives.add('C');
    drives.write("C/W/A.TXT", "upper");
    drives.write("C/W/a.txt", "lower");
    drives.write("C/W/back\\slash.txt", "backslash");
    drives.install();
    auto& d = dos();
    const std::string w = c + "/W/";

    struct Case {
        const char* what;
        std::string path;
        std::optional<std::uint64_t> length;  // nullopt: not found
    } cases[] = {
        {"the capital twin", w + "A.TXT", 5},
        {"the small twin", w + "a.txt", 5},
        {"a name holding a backslash", w + "back\\slash.txt", 9},
        {"another letter case is not the entry", w + "a.TXT", std::nullopt},
        {"an alias is not the entry", w + "BACK_S~1.TXT", std::nullopt},
        {"a NUL ends no name", w + std::string("A.TXT\0x", 7), std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto length = d.file_length(k.path);
        EXPECT_EQ(length ? std::optional<std::uint64_t>(*length) : std::nullopt, k.length);
    }

    // Gone since: the twin is not taken instead.
    fs::remove(w + "a.txt");
    EXPECT_FALSE(d.file_length(w + "a.txt"));
    EXPECT_FALSE(d.delete_file(w + "a.txt"));
    EXPECT_EQ(read_host(w + "A.TXT"), "upper");

    // A copy made at a host path takes exactly its name, beside a file of another case.
    ASSERT_TRUE(d.copy_file(w + "back\\slash.txt", w + "a.txt"));
    EXPECT_EQ(read_host(w + "a.txt"), "backslash");
    EXPECT_EQ(read_host(w + "A.TXT"), "upper");
    ASSERT_TRUE(d.move_file(w + "a.txt", c + "/time 10:30.txt", false));
    EXPECT_EQ(read_host(c + "/time 10:30.txt"), "backslash");
    EXPECT_FALSE(fs::exists(w + "a.txt"));
}

}  // namespace
}  // namespace zuv::platform
