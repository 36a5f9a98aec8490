// DirectoryCopy: the run of copies between two held directories gives copy_file's results
// (names found in another case or by alias, the date kept, a target replaced only by a
// complete copy, never the file itself, the same errors; a new copy never replaces a file
// that took its name meanwhile), and on a full or read-only disk
// leaves no partial file and the old target as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "host_files.h"
#include "platform/directory_copy.h"
#include "platform/dos_fs.h"
#include "small_tmpfs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

class DirectoryCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_drives.write("C/SRC/data.txt", "new");
        m_drives.write("C/SRC/Long Source Name.txt", "long");
        m_drives.write("C/OUT/Old.TXT", "old");
        m_drives.write("C/OUT/locked.txt", "keep me");
        chmod((m_c + "/OUT/locked.txt").c_str(), 0444);
        m_drives.write("C/OUT/pointed.txt", "pointed at");
        symlink("pointed.txt", (m_c + "/OUT/link.txt").c_str());
        symlink("nowhere.txt", (m_c + "/SRC/dangling.txt").c_str());
        m_drives.mkdir("C/SRC/sub");
        m_drives.install();
        timespec times[2] = {{762844029, 0}, {762844029, 0}};
        utimensat(AT_FDCWD, (m_c + "/SRC/data.txt").c_str(), times, 0);
    }

    TempDrives m_drives;
    std::string m_c;
};

TEST_F(DirectoryCopyTest, CopiesLikeCopyFile)
{
    Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "C:\\OUT\\");
    ASSERT_TRUE(run);
    struct Case {
        const char* from;
        const char* to;
        int error;
        const char* lands;  // host file below C holding `bytes` afterwards
        const char* bytes;
    } cases[] = {
        {"data.txt", "data.txt", 0, "OUT/data.txt", "new"},       // a new name
        {"DATA.TXT", "Upper.txt", 0, "OUT/Upper.txt", "new"},     // found in another case
        {"LONGSO~1.TXT", "long.txt", 0, "OUT/long.txt", "long"},  // found by its alias
        {"data.txt", "Old.TXT", 0, "OUT/Old.TXT", "new"},         // an existing one replaced
        {"data.txt", "link.txt", 0, "OUT/pointed.txt", "new"},    // replaced where the link points
        {"data.txt", "locked.txt", kPermissionDenied, "OUT/locked.txt", "keep me"},
        {"missing.txt", "m.txt", kFileNotFound, nullptr, nullptr},
        {"dangling.txt", "d.txt", kFileNotFound, nullptr, nullptr},
        {"sub", "sub.txt", kPathFileAccessError, nullptr, nullptr},
        {"data.txt", "a/b", kPathFileAccessError, nullptr, nullptr},
        {"..", "x.txt", kPathFileAccessError, nullptr, nullptr},
        {"data.txt", "", kPathFileAccessError, nullptr, nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.from) + " -> " + t.to);
        EXPECT_EQ(run->copy(t.from, t.to).error(), t.error);
        if (t.lands) {
            EXPECT_EQ(slurp(m_c + "/" + t.lands), t.bytes);
        }
    }
    EXPECT_EQ(mtime_of(m_c + "/OUT/data.txt"), 762844029);
    EXPECT_EQ(mtime_of(m_c + "/OUT/Old.TXT"), 762844029);
    struct stat st {};
    EXPECT_EQ(lstat((m_c + "/OUT/link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(host_names(m_c + "/OUT"),
              (std::vector<std::string>{"Old.TXT", "Upper.txt", "data.txt", "link.txt", "locked.txt",
                                        "long.txt", "pointed.txt"}));
}

// copy_new trusts the caller's listing of normal files: a regular file that took the name
// since is kept and reported; a name the listing could not hold is met as copy() meets it.
TEST_F(DirectoryCopyTest, ANewCopyKeepsAFileThatTookTheName)
{
    m_drives.mkdir("C/OUT/adir");
    symlink("gone.txt", (m_c + "/OUT/dangling.txt").c_str());
    Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "C:\\OUT");
    ASSERT_TRUE(run);
    struct Case {
        const char* to;
        int error;
        const char* lands;  // host file below C holding `bytes` afterwards
        const char* bytes;
    } cases[] = {
        {"free.txt", 0, "OUT/free.txt", "new"},
        {"Old.TXT", kFileAlreadyExists, "OUT/Old.TXT", "old"},  // made since the listing
        {"link.txt", kFileAlreadyExists, "OUT/pointed.txt", "pointed at"},
        {"adir", kPathFileAccessError, nullptr, nullptr},  // as copy() finds it
        {"dangling.txt", 0, "OUT/dangling.txt", "new"},    // the link replaced, as by copy()
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.to);
        EXPECT_EQ(run->copy_new("data.txt", t.to).error(), t.error);
        if (t.lands) {
            EXPECT_EQ(slurp(m_c + "/" + t.lands), t.bytes);
        }
    }
    EXPECT_EQ(host_names(m_c + "/OUT"),
              (std::vector<std::string>{"Old.TXT", "adir", "dangling.txt", "free.txt", "link.txt",
                                        "locked.txt", "pointed.txt"}));
}

TEST_F(DirectoryCopyTest, NeverOntoTheFileItselfAndOnlyBetweenDirectories)
{
    Result<DirectoryCopy> same = dos().directory_copy("C:\\SRC", "C:\\src");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->copy("data.txt", "data.txt").error(), kPathFileAccessError);
    EXPECT_EQ(slurp(m_c + "/SRC/data.txt"), "new");
    EXPECT_EQ(dos().directory_copy("C:\\SRC", "C:\\NODIR").error(), kPathNotFound);
    EXPECT_EQ(dos().directory_copy("C:\\NODIR", "C:\\OUT").error(), kPathNotFound);
    EXPECT_FALSE(dos().directory_copy("C:\\SRC", "C:\\OUT\\Old.TXT"));
}

TEST_F(DirectoryCopyTest, AFullOrReadOnlyDiskKeepsTheOldFileAndLeavesNoPartialFile)
{
    const std::string f = m_drives.mkdir("small");
    SmallTmpfs small(f, "size=64k");
    if (!small.ready())
        GTEST_SKIP() << small.reason();
    m_drives.map().add({'F', f, kDriveRemovable, ""});
    install_dos(m_drives.map());
    m_drives.write("C/SRC/big.bin", std::string(256 * 1024, 'x'));
    m_drives.write("small/keep.txt", "old contents");
    {
        Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "F:\\");
        ASSERT_TRUE(run);
        EXPECT_TRUE(run->copy("data.txt", "data.txt"));  // across file systems
        EXPECT_EQ(run->copy("big.bin", "keep.txt").error(), kDiskFull);
        EXPECT_EQ(run->copy("big.bin", "new.bin").error(), kDiskFull);
        EXPECT_EQ(slurp(f + "/keep.txt"), "old contents");
        EXPECT_EQ(slurp(f + "/data.txt"), "new");
        EXPECT_EQ(host_names(f), (std::vector<std::string>{"data.txt", "keep.txt"}));
    }
    ASSERT_TRUE(small.remount_read_only());
    Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "F:\\");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->copy("data.txt", "other.txt").error(), kPermissionDenied);
    EXPECT_EQ(run->copy("data.txt", "keep.txt").error(), kPermissionDenied);
    EXPECT_EQ(slurp(f + "/keep.txt"), "old contents");
}

}  // namespace
}  // namespace zuv::platform
