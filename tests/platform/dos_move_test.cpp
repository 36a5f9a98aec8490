// The same-file question, the kernel's copy (within a file system and onto another one)
// and the move that never loses the only copy, over real temporary drives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_files.h"
#include "platform/dos_fs.h"
#include "small_tmpfs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Bytes that differ at every position of a block, so a misplaced or dropped block shows.
std::string pattern(std::size_t size)
{
    std::string out(size, '\0');
    // The factor 7 alone repeats every 256 bytes, which would make all 4096-byte blocks equal. The
    // division by 4093 shifts each block: byte 0 is 0, while byte 4096 is (28672 + 1) & 0xff = 1.
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<char>((i * 7 + i / 4093) & 0xff);
    return out;
}

// Modification time for the source files, in seconds, far enough back that a copy stamped with the
// current time cannot match it.
constexpr time_t kOldTime = 762844029;

// One host directory that is reachable as C: and as E:, holding a file with further names through
// a symbolic link and a hard link. This gives the tests several different ways to name the same
// file.
class DosMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_drives.add('E', "C");  // a second letter for the same directory
        m_drives.write("C/Long Name.txt", "long");
        m_drives.write("C/plain.txt", "plain");
        m_drives.write("C/other.txt", "other");
        m_drives.mkdir("C/DIR");
        symlink("plain.txt", (m_c + "/link").c_str());
        link((m_c + "/plain.txt").c_str(), (m_c + "/hard.txt").c_str());
        m_drives.install();
        // This follows the write, which stamps the current time. hard.txt shows the old time too,
        // being the same file.
        set_old_time(m_c + "/plain.txt");
    }
    // Takes a host path, not a DOS path, and sets both the access and the modification time. It
    // must be called after the last write to the file.
    static void set_old_time(const std::string& host)
    {
        timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
        utimensat(AT_FDCWD, host.c_str(), times, 0);
    }

    TempDrives m_drives;
    std::string m_c;
};

TEST_F(DosMove, SameFileWhateverTheSpelling)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The answer depends on the file reached, not on the text: different spellings can be the same
    // file, while a missing file is not even the same as itself.
    const Case cases[] = {
        {"C:\\plain.txt", "C:\\PLAIN.TXT", true},
        {"C:\\Long Name.txt", "C:\\LONGNA~1.TXT", true},  // its short alias
        {"C:\\plain.txt", "E:\\Plain.txt", true},         // another drive on the same directory
        {"C:\\plain.txt", "C:\\DIR\\..\\plain.txt", true},
        {"C:\\plain.txt", "C:\\link", true},      // a symbolic link to it
        {"C:\\plain.txt", "C:\\hard.txt", true},  // a second hard link
        {"C:\\DIR", "E:\\dir", true},
        {"C:\\plain.txt", "C:\\other.txt", false},
        {"C:\\plain.txt", "C:\\DIR\\plain.txt", false},  // missing
        {"C:\\missing.txt", "C:\\missing.txt", false},
        {"C:\\plain.txt", "Q:\\plain.txt", false},  // an unmapped drive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dos().same_file(c.a, c.b), c.same) << c.a << " / " << c.b;
        // The answer must not depend on which path comes first.
        EXPECT_EQ(dos().same_file(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST_F(DosMove, KernelCopyWithinAndAcrossFileSystems)
{
    // 3 MiB and 17 bytes is no multiple of a block, so a copy that drops the short last piece
    // shows.
    std::string bytes = pattern(3 * 1024 * 1024 + 17);
    m_drives.write("C/big.bin", bytes);
    set_old_time(m_c + "/big.bin");
    ASSERT_TRUE(dos().copy_file("C:\\big.bin", "C:\\DIR\\big.bin"));
    EXPECT_EQ(slurp(m_c + "/DIR/big.bin"), bytes);
    EXPECT_EQ(mtime_of(m_c + "/DIR/big.bin"), kOldTime);

    // As a local the mount is destroyed before the fixture's m_drives, in whose tree it is
    // mounted.
    SmallTmpfs other(m_drives.mkdir("other"), "size=8m");
    if (!other.ready())
        GTEST_SKIP() << other.reason();
    m_drives.map().add({'F', other.dir(), kDriveFixed, ""});
    install_dos(m_drives.map());
    // Written after the mount, so the file lies on the tmpfs and not hidden beneath it. The copy
    // below then has to replace it.
    m_drives.write("other/big.bin", "an older file of that name");
    ASSERT_TRUE(dos().copy_file("C:\\big.bin", "F:\\big.bin"));
    EXPECT_EQ(slurp(other.dir() + "/big.bin"), bytes);
    EXPECT_EQ(mtime_of(other.dir() + "/big.bin"), kOldTime);
    ASSERT_TRUE(dos().copy_file("F:\\big.bin", "C:\\DIR\\back.bin"));  // from tmpfs to the disk
    EXPECT_EQ(slurp(m_c + "/DIR/back.bin"), bytes);
    // This puts four bytes into the target, so copying the empty file over it has something to
    // remove.
    ASSERT_TRUE(dos().copy_file("C:\\Long Name.txt", "F:\\empty.txt"));
    m_drives.write("C/empty.txt", "");
    ASSERT_TRUE(dos().copy_file("C:\\empty.txt", "F:\\empty.txt"));  // an empty file replaces
    EXPECT_EQ(slurp(other.dir() + "/empty.txt"), "");
}

TEST_F(DosMove, MoveWithinOneFileSystem)
{
    struct Case {
        const char* from;
        const char* to;
        bool replace;
        int error;
        const char* moved_to;  // host name below C that then holds "plain", or null
    };
    // Permission to replace does not cover the file itself under another name, nor a directory as
    // the target. A directory as the source is refused as well, although rename accepts one.
    const Case cases[] = {
        {"C:\\plain.txt", "C:\\DIR\\moved.txt", false, 0, "DIR/moved.txt"},
        {"C:\\PLAIN.TXT", "E:\\DIR\\Moved.txt", false, 0, "DIR/Moved.txt"},
        {"C:\\plain.txt", "C:\\other.txt", false, kFileAlreadyExists, nullptr},
        {"C:\\plain.txt", "C:\\OTHER.TXT", true, 0, "other.txt"},  // replaces, keeps the name on disk
        {"C:\\plain.txt", "C:\\PLAIN.TXT", true, kPathFileAccessError, nullptr},  // itself
        {"C:\\plain.txt", "C:\\hard.txt", true, kPathFileAccessError, nullptr},
        {"C:\\plain.txt", "C:\\DIR", true, kPathFileAccessError, nullptr},
        {"C:\\DIR", "C:\\DIR2", false, kPathFileAccessError, nullptr},
        {"C:\\missing.txt", "C:\\DIR\\x.txt", false, kFileNotFound, nullptr},
        {"C:\\plain.txt", "C:\\NODIR\\x.txt", false, kPathNotFound, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // A successful move uses up plain.txt, so every case builds and installs drives of its own
        // in place of the fixture's.
        TempDrives drives;
        std::string root = drives.add('C');
        drives.add('E', "C");
        drives.write("C/plain.txt", "plain");
        drives.write("C/other.txt", "other");
        drives.mkdir("C/DIR");
        link((root + "/plain.txt").c_str(), (root + "/hard.txt").c_str());
        drives.install();
        set_old_time(root + "/plain.txt");

        // A successful result has the error number 0, so one comparison serves both kinds of case.
        EXPECT_EQ(dos().move_file(c.from, c.to, c.replace).error(), c.error);
        if (c.moved_to) {
            EXPECT_FALSE(std::filesystem::exists(root + "/plain.txt"));
            EXPECT_EQ(slurp(root + "/" + c.moved_to), "plain");
            EXPECT_EQ(mtime_of(root + "/" + c.moved_to), kOldTime);
        } else {
            // A refused move must leave both the source and the possible victim untouched.
            EXPECT_EQ(slurp(root + "/plain.txt"), "plain");
            EXPECT_EQ(slurp(root + "/other.txt"), "other");
        }
    }
}

TEST_F(DosMove, ReadOnlySourceIsNotMoved)
{
    // The host would rename a file without write permission, since only the directories count
    // there; the refusal is the layer's own rule.
    chmod((m_c + "/other.txt").c_str(), 0444);
    EXPECT_EQ(dos().move_file("C:\\other.txt", "C:\\DIR\\other.txt", false).error(), kPermissionDenied);
    EXPECT_EQ(slurp(m_c + "/other.txt"), "other");
    EXPECT_FALSE(std::filesystem::exists(m_c + "/DIR/other.txt"));
}

TEST_F(DosMove, MoveAcrossFileSystemsCopiesThenDeletes)
{
    SmallTmpfs other(m_drives.mkdir("other"), "size=8m");
    if (!other.ready())
        GTEST_SKIP() << other.reason();
    m_drives.map().add({'F', other.dir(), kDriveFixed, ""});
    install_dos(m_drives.map());
    std::string bytes = pattern(1024 * 1024 + 3);
    m_drives.write("C/big.bin", bytes);
    set_old_time(m_c + "/big.bin");
    m_drives.write("other/old.bin", "old");

    // Without permission to replace, the move must be refused with both files still whole.
    EXPECT_EQ(dos().move_file("C:\\big.bin", "F:\\old.bin", false).error(), kFileAlreadyExists);
    EXPECT_EQ(slurp(m_c + "/big.bin"), bytes);
    EXPECT_EQ(slurp(other.dir() + "/old.bin"), "old");

    // The host's rename cannot cross file systems, so the bytes and the date have to be copied
    // over before the source goes.
    ASSERT_TRUE(dos().move_file("C:\\big.bin", "F:\\old.bin", true));
    EXPECT_FALSE(std::filesystem::exists(m_c + "/big.bin"));
    EXPECT_EQ(slurp(other.dir() + "/old.bin"), bytes);
    EXPECT_EQ(mtime_of(other.dir() + "/old.bin"), kOldTime);

    ASSERT_TRUE(dos().move_file("F:\\old.bin", "C:\\DIR\\back.bin", false));
    EXPECT_EQ(slurp(m_c + "/DIR/back.bin"), bytes);
    // The source is gone after the move back, and no temporary file remains on the tmpfs.
    EXPECT_EQ(host_names(other.dir()), std::vector<std::string>{});
}

}  // namespace
}  // namespace zuv::platform
