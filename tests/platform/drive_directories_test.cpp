// The per-drive current directories in the environment: what a variable must hold to be
// taken as a directory of its drive, what a store writes, and a new drive map starting at
// the roots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dos_fs.h"
#include "platform/drive_directories.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// A path result as text, its error number when it failed.
std::string text(const Result<std::string>& r) { return r ? *r : "error " + std::to_string(r.error()); }

class DriveDirectories : public ::testing::Test {
protected:
    ~DriveDirectories() override { forget_drive_directories(); }
};

TEST_F(DriveDirectories, OnlyASoundPathOfTheSameDriveIsTaken)
{
    struct Case {
        std::optional<std::string> value;  // of ZUV_DIR_C; nullopt: unset
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {"C:\\", ""},
        {"C:\\WORK", "WORK"},
        {"c:\\Work\\Sub", "Work\\Sub"},
        {"C:\\\\WORK\\\\SUB\\", "WORK\\SUB"},
        {"D:\\WORK", ""},  // another drive's directory
        {"C:WORK", ""},    // not from the root
        {"WORK", ""},
        {"", ""},
        {"C:\\WORK\\..\\..\\ETC", ""},
        {"C:\\.\\WORK", ""},
        {"C:\\A/../../B", ""},  // a host separator inside a name
    };
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("ZUV_DIR_C", c.value->c_str(), 1);
        else
            ::unsetenv("ZUV_DIR_C");
        EXPECT_EQ(stored_drive_directory('C'), c.expected) << (c.value ? *c.value : "(unset)");
        EXPECT_EQ(stored_drive_directory('c'), c.expected) << (c.value ? *c.value : "(unset)");
    }
}

TEST_F(DriveDirectories, AStoreWritesTheDrivesVariable)
{
    store_drive_directory('e', "WORK\\SUB");
    EXPECT_STREQ(std::getenv("ZUV_DIR_E"), "E:\\WORK\\SUB");
    EXPECT_EQ(stored_drive_directory('E'), "WORK\\SUB");
    store_drive_directory('E', "");
    EXPECT_STREQ(std::getenv("ZUV_DIR_E"), "E:\\");
    forget_drive_directories();
    EXPECT_EQ(std::getenv("ZUV_DIR_E"), nullptr);
}

TEST_F(DriveDirectories, EveryCopyOfTheFileSystemSharesThem)
{
    TempDrives drives;
    drives.add('C');
    drives.add('E');
    drives.mkdir("E/WORK/SUB");
    drives.write("E/WORK/SUB/A.TXT", "a");
    drives.install();
    ASSERT_TRUE(dos().change_directory("E:\\WORK"));
    EXPECT_STREQ(std::getenv("ZUV_DIR_E"), "E:\\WORK");

    // A second copy, as a library holds one, sees E:'s directory the same way.
    DosFileSystem other(drives.map());
    EXPECT_EQ(text(other.current_directory('E')), "E:\\WORK");
    EXPECT_EQ(text(other.full_path("E:SUB\\A.TXT")), "E:\\WORK\\SUB\\A.TXT");
    ASSERT_TRUE(other.change_directory("E:SUB"));
    EXPECT_EQ(text(dos().full_path("E:A.TXT")), "E:\\WORK\\SUB\\A.TXT");

    // A new drive map starts at the roots.
    drives.install();
    EXPECT_EQ(text(dos().current_directory('E')), "E:\\");
}

}  // namespace
}  // namespace zuv::platform
