// Paths over real temporary drives: current drive and per-drive current directories, the
// relative forms, case-insensitive and alias resolution, host paths both ways, errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/app_dir.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Exercises how the DOS layer turns path texts into places: the current drive, a current directory
// for each drive, relative forms, look-ups by case or short alias, and conversion to and from host
// paths. The working directory of the process is shared state: changes on the current drive move
// it, and a second DosFileSystem follows it. This is why the tests compare cwd() with the layer's
// own answer. Tests that need another starting point change the working directory first and then
// build a DosFileSystem of their own.
std::string cwd()
{
    char buffer[PATH_MAX];
    // getcwd gives null on failure, for instance when the directory was removed; the empty text
    // then matches no expected path.
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

class DosPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        // The host directory is called dee, so a path built from the drive letter instead of the
        // mapped directory would fail.
        m_d = m_drives.add('D', "dee", kDriveRemovable, "USB");
        m_drives.mkdir("C/WORK/SUB");
        m_drives.mkdir("C/Docs");
        m_drives.mkdir("dee/Music/Old");
        m_drives.install();
    }

    TempDrives m_drives;
    std::string m_c;
    std::string m_d;
};

TEST_F(DosPaths, StartsAtTheFirstFixedDriveWhenTheWorkingDirectoryIsOutside)
{
    EXPECT_EQ(dos().current_drive(), 'C');
    EXPECT_EQ(dos().current_directory(), "C:\\");
    // Installing the layer also moved the process into the directory of C:.
    EXPECT_EQ(cwd(), m_c);
}

TEST_F(DosPaths, StartsInTheDriveThatHoldsTheWorkingDirectory)
{
    // The longest root wins: E: is mapped inside D:'s directory.
    m_drives.add('E', "dee/Music");
    // This must come before the object below is built, since its starting drive and directory
    // follow from the working directory at that time.
    ASSERT_EQ(chdir((m_d + "/Music/Old").c_str()), 0);
    DosFileSystem fs(m_drives.map());
    EXPECT_EQ(fs.current_drive(), 'E');
    EXPECT_EQ(fs.current_directory(), "E:\\Old");
    // The working directory counts for E: only; D: starts at its root although the same directory
    // lies below it too.
    EXPECT_EQ(fs.current_directory('D').value_or(""), "D:\\");
}

TEST_F(DosPaths, PerDriveCurrentDirectoriesAndRelativeForms)
{
    DosFileSystem& fs = dos();
    ASSERT_TRUE(fs.change_directory("work"));
    ASSERT_TRUE(fs.change_directory("D:\\music"));  // D's directory; C stays current
    EXPECT_EQ(fs.current_drive(), 'C');
    EXPECT_EQ(fs.current_directory(), "C:\\WORK");
    EXPECT_EQ(*fs.current_directory('d'), "D:\\Music");
    // Changing the directory of D: must not move the process while C: is current.
    EXPECT_EQ(cwd(), m_c + "/WORK");

    struct Case {
        const char* path;
        const char* full;
    };
    // Relative forms start from C:\WORK, or from D:\Music when D: is named. For "..\..\Docs" the
    // first ".." reaches C:\, the second stays there, and Docs is added.
    const Case cases[] = {
        {"", "C:\\WORK"},
        {".", "C:\\WORK"},
        {"A.TXT", "C:\\WORK\\A.TXT"},
        {"SUB\\X", "C:\\WORK\\SUB\\X"},
        {"..", "C:\\"},
        {"..\\..\\Docs", "C:\\Docs"},  // never above the root
        {"..\\..\\..\\Docs", "C:\\Docs"},
        {"\\..\\WORK", "C:\\WORK"},
        {"\\", "C:\\"},
        {"\\Docs\\.\\F.TXT", "C:\\Docs\\F.TXT"},
        {"D:", "D:\\Music"},
        {"d:old", "D:\\Music\\old"},
        {"D:..", "D:\\"},
        {"D:\\", "D:\\"},
        {"D:\\X\\\\Y\\", "D:\\X\\Y"},
        {"c:sub", "C:\\WORK\\sub"},  // no host access: the spelling given
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.full_path(c.path).value_or("error"), c.full) << c.path;

    ASSERT_TRUE(fs.change_drive("d:"));
    // The directory set earlier for D: was remembered and takes effect now, for the process as
    // well.
    EXPECT_EQ(fs.current_directory(), "D:\\Music");
    EXPECT_EQ(cwd(), m_d + "/Music");
    EXPECT_EQ(fs.full_path("old").value_or(""), "D:\\Music\\old");
    // One step up from D:\Music reaches the root, and the other two stay there.
    ASSERT_TRUE(fs.change_directory("..\\..\\.."));
    EXPECT_EQ(fs.current_directory(), "D:\\");
    EXPECT_EQ(cwd(), m_d);
    ASSERT_TRUE(fs.change_drive("C:\\ANYTHING"));  // only the letter counts
    EXPECT_EQ(fs.current_directory(), "C:\\WORK");
    EXPECT_EQ(cwd(), m_c + "/WORK");
}

TEST_F(DosPaths, ChangeDirectoryKeepsTheSpellingOnDisk)
{
    DosFileSystem& fs = dos();
    ASSERT_TRUE(fs.change_directory("\\docs"));
    // The name comes from the disk, unlike the result of full_path, which keeps the spelling it
    // was given.
    EXPECT_EQ(fs.current_directory(), "C:\\Docs");
    ASSERT_TRUE(fs.change_directory("D:\\MUSIC\\OLD"));
    EXPECT_EQ(*fs.current_directory('D'), "D:\\Music\\Old");
}

TEST_F(DosPaths, ErrorsOfDrivesAndPaths)
{
    DosFileSystem& fs = dos();
    m_drives.write("C/WORK/FILE.TXT", "x");
    struct Case {
        const char* path;
        int error;
    };
    // A digit before the colon is an invalid call, while a letter without a mapping is an
    // unavailable device. Changing directory reports kPathNotFound even when only the last name is
    // missing.
    const Case cases[] = {
        {"Q:\\", kDeviceUnavailable},
        {"Q:", kDeviceUnavailable},
        {"1:\\X", kInvalidCall},
        {"\\NOPE\\DEEPER", kPathNotFound},
        {"\\WORK\\FILE.TXT\\X", kPathNotFound},  // a file is no directory
        {"\\WORK\\NOPE", kPathNotFound},
        {"\\WORK/SUB", kPathFileAccessError},  // no "/" inside a name: it would climb out
        {"\\WORK\\x/../../..", kPathFileAccessError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.change_directory(c.path).error(), c.error) << c.path;
    EXPECT_EQ(fs.change_drive("Q").error(), kDeviceUnavailable);
    EXPECT_EQ(fs.change_drive("").error(), kInvalidCall);
    EXPECT_EQ(fs.current_directory('Q').error(), kDeviceUnavailable);
    EXPECT_EQ(fs.full_path("Q:X").error(), kDeviceUnavailable);
    EXPECT_EQ(fs.host_path("\\NOPE\\X").error(), kPathNotFound);
    EXPECT_EQ(fs.host_path("\\WORK\\x/../../../etc").error(), kPathFileAccessError);
    // The explicit length keeps the NUL inside the text: \WORK, the NUL, a backslash and x make 8
    // characters. Passed on to the host, the path would end at the NUL.
    EXPECT_EQ(fs.host_path(std::string("\\WORK\0\\x", 8)).error(), kPathFileAccessError);
    // None of the failed changes above may have moved the current drive or directory.
    EXPECT_EQ(fs.current_directory(), "C:\\");

    // A mapped directory that is missing: a medium not mounted.
    m_drives.map().add({'M', m_drives.path("not-mounted"), kDriveRemovable, ""});
    install_dos(m_drives.map());
    // When the mapped directory itself is missing, the answer is that the disk is not ready, not
    // that a path was not found.
    EXPECT_EQ(dos().change_drive("M").error(), kDiskNotReady);
    EXPECT_EQ(dos().change_directory("M:\\X").error(), kDiskNotReady);
    EXPECT_EQ(dos().attributes("M:\\X").error(), kDiskNotReady);
    EXPECT_EQ(dos().current_drive(), 'C');
}

TEST_F(DosPaths, AChangedDriveWhoseDirectoryWasRemovedFallsBackToItsRoot)
{
    DosFileSystem& fs = dos();
    ASSERT_TRUE(fs.change_directory("D:\\Music\\Old"));
    // The process is still in C:, so the directory remembered for D: can vanish unnoticed until
    // the drive is changed.
    ASSERT_EQ(rmdir((m_d + "/Music/Old").c_str()), 0);
    ASSERT_TRUE(fs.change_drive("D"));
    EXPECT_EQ(fs.current_directory(), "D:\\");
}

TEST_F(DosPaths, CaseInsensitiveResolutionPrefersTheExactName)
{
    m_drives.write("C/WORK/Report.txt", "mixed");
    m_drives.write("C/WORK/report.txt", "lower");
    m_drives.write("C/WORK/REPORT.TXT", "upper");
    m_drives.write("C/WORK/Only.Dat", "only");
    DosFileSystem& fs = dos();
    struct Case {
        const char* path;
        const char* host_name;
    };
    // An exact spelling on disk wins over the other two. rEPORT.TXT has none, so byte order
    // decides: "E" (0x45) comes before "e" (0x65), which puts REPORT.TXT first.
    const Case cases[] = {
        {"C:\\WORK\\report.txt", "report.txt"},
        {"C:\\WORK\\Report.txt", "Report.txt"},
        {"C:\\WORK\\REPORT.TXT", "REPORT.TXT"},
        {"C:\\WORK\\rEPORT.TXT", "REPORT.TXT"},  // several case-insensitive matches: first in byte order
        {"C:\\work\\sub\\..\\ONLY.DAT", "Only.Dat"},
        {"C:\\WORK\\NEW FILE.TXT", "NEW FILE.TXT"},  // a file to be created keeps its spelling
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.host_path(c.path).value_or(""), m_c + "/WORK/" + c.host_name) << c.path;
}

TEST_F(DosPaths, ShortAliasesResolveToTheLongNames)
{
    // Both long names begin with the same six letters once the space is dropped, so their aliases
    // differ only in the number after the tilde.
    m_drives.write("C/Long Document Name.html", "1");
    m_drives.write("C/Long Document Two.html", "2");
    m_drives.mkdir("C/My Programs/Sub Dir");
    DosFileSystem& fs = dos();
    Result<std::vector<DirEntry>> entries = fs.entries("C:\\");
    ASSERT_TRUE(entries);
    // Every alias that the listing gives must lead back to the entry it came from, also when typed
    // in upper case.
    for (const DirEntry& e : *entries) {
        EXPECT_EQ(fs.host_path("C:\\" + e.short_name).value_or(""), m_c + "/" + e.name) << e.short_name;
        EXPECT_EQ(fs.host_path("c:\\" + ascii_upper(e.short_name)).value_or(""), m_c + "/" + e.name);
    }
    EXPECT_EQ(fs.host_path("C:\\LONGDO~2.HTM").value_or(""), m_c + "/Long Document Two.html");
    // Aliases are resolved in the middle of a path too, and in lower case.
    EXPECT_EQ(fs.host_path("C:\\MYPROG~1\\subdir~1").value_or(""), m_c + "/My Programs/Sub Dir");
    ASSERT_TRUE(fs.change_directory("\\myprog~1"));
    // The current directory holds the long name although it was entered by the alias.
    EXPECT_EQ(fs.current_directory(), "C:\\My Programs");
}

TEST_F(DosPaths, NamesCreatedAfterALookupAreFound)
{
    // The directory's mtime is put back after each change, as a coarse clock tick would
    // leave it: the look-ups must not trust an index of an unchanged-looking directory.
    std::string work = m_c + "/WORK";
    struct stat st {};
    ASSERT_EQ(stat(work.c_str(), &st), 0);
    // The order is the one utimensat expects: access time, then modification time.
    const timespec same[2] = {st.st_atim, st.st_mtim};
    DosFileSystem& fs = dos();
    // This look-up comes first so that any names the layer remembers date from before late.txt
    // existed.
    EXPECT_FALSE(fs.exists_normal("C:\\WORK\\LATE.TXT"));
    m_drives.write("C/WORK/late.txt", "x");
    ASSERT_EQ(utimensat(AT_FDCWD, work.c_str(), same, 0), 0);
    EXPECT_TRUE(fs.exists_normal("C:\\WORK\\LATE.TXT"));
    // The second round swaps one spelling for another, so the directory has as many entries as
    // before and, after the next call, the same time.
    ASSERT_EQ(unlink((work + "/late.txt").c_str()), 0);
    m_drives.write("C/WORK/Late.Txt", "y");
    ASSERT_EQ(utimensat(AT_FDCWD, work.c_str(), same, 0), 0);
    EXPECT_EQ(fs.host_path("C:\\WORK\\LATE.TXT").value_or(""), work + "/Late.Txt");
}

TEST_F(DosPaths, HostPathsAndDosPathsBothWays)
{
    m_drives.add('E', "dee/Music");  // inside D:
    install_dos(m_drives.map());
    DosFileSystem& fs = dos();
    EXPECT_EQ(fs.dos_path_of_host(m_c), std::optional<std::string>("C:\\"));
    EXPECT_EQ(fs.dos_path_of_host(m_c + "/WORK/a b.txt"), std::optional<std::string>("C:\\WORK\\a b.txt"));
    // Both D: and E: contain this directory; the drive with the longer root gives the path.
    EXPECT_EQ(fs.dos_path_of_host(m_d + "/Music/Old"), std::optional<std::string>("E:\\Old"));
    // The "x" does not exist on disk, so "x/.." has to be resolved from the text. The slash at the
    // end is dropped.
    EXPECT_EQ(fs.dos_path_of_host(m_d + "/x/../Music/./Old/"), std::optional<std::string>("E:\\Old"));
    EXPECT_EQ(fs.dos_path_of_host(m_c + "x"), std::nullopt);  // a sibling directory with a longer name
    EXPECT_EQ(fs.dos_path_of_host("/"), std::nullopt);
    // Only absolute host paths can be placed on a drive.
    EXPECT_EQ(fs.dos_path_of_host("relative"), std::nullopt);

    // A host path inside a drive is converted; a DOS path and a host path outside every drive come
    // back as they were given.
    EXPECT_EQ(fs.accept_user_path(m_c + "/WORK"), "C:\\WORK");
    EXPECT_EQ(fs.accept_user_path("D:\\TRASH"), "D:\\TRASH");
    EXPECT_EQ(fs.accept_user_path("/elsewhere/trash"), "/elsewhere/trash");

    // A host path is accepted wherever a DOS path is.
    EXPECT_EQ(fs.full_path(m_c + "/WORK/SUB").value_or(""), "C:\\WORK\\SUB");
    ASSERT_TRUE(fs.change_directory(m_d + "/Music/Old"));
    // The change was given as a host path below D:, but it sets the directory of E:, the innermost
    // drive.
    EXPECT_EQ(*fs.current_directory('E'), "E:\\Old");
    // Unlike accept_user_path, full_path fails for a host path that lies on no drive.
    EXPECT_EQ(fs.full_path("/elsewhere").error(), kPathNotFound);
}

TEST_F(DosPaths, SymbolicLinkedRootsMatchTheWorkingDirectory)
{
    std::string link = m_drives.path("link-to-c");
    ASSERT_EQ(symlink(m_c.c_str(), link.c_str()), 0);
    m_drives.map().add({'L', link, kDriveFixed, ""});
    // C: is pointed elsewhere so that only L: still leads to the working directory.
    m_drives.map().add({'C', m_drives.path("other"), kDriveFixed, ""});
    m_drives.mkdir("other");
    ASSERT_EQ(chdir((m_c + "/WORK").c_str()), 0);
    DosFileSystem fs(m_drives.map());
    // getcwd reports the real directory, not the link, so the root of L: must be resolved before
    // the two can match.
    EXPECT_EQ(fs.current_directory(), "L:\\WORK");
}

TEST_F(DosPaths, AnotherCopyOfTheLayerFollowsTheWorkingDirectory)
{
    DosFileSystem library_copy(m_drives.map());  // as libdirkit.so carries its own
    ASSERT_TRUE(dos().change_directory("\\work\\sub"));
    // The second object was told nothing; it learns of the change from the working directory of
    // the process.
    EXPECT_EQ(library_copy.current_directory(), "C:\\WORK\\SUB");
    EXPECT_EQ(library_copy.full_path("X.TXT").value_or(""), "C:\\WORK\\SUB\\X.TXT");
    ASSERT_TRUE(dos().change_drive("D"));
    EXPECT_EQ(library_copy.current_drive(), 'D');
    // It saw this directory while C: was current and must keep it after the move to D:.
    EXPECT_EQ(*library_copy.current_directory('C'), "C:\\WORK\\SUB");

    // And back: the main copy sees a change made by the other one.
    ASSERT_TRUE(library_copy.change_directory("D:\\Music"));
    EXPECT_EQ(dos().current_directory(), "D:\\Music");
    EXPECT_EQ(cwd(), m_d + "/Music");
}

TEST_F(DosPaths, TheMapIsExportedForChildrenAndLibraries)
{
    const char* exported = std::getenv("ZUV_DRIVES");
    // This has to stop the test, since comparing a null pointer with a string below is undefined.
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported, m_drives.map().serialize());
}

TEST_F(DosPaths, ProgramDirectory)
{
    const char* old = std::getenv("ZUV_APPDIR");
    // A copy is kept because the setenv calls below may invalidate the pointer; afterwards "old"
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    m_drives.mkdir("C/ZUV");
    setenv("ZUV_APPDIR", (m_c + "/ZUV/").c_str(), 1);
    // The host form drops the slash at the end, while the DOS form always ends in a separator.
    EXPECT_EQ(app_dir_host(), m_c + "/ZUV");
    EXPECT_EQ(app_dir(), "C:\\ZUV\\");
    setenv("ZUV_APPDIR", m_c.c_str(), 1);
    // At the root of a drive the path already ends in a backslash and gets no second one.
    EXPECT_EQ(app_dir(), "C:\\");

    // Without the variable: the program file's directory, here outside every drive.
    unsetenv("ZUV_APPDIR");
    // /proc/self/exe is a link to the running program; canonical follows it to the real file.
    std::string exe_dir = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(app_dir_host(), exe_dir);
    // No drive holds this directory, so the host path is returned, ending in "/".
    EXPECT_EQ(app_dir(), exe_dir + "/");
    // The variable is put back so that later tests in this process find it as it was.
    if (old)
        setenv("ZUV_APPDIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace zuv::platform
