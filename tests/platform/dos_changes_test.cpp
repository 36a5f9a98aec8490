// Changes over real temporary drives: copy (date kept, atomic, never onto itself), delete,
// rename (never over another file), make directory, and their error numbers, including a
// full disk on a small tmpfs when the tests run as root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "host_files.h"
#include "platform/dos_fs.h"
#include "small_tmpfs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Changes files through the DOS layer with DOS paths, then checks the outcome on the host side by
// reading bytes, names, modes and times there. Each test starts from fresh drives C: and D:, with
// one dated source file and an empty directory on C:, installed as the layer that dos() answers
// with. Tests that add a drive afterwards install the map again before they use the new letter.
// Failed operations are checked twice: for their error number, and for files that must be left as
// they were.
class DosChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_d = m_drives.add('D');
        m_drives.write("C/Source File.txt", "source bytes");
        m_drives.mkdir("C/OUT");
        m_drives.install();
        // The first entry is the access time and the second the modification time. A fixed past
        // date shows up a copy that was stamped with the current time.
        timespec times[2] = {{762844029, 0}, {762844029, 0}};
        utimensat(AT_FDCWD, (m_c + "/Source File.txt").c_str(), times, 0);
        // The owner's execute bit is one that a newly made file normally lacks, so the copy test
        // can tell that the mode was carried over.
        chmod((m_c + "/Source File.txt").c_str(), 0750);
    }

    TempDrives m_drives;
    std::string m_c;
    std::string m_d;
};

TEST_F(DosChanges, CopyKeepsTheDateAndReplacesTheTarget)
{
    // The old target has 26 bytes and the source 12, so writing over it without cutting it would
    // leave a visible tail.
    m_drives.write("D/copy.txt", "an older and longer target");
    // The source is named by its short alias and the target in another case. The copy must land in
    // the existing copy.txt, not in a second file COPY.TXT beside it.
    ASSERT_TRUE(dos().copy_file("C:\\SOURCE~1.TXT", "D:\\COPY.TXT"));
    EXPECT_EQ(slurp(m_d + "/copy.txt"), "source bytes");
    EXPECT_EQ(host_names(m_d), std::vector<std::string>{"copy.txt"});  // no temporary left
    // This compares the two DOS dates with each other; the host time below ties them to the date
    // set in SetUp.
    EXPECT_EQ(dos().file_date_time("D:\\copy.txt").value_or({}),
              dos().file_date_time("C:\\Source File.txt").value_or({}));
    struct stat st {};
    ASSERT_EQ(stat((m_d + "/copy.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 762844029);

    ASSERT_TRUE(dos().copy_file("C:\\Source File.txt", "C:\\OUT\\New Name.txt"));
    EXPECT_EQ(slurp(m_c + "/OUT/New Name.txt"), "source bytes");
    // Only the owner's bits are compared, because the umask may clear the others: 0750 stays 0750
    // under 022 and becomes 0700 under 077, and both pass.
    EXPECT_EQ(mode_of(m_c + "/OUT/New Name.txt") & 0700, 0700u);  // the source's bits, through the umask
}

TEST_F(DosChanges, CopyOntoItselfFailsAndLeavesTheFileIntact)
{
    m_drives.add('S', "C");  // the same directory as another drive
    // The fixture installed the map before S: was added, so it is installed again.
    install_dos(m_drives.map());
    // Each target reaches the source by another route: the exact name, another case, the short
    // alias, a step through "..", and a second drive. Comparing the path texts would catch only
    // the first.
    for (const char* target : {"C:\\Source File.txt", "C:\\SOURCE FILE.TXT", "C:\\source~1.txt",
                               "C:\\OUT\\..\\Source File.txt", "S:\\Source File.txt"}) {
        EXPECT_EQ(dos().copy_file("C:\\Source File.txt", target).error(), kPathFileAccessError) << target;
        // A copy that emptied its target before noticing that it is the source would lose the
        // bytes, so the contents are read after each attempt.
        EXPECT_EQ(slurp(m_c + "/Source File.txt"), "source bytes") << target;
    }
    symlink("Source File.txt", (m_c + "/link").c_str());
    // Here the source is the link, and following it leads to the target.
    EXPECT_EQ(dos().copy_file("C:\\link", "C:\\Source File.txt").error(), kPathFileAccessError);
    EXPECT_EQ(slurp(m_c + "/Source File.txt"), "source bytes");
    EXPECT_EQ(host_names(m_c), (std::vector<std::string>{"OUT", "Source File.txt", "link"}));
}

TEST_F(DosChanges, CopyErrors)
{
    m_drives.write("D/locked.txt", "keep me");
    // On the host, a rename over a file needs write permission on the directory, not on the file,
    // so the refusal has to come from a look at the target itself.
    chmod((m_d + "/locked.txt").c_str(), 0444);
    m_drives.mkdir("D/ADIR");
    struct Case {
        const char* from;
        const char* to;
        int error;
    };
    // A missing last name gives kFileNotFound, but a missing directory before it gives
    // kPathNotFound on either side. An unmapped letter gives kDeviceUnavailable, and a directory
    // on either side kPathFileAccessError.
    const Case cases[] = {
        {"C:\\missing.txt", "D:\\x.txt", kFileNotFound},
        {"C:\\NODIR\\a.txt", "D:\\x.txt", kPathNotFound},
        {"C:\\Source File.txt", "D:\\NODIR\\x.txt", kPathNotFound},
        {"C:\\Source File.txt", "Q:\\x.txt", kDeviceUnavailable},
        {"C:\\Source File.txt", "D:\\locked.txt", kPermissionDenied},
        {"C:\\Source File.txt", "D:\\ADIR", kPathFileAccessError},
        {"C:\\OUT", "D:\\x.txt", kPathFileAccessError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos().copy_file(c.from, c.to).error(), c.error) << c.from << " -> " << c.to;
    EXPECT_EQ(slurp(m_d + "/locked.txt"), "keep me");
    // No failed case may leave x.txt or a temporary file on D:.
    EXPECT_EQ(host_names(m_d), (std::vector<std::string>{"ADIR", "locked.txt"}));
}

// A small tmpfs mapped as drive F:, for the full-disk cases; skipped unless root may mount.
class FullDisk : public DosChanges {
protected:
    void SetUp() override
    {
        // The base setup comes first, as it makes the drives that the mount point and F: are added
        // to.
        DosChanges::SetUp();
        m_f = m_drives.mkdir("small");
        m_small.emplace(m_f, "size=64k");
        // A skip in SetUp also keeps the test body from running, so the tests can rely on F: being
        // mounted.
        if (!m_small->ready())
            GTEST_SKIP() << m_small->reason();
        m_drives.map().add({'F', m_f, kDriveRemovable, ""});
        install_dos(m_drives.map());
    }

    std::string m_f;
    // Optional because the mount needs a directory that only SetUp makes. As a member of the
    // derived class it is destroyed before m_drives, which holds that directory.
    std::optional<SmallTmpfs> m_small;
};

TEST_F(FullDisk, FailedCopyAndWriteLeaveTheOldFileAndNoPartialFile)
{
    // 256 KiB is four times the 64 KiB of the mount, so it cannot fit however little else is
    // stored there.
    std::string big(256 * 1024, 'x');
    m_drives.write("C/big.bin", big);
    ASSERT_TRUE(dos().write_whole_file("F:\\keep.txt", "old contents"));

    // The first copy would replace a file and the second would make one; running out of space must
    // be reported alike for both.
    EXPECT_EQ(dos().copy_file("C:\\big.bin", "F:\\keep.txt").error(), kDiskFull);
    EXPECT_EQ(dos().copy_file("C:\\big.bin", "F:\\new.bin").error(), kDiskFull);
    EXPECT_EQ(dos().write_whole_file("F:\\keep.txt", big).error(), kDiskFull);
    EXPECT_EQ(slurp(m_f + "/keep.txt"), "old contents");
    // Neither new.bin nor a partly written temporary file may stay behind.
    EXPECT_EQ(host_names(m_f), std::vector<std::string>{"keep.txt"});
}

TEST_F(FullDisk, ReadOnlyMediumRefusesChanges)
{
    // The file has to be written before the remount, after which nothing can be.
    ASSERT_TRUE(dos().write_whole_file("F:\\keep.txt", "old contents"));
    ASSERT_TRUE(m_small->remount_read_only());
    // Nothing here changes the file's mode, so the attribute reflects the medium.
    EXPECT_EQ(dos().attributes("F:\\keep.txt").value_or(-1), kAttrReadOnly);
    // A read-only mount refuses root too, which matters because mounting needs root. The refusal
    // has the same number as a file without write permission.
    EXPECT_EQ(dos().write_whole_file("F:\\keep.txt", "new").error(), kPermissionDenied);
    EXPECT_EQ(dos().copy_file("C:\\Source File.txt", "F:\\new.txt").error(), kPermissionDenied);
    EXPECT_EQ(dos().delete_file("F:\\keep.txt").error(), kPermissionDenied);
    EXPECT_EQ(dos().append_to_own_file("F:\\keep.txt", "x\r\n").error(), kPermissionDenied);
    EXPECT_EQ(slurp(m_f + "/keep.txt"), "old contents");
}

TEST_F(DosChanges, DeleteFiles)
{
    m_drives.write("C/OUT/gone.txt", "x");
    m_drives.write("C/OUT/readonly.txt", "x");
    // Removing a name on the host needs permission on the directory only, so the refusal expected
    // below has to come from the file's own mode.
    chmod((m_c + "/OUT/readonly.txt").c_str(), 0444);
    ASSERT_TRUE(dos().delete_file("C:\\out\\GONE.TXT"));
    EXPECT_FALSE(std::filesystem::exists(m_c + "/OUT/gone.txt"));

    struct Case {
        const char* path;
        int error;
    };
    // The first case asks again for the file that was just deleted.
    const Case cases[] = {
        {"C:\\OUT\\gone.txt", kFileNotFound}, {"C:\\NODIR\\gone.txt", kPathNotFound},
        {"C:\\OUT", kPathFileAccessError},    {"C:\\OUT\\readonly.txt", kPermissionDenied},
        {"Q:\\x", kDeviceUnavailable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos().delete_file(c.path).error(), c.error) << c.path;
    EXPECT_TRUE(std::filesystem::exists(m_c + "/OUT/readonly.txt"));
}

TEST_F(DosChanges, RenameRefusesToOverwriteAnotherFile)
{
    m_drives.write("C/OUT/a.txt", "a");
    m_drives.write("C/OUT/b.txt", "b");
    m_drives.write("C/OUT/Long Name.text", "long");
    EXPECT_EQ(dos().rename("C:\\OUT\\a.txt", "C:\\OUT\\b.txt").error(), kFileAlreadyExists);
    EXPECT_EQ(dos().rename("C:\\OUT\\a.txt", "C:\\OUT\\B.TXT").error(), kFileAlreadyExists);
    // The alias of "Long Name.text" drops the space, keeps six letters, adds ~1 and cuts the
    // extension to three: LONGNA~1.TEX.
    EXPECT_EQ(dos().rename("C:\\OUT\\a.txt", "C:\\OUT\\LONGNA~1.TEX").error(), kFileAlreadyExists);
    EXPECT_EQ(slurp(m_c + "/OUT/a.txt"), "a");
    EXPECT_EQ(slurp(m_c + "/OUT/b.txt"), "b");

    ASSERT_EQ(link((m_c + "/OUT/a.txt").c_str(), (m_c + "/OUT/hard.txt").c_str()), 0);
    // The host's rename reports success and does nothing when both names are links to one file, so
    // this case must be caught before it is called.
    EXPECT_EQ(dos().rename("C:\\OUT\\a.txt", "C:\\OUT\\hard.txt").error(), kFileAlreadyExists);
    EXPECT_TRUE(std::filesystem::exists(m_c + "/OUT/a.txt"));
}

TEST_F(DosChanges, RenameChangesCaseMovesAndKeepsItsOwnAlias)
{
    m_drives.write("C/OUT/readme.txt", "r");
    // Without regard to case the target name finds the source itself, which must not count as
    // another file in the way.
    ASSERT_TRUE(dos().rename("C:\\OUT\\readme.txt", "C:\\OUT\\README.TXT"));
    EXPECT_EQ(host_names(m_c + "/OUT"), std::vector<std::string>{"README.TXT"});

    // The source is spelled in lower case although the name on disk is now README.TXT.
    ASSERT_TRUE(dos().rename("C:\\OUT\\readme.txt", "C:\\Read Me.txt"));  // into another directory
    EXPECT_EQ(slurp(m_c + "/Read Me.txt"), "r");
    ASSERT_TRUE(dos().rename("C:\\Read Me.txt", "C:\\README~1.TXT"));  // its own alias: unchanged
    EXPECT_TRUE(std::filesystem::exists(m_c + "/Read Me.txt"));
    ASSERT_TRUE(dos().rename("C:\\OUT", "C:\\Output"));  // directories too
    EXPECT_TRUE(std::filesystem::is_directory(m_c + "/Output"));

    struct Case {
        const char* from;
        const char* to;
        int error;
    };
    // The last case names the root of a drive, which cannot be renamed.
    const Case cases[] = {
        {"C:\\missing", "C:\\x", kFileNotFound},
        {"C:\\Read Me.txt", "C:\\NODIR\\x", kPathNotFound},
        {"C:\\Read Me.txt", "Q:\\x", kDeviceUnavailable},
        {"C:\\", "C:\\x", kPathFileAccessError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos().rename(c.from, c.to).error(), c.error) << c.from << " -> " << c.to;
}

TEST_F(DosChanges, MakeDirectory)
{
    ASSERT_TRUE(dos().make_directory("C:\\OUT\\New Folder"));
    EXPECT_TRUE(std::filesystem::is_directory(m_c + "/OUT/New Folder"));
    // A name that is taken, by a directory or by a file, gives kPathFileAccessError here, not the
    // kFileAlreadyExists that rename gives.
    EXPECT_EQ(dos().make_directory("C:\\out\\new folder").error(), kPathFileAccessError);
    EXPECT_EQ(dos().make_directory("C:\\SOURCE FILE.TXT").error(), kPathFileAccessError);
    EXPECT_EQ(dos().make_directory("C:\\NODIR\\X").error(), kPathNotFound);
}

TEST_F(DosChanges, ReadOnlyDirectoryRefusesNewFiles)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any directory";
    m_drives.mkdir("C/ro");
    chmod((m_c + "/ro").c_str(), 0555);
    // Mode 0555 lets the directory be listed and entered but no entry be made in it, so neither
    // way of making x.txt can work.
    EXPECT_EQ(dos().copy_file("C:\\Source File.txt", "C:\\ro\\x.txt").error(), kPermissionDenied);
    EXPECT_EQ(dos().write_whole_file("C:\\ro\\x.txt", "x").error(), kPermissionDenied);
    chmod((m_c + "/ro").c_str(), 0755);
}

}  // namespace
}  // namespace zuv::platform
