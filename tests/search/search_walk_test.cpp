// What the search lists: matching files of every directory with their full paths as they
// stand on disk, hidden and system files included, plain directories left out, no
// wandering through symbolic links to directories or pseudo file systems.
#include <sys/stat.h>

#include "search/pseudo_mounts.h"
#include "search_fixture.h"

namespace zuv::testing {
namespace {

TEST_F(SearchTest, ListsEveryDirectoryOfTheCheckedDrivesInOrder)
{
    touch('C', "A.TXT");
    touch('C', "B.DOC");
    touch('C', "SUB/C.TXT");
    touch('C', "SUB/DEEP/D.TXT");
    touch('C', "ZED/E.TXT");
    touch('D', "F.TXT");
    touch('E', "G.TXT");  // cleared box
    open_window("CDe");
    search("*.txt");
    EXPECT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "c:\\SUB\\C.TXT", "c:\\SUB\\DEEP\\D.TXT",
                                                   "c:\\ZED\\E.TXT", "d:\\F.TXT"}));
}

TEST_F(SearchTest, HiddenFilesAndDirectoriesWithAnotherBitAreListedPlainDirectoriesNot)
{
    touch('C', ".hidden.txt");                                    // hidden: its alias HIDDEN~1.TXT matches
    touch('C', "PLAIN/X.BIN");                                    // a directory of attribute exactly 16
    touch('C', ".secret/Y.BIN");                                  // a directory with the hidden bit
    ASSERT_EQ(::mkfifo((drive('C') / "PIPE").c_str(), 0600), 0);  // a system entry
    open_window("C");
    search("*.*");
    EXPECT_EQ(results(),
              (std::vector<std::string>{"c:\\.hidden.txt", "c:\\PIPE", "c:\\.secret", "c:\\PLAIN\\X.BIN"}));
}

TEST_F(SearchTest, LongNamesAreShownInFull)
{
    touch('C', "Quarterly report 2026.txt");
    touch('C', "REPORT~1.TXT");     // an 8.3 name on disk that looks like an alias
    touch('C', "Report file.txt");  // so its own alias is REPORT~2.TXT
    touch('C', "Long directory name/データ.txt");
    touch('C', "Long directory name/lower.txt");
    open_window("C");
    search("*.TXT");
    EXPECT_EQ(results(), (std::vector<std::string>{
                             "c:\\Quarterly report 2026.txt", "c:\\REPORT~1.TXT", "c:\\Report file.txt",
                             "c:\\Long directory name\\lower.txt", "c:\\Long directory name\\データ.txt"}));
}

TEST_F(SearchTest, QuestionMarksAlsoTakeTheBlankPaddingOfTheEightThreeForm)
{
    for (const char* name : {"A.C", "NOEXT", "NAME.EXT", "NAMEXY.EXT", "SUB/FULLNAME.TXT"})
        touch('C', name);
    open_window("C");
    struct Case {
        const char* pattern;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"*.???", {"c:\\A.C", "c:\\NAME.EXT", "c:\\NAMEXY.EXT", "c:\\NOEXT", "c:\\SUB\\FULLNAME.TXT"}},
        {"?????.EXT", {"c:\\NAME.EXT"}},
        {"????????.???", {"c:\\A.C", "c:\\NAME.EXT", "c:\\NAMEXY.EXT", "c:\\NOEXT", "c:\\SUB\\FULLNAME.TXT"}},
        {"noext.???", {"c:\\NOEXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        search(c.pattern);
        EXPECT_EQ(results(), c.found);
    }
}

TEST_F(SearchTest, SymbolicLinksToDirectoriesAreNotFollowed)
{
    touch('C', "A/A.TXT");
    fs::create_directory_symlink("..", drive('C') / "A" / "LOOP");  // a loop
    fs::create_directory_symlink(drive('D'), drive('C') / "TOD");   // another drive
    touch('D', "D.TXT");
    touch('C', "REAL.TXT");
    fs::create_symlink(drive('C') / "REAL.TXT", drive('C') / "LINK.TXT");  // a file
    open_window("C");
    search("*.TXT");
    EXPECT_EQ(results(), (std::vector<std::string>{"c:\\LINK.TXT", "c:\\REAL.TXT", "c:\\A\\A.TXT"}));
}

TEST_F(SearchTest, AnUnreadableDirectoryYieldsNothingAndTheWalkGoesOn)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every directory";
    touch('C', "LOCKED/A.TXT");
    touch('C', "OPEN/B.TXT");
    fs::permissions(drive('C') / "LOCKED", fs::perms::none);
    open_window("C");
    search("*.TXT");
    fs::permissions(drive('C') / "LOCKED", fs::perms::owner_all);
    EXPECT_EQ(results(), std::vector<std::string>{"c:\\OPEN\\B.TXT"});
}

struct MountCase {
    const char* line;
    bool pseudo;
    const char* point;
};

TEST(PseudoMounts, ComeFromTheMountTable)
{
    const MountCase cases[] = {
        {"22 1 0:21 / /proc rw,nosuid shared:5 - proc proc rw", true, "/proc"},
        {"23 1 0:22 / /sys rw shared:6 - sysfs sysfs rw", true, "/sys"},
        {"24 23 0:23 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw", true, "/sys/fs/cgroup"},
        {"25 1 0:24 / /dev/pts rw - devpts devpts rw", true, "/dev/pts"},
        {"26 1 0:25 / /mnt/my\\040proc rw - proc proc rw", true, "/mnt/my proc"},
        {"27 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw", false, "/"},
        {"28 1 0:26 / /tmp rw - tmpfs tmpfs rw", false, "/tmp"},
        {"29 1 0:27 / /home/ann/nas rw - nfs4 server:/x rw", false, "/home/ann/nas"},
    };
    for (const MountCase& c : cases) {
        const auto points = pseudo_mount_points(c.line);
        EXPECT_EQ(points.contains(c.point), c.pseudo) << c.line;
        EXPECT_EQ(points.size(), c.pseudo ? 1u : 0u) << c.line;
    }
    EXPECT_TRUE(pseudo_mount_points("broken line\n").empty());
}

TEST(PseudoMounts, ThisProcessHasItsProcFileSystemAmongThem)
{
    EXPECT_TRUE(pseudo_mount_points().contains("/proc"));
}

}  // namespace
}  // namespace zuv::testing
