// copy_file_as: the copy under a host name taken exactly as given, into a directory the
// caller read itself; the same refusals as copy_file for the file itself, and for names
// that are no single name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dos_fs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

std::string slurp(const std::string& host)
{
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CopyFileAs, CopiesUnderTheGivenNameAndRefusesWhatIsNoName)
{
    TempDrives drives;
    const std::string c = drives.add('C');
    drives.write("C/SRC/data.txt", "new");
    drives.write("C/OUT/Data.TXT", "old");
    drives.install();
    struct Case {
        const char* dir;
        const char* name;
        int error;
        const char* lands;  // host file relative to C holding "new" afterwards
    } cases[] = {
        {"C:\\OUT", "data.txt", 0, "OUT/data.txt"},    // a second spelling, as asked
        {"C:\\OUT\\", "Data.TXT", 0, "OUT/Data.TXT"},  // the existing one replaced
        {"C:\\", "top.txt", 0, "top.txt"},
        {"C:\\OUT", "a/b", kPathFileAccessError, nullptr},
        {"C:\\OUT", "..", kPathFileAccessError, nullptr},
        {"C:\\OUT", "", kPathFileAccessError, nullptr},
        {"C:\\NODIR", "x.txt", kPathNotFound, nullptr},
        {"C:\\SRC", "data.txt", kPathFileAccessError, nullptr},  // the file itself
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.dir) + " " + t.name);
        EXPECT_EQ(dos().copy_file_as("C:\\SRC\\data.txt", t.dir, t.name).error(), t.error);
        if (t.lands) {
            EXPECT_EQ(slurp(c + "/" + t.lands), "new");
        }
        EXPECT_EQ(slurp(c + "/SRC/data.txt"), "new");
    }
    EXPECT_EQ(dos().copy_file_as("C:\\SRC\\missing.txt", "C:\\OUT", "m.txt").error(), kFileNotFound);
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(c + "/OUT"))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"Data.TXT", "data.txt"}));  // no temporary left
}

}  // namespace
}  // namespace zuv::platform
