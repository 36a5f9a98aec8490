// Case-insensitive look-ups in a large directory that changed after its names were read
// (files arriving one by one, as during a copy): the name found is the one on disk now,
// the first in byte order when several spellings exist, and a removed name is not found.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_fs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

TEST(DosLookupAfterChanges, FindsWhatIsOnDiskNow)
{
    struct Case {
        const char* lookup;
        std::vector<const char*> created;  // host names written with their own name as content
        const char* found;                 // the content read back, or null for "not found"
    };
    const Case cases[] = {
        {"C:\\BIG\\AB.C", {"ab.c"}, "ab.c"},
        {"C:\\BIG\\ab.c", {"AB.C"}, "AB.C"},
        {"C:\\BIG\\AB.C", {"aB.c", "Ab.c", "ab.c"}, "Ab.c"},  // upper case sorts first
        {"C:\\BIG\\AB.C", {"ab.c.txt", "xab.c"}, nullptr},
        {"C:\\BIG\\AB.C", {}, nullptr},
        {"C:\\BIG\\\xE6\x97\xA5"
         "B.C",
         {"\xE6\x97\xA5"
          "b.c"},
         "\xE6\x97\xA5"
         "b.c"},
        {"C:\\BIG\\LONGER NAME.TEXT", {"Longer Name.text"}, "Longer Name.text"},  // many letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        TempDrives drives;
        drives.add('C');
        for (int i = 0; i < 300; ++i)
            drives.write("C/BIG/filler " + std::to_string(i), "x");
        drives.install();
        EXPECT_FALSE(dos().read_file(c.lookup));  // the directory's names are read now
        for (const char* name : c.created)
            drives.write(std::string("C/BIG/") + name, name);
        Result<std::string> read = dos().read_file(c.lookup);
        if (c.found) {
            ASSERT_TRUE(read) << read.error();
            EXPECT_EQ(*read, c.found);
        } else {
            EXPECT_EQ(read.error(), kFileNotFound);
        }
        for (const char* name : c.created)
            std::filesystem::remove(drives.path(std::string("C/BIG/") + name));
        EXPECT_EQ(dos().read_file(c.lookup).error(), kFileNotFound);
    }
}

}  // namespace
}  // namespace zuv::platform
