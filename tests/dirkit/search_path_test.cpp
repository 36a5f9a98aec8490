// The directory part of a FINDFIRST path resolves to the absolute DOS path the file system
// gives for it, whatever its form: a walk's "C:\A\B\" as well as paths with ".", "..",
// doubled backslashes, a lower-case drive, an unmapped drive or no drive at all.
#include <gtest/gtest.h>

#include <string>

#include "dirkit/dirkit_loader.h"
#include "dirkit/search_path.h"
#include "platform/dos_fs.h"

namespace dirkit_test {
namespace {

TEST(SearchPath, EveryFormResolvesAsTheFileSystemDoes)
{
    dirkit();  // maps the drives
    const char* const directories[] = {
        "C:\\",
        "c:\\",
        "C:\\A\\",
        "C:\\A\\B\\",
        "c:\\Long name\\データ\\",
        "C:\\A\\\\B\\",
        "C:\\\\",
        "C:\\A\\.\\B\\",
        "C:\\A\\..\\B\\",
        "C:\\..\\",
        "C:\\A\\B\\..\\",
        "C:\\A:B\\",
        "C:\\A/B\\",
        "C:",
        "C:A\\",
        "\\",
        "\\A\\",
        "A\\",
        "",
        "Q:\\",
        "Q:\\A\\",
        "1:\\A\\",
    };
    for (const char* directory : directories) {
        SCOPED_TRACE(directory);
        const std::string given = directory;
        const auto spec = zuv::dirkit::resolve_search_path(given + "*.TXT");
        const auto full = zuv::platform::dos().full_path(given + ".");
        ASSERT_EQ(spec.has_value(), bool(full));
        if (spec) {
            EXPECT_EQ(spec->directory, *full);
            EXPECT_EQ(spec->pattern, "*.TXT");
        }
    }
    EXPECT_FALSE(zuv::dirkit::resolve_search_path("C:\\A\\"));
}

}  // namespace
}  // namespace dirkit_test
