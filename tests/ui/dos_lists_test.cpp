// The drive, directory and file lists over a temporary drive map: their entries and
// order, patterns, hidden and system files left out, the change events that tie them
// together as the dialogs wire them, and a failing drive change that reverts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/temp_drives.h"
#include "platform/testing/recording_services.h"
#include "sample_form.h"
#include "ui/dialogs.h"

namespace zuv::ui::test {
namespace {

// Counts from 0 to list_count() - 1, so the ancestors that a directory list also answers for at
// negative indices stay out of the result.
std::vector<std::string> entries(const DirListBox& d)
{
    std::vector<std::string> out;
    for (int i = 0; i < d.list_count(); ++i)
        out.push_back(d.list(i));
    return out;
}

std::vector<std::string> entries(const FileListBox& f)
{
    std::vector<std::string> out;
    for (int i = 0; i < f.list_count(); ++i)
        out.push_back(f.list(i));
    return out;
}

std::vector<std::string> entries(const DriveListBox& d)
{
    std::vector<std::string> out;
    for (int i = 0; i < d.list_count(); ++i)
        out.push_back(d.list(i));
    return out;
}

// C: holds WORK with subdirectories and a mix of files (long names shown as they are); D: is a labelled removable drive
// with its own current directory; E: is a removable drive whose medium is missing.
class DosListsTest : public ::testing::Test {
protected:
    // The order matters: the tree is written through TempDrives, install() then puts the map in
    // place, and the directory changes go through platform::dos(), which has to know the drives by
    // then. D: gets \PHOTO as its own current directory, which a bare "D:" resolves to later.
    void SetUp() override
    {
        drives.add('C');
        drives.add('D', "usb", platform::kDriveRemovable, "USB");
        drives.add('E', "cdrom", platform::kDriveRemovable);
        // The drive stays in the map while the directory behind it goes. That is why E: answers
        // kDiskNotReady, while Q:, which has no drive at all, answers kDeviceUnavailable.
        std::filesystem::remove_all(drives.path("cdrom"));
        for (const char* dir :
             {"C/WORK/SRC", "C/WORK/bin", "C/WORK/Long Folder Name", "C/WORK/SRC/OLD", "C/DOS", "usb/PHOTO"})
            drives.mkdir(dir);
        for (const char* file :
             {"C/WORK/b.txt", "C/WORK/A.TXT", "C/WORK/PROG.EXE", "C/WORK/TOOL.COM", "C/WORK/readme",
              "C/WORK/.secret.txt", "C/WORK/my notes.v2.txt", "C/WORK/MAIN.C", "C/CONFIG.SYS"})
            drives.write(file, "x");
        // symlink() does not check its target, so a link to a missing file is made without error.
        // A failed ASSERT here keeps the test body from running on a half-built tree.
        ASSERT_EQ(::symlink("nowhere.txt", drives.path("C/WORK/DANGLE.TXT").c_str()), 0);
        drives.install();
        ASSERT_TRUE(platform::dos().change_directory("D:\\PHOTO"));
        ASSERT_TRUE(platform::dos().change_directory("C:\\WORK"));
    }

    // GoogleTest builds a new fixture object for each test, so files that one test adds or removes
    // do not show up in the next.
    platform::TempDrives drives;
};

TEST_F(DosListsTest, AtLoadTheListsShowTheCurrentDriveAndDirectory)
{
    SampleForm f;
    EXPECT_EQ(f.Drive1.drive(), "") << "nothing is read before the form loads";
    f.load();
    // A drive without a medium is still listed, and a volume label follows the letter in brackets.
    // Dir1.set_path() has to accept this text, because the dialogs hand it the drive entry as it
    // stands.
    EXPECT_EQ(entries(f.Drive1), (std::vector<std::string>{"c:", "d: [USB]", "e:"}));
    EXPECT_EQ(f.Drive1.drive(), "c:");
    EXPECT_EQ(f.Drive1.drive_letter(), 'C');
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK");
    // -1 stands for the open directory itself, so no subdirectory is highlighted after a load.
    EXPECT_EQ(f.Dir1.list_index(), -1);
    EXPECT_EQ(f.File1.path(), "C:\\WORK");
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{"PROG.EXE", "TOOL.COM"}))
        << "the pattern the form's constructor set";
}

TEST_F(DosListsTest, DirectoryListEntriesAreFullPathsInNameOrder)
{
    SampleForm f;
    f.load();
    // The order ignores case: by plain bytes the two names starting with capitals would come
    // before "bin".
    EXPECT_EQ(entries(f.Dir1),
              (std::vector<std::string>{"C:\\WORK\\bin", "C:\\WORK\\Long Folder Name", "C:\\WORK\\SRC"}));
    EXPECT_TRUE(f.Dir1.has_parent());
    // Ancestors run from the root down to the open directory, while negative indices count upwards
    // from it: -1 is C:\WORK, -2 is C:\, and -3 lies above the root and gives an empty string. On
    // the other side the three entries have indices 0 to 2, so 3 is empty too.
    EXPECT_EQ(f.Dir1.ancestors(), (std::vector<std::string>{"C:\\", "C:\\WORK"}));
    EXPECT_EQ(f.Dir1.list(-1), "C:\\WORK");
    EXPECT_EQ(f.Dir1.list(-2), "C:\\");
    EXPECT_EQ(f.Dir1.list(-3), "");
    EXPECT_EQ(f.Dir1.list(3), "");

    // A lone backslash means the root of the drive being shown. There the ancestors shrink to the
    // root itself, and CONFIG.SYS stays out of the entries because it is a file.
    ASSERT_TRUE(f.Dir1.set_path("\\"));
    EXPECT_EQ(f.Dir1.path(), "C:\\");
    EXPECT_FALSE(f.Dir1.has_parent());
    EXPECT_EQ(entries(f.Dir1), (std::vector<std::string>{"C:\\DOS", "C:\\WORK"}));
    EXPECT_EQ(f.Dir1.ancestors(), (std::vector<std::string>{"C:\\"}));
}

struct PathCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and made
    // of letters, digits and underscores.
    const char* name;
    const char* text;
    const char* path;  // expected path after the change
    int changes;       // on_change runs
};

// Takes the drive map from DosListsTest and GetParam() from the interface. SetUp() runs again for
// each case, so a path opened by one case cannot affect another.
class DirListPaths : public DosListsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(DirListPaths, ResolvesLikeADirectoryChange)
{
    const PathCase& c = GetParam();
    SampleForm f;
    f.load();
    int changes = 0;
    // Set after load(), so that the count holds just the changes made by set_path().
    f.Dir1.on_change = [&] { ++changes; };
    ASSERT_TRUE(f.Dir1.set_path(c.text)) << c.text;
    EXPECT_EQ(f.Dir1.path(), c.path);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(f.Dir1.list_index(), -1);
}

// "D:" and "D:\" differ: the first gives that drive's current directory, the second its root. The
// last two cases succeed without an event, since the path is compared without regard to case and
// the shown spelling stays C:\WORK.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirListPaths,
    ::testing::Values(PathCase{"parent", "..", "C:\\", 1}, PathCase{"relative", "SRC", "C:\\WORK\\SRC", 1},
                      PathCase{"relative_two_levels", "SRC\\OLD", "C:\\WORK\\SRC\\OLD", 1},
                      PathCase{"root", "\\", "C:\\", 1},
                      PathCase{"other_drive_is_its_current_directory", "D:", "D:\\PHOTO", 1},
                      PathCase{"drive_list_entry_with_label", "d: [USB]", "D:\\PHOTO", 1},
                      PathCase{"absolute", "D:\\", "D:\\", 1},
                      PathCase{"same_path_again", "C:\\WORK", "C:\\WORK", 0},
                      PathCase{"same_path_other_case", "c:\\work", "C:\\WORK", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DosListsTest, DirectoryListRefusesWhatItCannotReadAndKeepsItsPath)
{
    SampleForm f;
    f.load();
    int changes = 0;
    f.Dir1.on_change = [&] { ++changes; };
    struct Case {
        const char* text;
        int error;
    };
    // Three different causes, each with its own error: a missing directory on a working drive, a
    // known drive without a medium, and a letter that no drive has.
    for (const Case& c : {Case{"C:\\NOWHERE", platform::kPathNotFound}, Case{"E:", platform::kDiskNotReady},
                          Case{"Q:", platform::kDeviceUnavailable}}) {
        platform::Status s = f.Dir1.set_path(c.text);
        EXPECT_FALSE(s) << c.text;
        EXPECT_EQ(s.error(), c.error) << c.text;
    }
    EXPECT_FALSE(f.Dir1.set_path("A.TXT")) << "a file is not a directory";
    // After four refused changes the path, the three entries and the event count are as they were
    // after the load. The drive change handler in the dialogs relies on this when it reads the
    // path back to revert.
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK");
    EXPECT_EQ(f.Dir1.list_count(), 3);
    EXPECT_EQ(changes, 0);
}

TEST_F(DosListsTest, DirectoryListHighlightAndOpen)
{
    SampleForm f;
    f.load();
    std::vector<std::string> events;
    f.Dir1.on_click = [&] { events.push_back("click " + std::to_string(f.Dir1.list_index())); };
    f.Dir1.on_change = [&] { events.push_back("change " + f.Dir1.path()); };
    // The click handler already sees the new index. The double click below adds no "click" line of
    // its own, so the events hold one click and two changes.
    f.Dir1.user_click(2);
    EXPECT_EQ(f.Dir1.list(f.Dir1.list_index()), "C:\\WORK\\SRC");
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK") << "a highlighted entry is not opened";
    f.Dir1.user_dbl_click(2);
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK\\SRC");
    EXPECT_EQ(f.Dir1.list_index(), -1);
    // With C:\WORK\SRC open, -1 is that directory, -2 is C:\WORK and -3 is C:\.
    f.Dir1.user_dbl_click(-3);  // two levels up: the root
    EXPECT_EQ(f.Dir1.path(), "C:\\");
    EXPECT_EQ(events, (std::vector<std::string>{"click 2", "change C:\\WORK\\SRC", "change C:\\"}));
    // An index out of range is brought to the nearest end instead of being refused. The root has
    // two entries, so 50 becomes 1, and -7 becomes -1, which means no highlight.
    f.Dir1.set_list_index(50);
    EXPECT_EQ(f.Dir1.list_index(), 1);
    f.Dir1.set_list_index(-7);
    EXPECT_EQ(f.Dir1.list_index(), -1);
}

TEST_F(DosListsTest, OpeningADirectoryRemovedMeanwhileOnlyRereadsTheList)
{
    SampleForm f;
    f.load();
    std::filesystem::remove_all(drives.path("C/WORK/SRC"));
    // Index 2 still names SRC here, because the list was read before the directory went away. The
    // failed open keeps C:\WORK and drops the stale entry.
    f.Dir1.user_dbl_click(2);
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK");
    EXPECT_EQ(entries(f.Dir1), (std::vector<std::string>{"C:\\WORK\\bin", "C:\\WORK\\Long Folder Name"}));
}

struct PatternCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> names;
};

class FileListPatterns : public DosListsTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(FileListPatterns, ListsTheMatchingNormalFilesInNameOrder)
{
    const PatternCase& c = GetParam();
    SampleForm f;
    f.load();
    ASSERT_TRUE(f.File1.set_pattern(c.pattern));
    EXPECT_EQ(entries(f.File1), c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileListPatterns,
    ::testing::Values(
        // .secret.txt is hidden, DANGLE.TXT a dangling link (system), SRC a directory.
        PatternCase{"everything",
                    "*.*",
                    {"A.TXT", "b.txt", "MAIN.C", "my notes.v2.txt", "PROG.EXE", "readme", "TOOL.COM"}},
        PatternCase{"one_extension_any_case", "*.txt", {"A.TXT", "b.txt", "my notes.v2.txt"}},
        PatternCase{"several_patterns", "*.exe;*.com", {"PROG.EXE", "TOOL.COM"}},
        PatternCase{"question_mark", "?.TXT", {"A.TXT", "b.txt"}},
        PatternCase{"no_extension", "*.", {"readme"}}, PatternCase{"nothing_matches", "*.DOC", {}},
        // "?" also takes the blank padding of a part, as find-first has it.
        PatternCase{"three_marks_take_any_extension",
                    "*.???",
                    {"A.TXT", "b.txt", "MAIN.C", "my notes.v2.txt", "PROG.EXE", "readme", "TOOL.COM"}},
        PatternCase{"marks_take_a_shorter_name", "?????.C", {"MAIN.C"}},
        PatternCase{"marks_of_full_length_take_any_8_3_name",
                    "????????.???",
                    {"A.TXT", "b.txt", "MAIN.C", "PROG.EXE", "readme", "TOOL.COM"}},
        PatternCase{"marks_take_no_extension", "README.???", {"readme"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DosListsTest, FileListFollowsTheDirectoryListAndTheTextBoxAsTheDialogsWireThem)
{
    SampleForm f;
    std::vector<std::string> events;
    f.Dir1.on_change = [&] { (void)f.File1.set_path(f.Dir1.path()); };
    f.Text1.on_change = [&] { (void)f.File1.set_pattern(f.Text1.text()); };
    f.File1.on_path_change = [&] { events.push_back("path " + f.File1.path()); };
    f.File1.on_pattern_change = [&] { events.push_back("pattern " + f.File1.pattern()); };
    // The text equals the one from the table, so Text1.on_change does not run, and the file list
    // keeps the pattern set by the form's constructor although the box shows "*.*".
    f.on_load = [&] { f.Text1.set_text("*.*"); };
    f.load();
    EXPECT_EQ(events, (std::vector<std::string>{}))
        << "neither the load nor the table's own text is a change";
    EXPECT_EQ(f.File1.pattern(), "*.exe;*.com");
    // Selects the first "*", so typing "M" replaces it and gives "M.*", which would match just a
    // file whose whole name is M. The caret then stands after the M, and the next "*" gives
    // "M*.*".
    f.Text1.set_sel_start(0);
    f.Text1.set_sel_length(1);
    f.Text1.user_type("M");
    EXPECT_EQ(f.File1.pattern(), "M.*");
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{}));
    f.Text1.user_type("*");
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{"MAIN.C", "my notes.v2.txt"}));
    ASSERT_TRUE(f.Dir1.set_path(".."));
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{}));
    f.Text1.set_text("*.SYS");
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{"CONFIG.SYS"}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"pattern M.*", "pattern M*.*", "path C:\\", "pattern *.SYS"}));
}

TEST_F(DosListsTest, FileListRefusesADirectoryItCannotReadAndKeepsItsEntries)
{
    SampleForm f;
    f.load();
    int path_changes = 0;
    f.File1.on_path_change = [&] { ++path_changes; };
    EXPECT_EQ(f.File1.set_path("E:\\").error(), platform::kDiskNotReady);
    EXPECT_FALSE(f.File1.set_path("C:\\NOWHERE"));
    EXPECT_EQ(f.File1.path(), "C:\\WORK");
    // The two entries are PROG.EXE and TOOL.COM from the load, so a refused path does not empty
    // the list.
    EXPECT_EQ(f.File1.list_count(), 2);
    EXPECT_EQ(path_changes, 0);
}

TEST_F(DosListsTest, FileListRefreshSeesNewFilesAndClearsTheHighlight)
{
    SampleForm f;
    f.load();
    f.File1.user_click(1);
    EXPECT_EQ(f.File1.file_name(), "TOOL.COM");
    drives.write("C/WORK/NEW.EXE", "x");
    // NEW.EXE sorts to the front and moves TOOL.COM from index 1 to 2. A highlight kept at 1 would
    // now name PROG.EXE, a file the user did not choose.
    ASSERT_TRUE(f.File1.refresh_entries());
    EXPECT_EQ(entries(f.File1), (std::vector<std::string>{"NEW.EXE", "PROG.EXE", "TOOL.COM"}));
    EXPECT_EQ(f.File1.list_index(), -1);
    EXPECT_EQ(f.File1.file_name(), "");
}

// A list of programs also shows the regular files with an execute bit that its pattern
// does not match, all of them in name order (letters without case, then the bytes); hidden
// files stay out, and a file matched by the pattern is listed once.
TEST_F(DosListsTest, FileListOfProgramsTakesInExecutablesInNameOrder)
{
    // Build and build are two files just where the file system under the temporary drives tells
    // upper and lower case apart.
    for (const char* file :
         {"C/WORK/zz-run", "C/WORK/Build", "C/WORK/build", "C/WORK/.hidden-run", "C/WORK/run.sh"})
        drives.write(file, "x");
    // TOOL.COM gets no execute bit and is listed for its extension alone, while PROG.EXE qualifies
    // both ways and so tests that it appears once.
    for (const char* file : {"C/WORK/zz-run", "C/WORK/Build", "C/WORK/build", "C/WORK/.hidden-run",
                             "C/WORK/run.sh", "C/WORK/PROG.EXE"})
        ASSERT_EQ(::chmod(drives.path(file).c_str(), 0755), 0) << file;
    SampleForm f;
    f.load();
    // The setting rereads the directory by itself, as the entries are checked without a refresh.
    f.File1.set_lists_executables(true);
    EXPECT_EQ(entries(f.File1),
              (std::vector<std::string>{"Build", "build", "PROG.EXE", "run.sh", "TOOL.COM", "zz-run"}));
    // With the new pattern TOOL.COM drops out, having neither a matching name nor an execute bit,
    // while PROG.EXE stays because of its bit.
    ASSERT_TRUE(f.File1.set_pattern("*.txt"));
    EXPECT_EQ(entries(f.File1),
              (std::vector<std::string>{"A.TXT", "b.txt", "Build", "build", "my notes.v2.txt", "PROG.EXE",
                                        "run.sh", "zz-run"}));
}

TEST_F(DosListsTest, DriveListChoosesByTheFirstLetterOnly)
{
    SampleForm f;
    f.load();
    int changes = 0;
    f.Drive1.on_change = [&] { ++changes; };
    ASSERT_TRUE(f.Drive1.set_drive("d:\\anything"));
    EXPECT_EQ(f.Drive1.drive(), "d: [USB]");
    EXPECT_EQ(f.Drive1.list_index(), 1);
    ASSERT_TRUE(f.Drive1.set_drive("D"));
    EXPECT_EQ(changes, 1) << "the drive already shown changes nothing";
    EXPECT_EQ(f.Drive1.set_drive("Q:").error(), platform::kDeviceUnavailable);
    EXPECT_EQ(f.Drive1.set_drive("").error(), platform::kInvalidCall);
    EXPECT_EQ(f.Drive1.drive(), "d: [USB]");
    // Moves the selection without running on_change. The final count of 2 therefore comes from the
    // first change to D: and the user's choice of E:.
    ASSERT_TRUE(f.Drive1.set_drive_silently("C:\\WORK"));
    EXPECT_EQ(f.Drive1.drive(), "c:");
    // E: can be chosen although its medium is missing. The failure appears when a directory list
    // tries to read it.
    f.Drive1.user_select(2);
    EXPECT_EQ(f.Drive1.drive(), "e:");
    EXPECT_EQ(changes, 2);
}

TEST_F(DosListsTest, AFailingDriveChangeBeepsAndRevertsWithoutRunningAgain)
{
    platform::fakes::RecordingServices services;
    SampleForm f;
    f.load();
    int drive_changes = 0, dir_changes = 0;
    // The dialogs' handler. A refused set_path() leaves Dir1 on its last good directory, so the
    // first letter of Dir1.path() is the drive to go back to. Reverting with set_drive() would run
    // this handler a second time and make drive_changes 2.
    f.Drive1.on_change = [&] {
        ++drive_changes;
        if (!f.Dir1.set_path(f.Drive1.drive())) {
            beep();
            (void)f.Drive1.set_drive_silently(f.Dir1.path());
        }
    };
    f.Dir1.on_change = [&] { ++dir_changes; };
    f.Drive1.user_select(2);  // E: has no medium
    EXPECT_EQ(f.Drive1.drive(), "c:");
    EXPECT_EQ(f.Dir1.path(), "C:\\WORK");
    EXPECT_EQ(drive_changes, 1);
    EXPECT_EQ(dir_changes, 0);
    EXPECT_EQ(services.events(), (std::vector<std::string>{"beep"}));

    f.Drive1.user_select(1);  // D: shows its current directory
    // The handler passed "d: [USB]", label included, and the directory list resolved it to the
    // current directory of D:. The event count stays at the one beep from E:.
    EXPECT_EQ(f.Dir1.path(), "D:\\PHOTO");
    EXPECT_EQ(dir_changes, 1);
    EXPECT_EQ(services.events().size(), 1u);
}

}  // namespace
}  // namespace zuv::ui::test
