// ChangeDrive over temporary drives: listing again, a drive alone, a drive and directory,
// and the errors that leave the listing on screen and open the wildcard dialog.
#include <unistd.h>

#include "launch/wildcard_dialog.h"
#include "listing/change_drive.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Moves between temporary drives with ChangeDrive and checks that the current directory, the
// listing and the wildcard dialog's controls agree afterwards. SetUp builds two fixed drives and a
// removable one, and writes the settings before a test calls start_main(). Places that can be
// reached become current and reset the file pattern, "!" lists again and keeps it, and a failure
// leaves everything where it was with one message.
class ChangeDriveTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        map_drives({{'C', platform::kDriveFixed, ""},
                    {'D', platform::kDriveFixed, ""},
                    {'E', platform::kDriveRemovable, "CARD"}});
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
        fs::create_directories(drive_root('C') / "WORK" / "SRC");
        write_file(drive_root('C') / "WORK" / "MAIN.C", "int main;");
        fs::create_directories(drive_root('D') / "DATA");
        write_file(drive_root('D') / "DATA" / "D1.TXT", "d");
    }
};

TEST_F(ChangeDriveTest, PlacesThatExist)
{
    struct Case {
        const char* target;
        const char* directory;   // current afterwards
        const char* first_name;  // column 1 of the first row
    };
    // The cases build on each other: "C:" alone leads to C:\WORK because the case before it went
    // there. A root has no parent row, so "D:\" shows [DATA] first.
    const Case cases[] = {
        {"D:", "D:\\DATA", "[親 ﾃﾞｨﾚｸﾄﾘ]"},  // D's current directory, set below
        {"C:\\WORK", "C:\\WORK", "[親 ﾃﾞｨﾚｸﾄﾘ]"},
        {"C:", "C:\\WORK", "[親 ﾃﾞｨﾚｸﾄﾘ]"},
        {"D:\\", "D:\\", "[DATA]"},
        {"C:\\WORK\\SRC", "C:\\WORK\\SRC", "[親 ﾃﾞｨﾚｸﾄﾘ]"},
    };
    start_main(drive_root('C'));
    // Sets D's own directory while C stays the current drive, which is what the first case, "D:"
    // alone, has to find.
    ASSERT_TRUE(platform::dos().change_directory("D:\\DATA"));
    for (const Case& c : cases) {
        // Set again for each case, since a pattern already at "*.*" would hide a missing reset.
        listing().set_file_pattern("*.C");
        ChangeDrive(c.target);
        EXPECT_EQ(platform::dos().current_directory(), c.directory) << c.target;
        EXPECT_EQ(wildcard_dialog_opened().dirList.path(), c.directory) << c.target;
        EXPECT_EQ(wildcard_dialog_opened().DrvList.drive_letter(), c.directory[0]) << c.target;
        EXPECT_EQ(listing().FilePattern(), "*.*") << c.target;
        EXPECT_EQ(wildcard_dialog_opened().Text1.text(), "*.*") << c.target;
        EXPECT_EQ(cell(0, 1), c.first_name) << c.target;
    }
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(ChangeDriveTest, BangListsTheSameDirectoryAgain)
{
    start_main(drive_root('C') / "WORK");
    listing().set_file_pattern("*.C");
    // Written after the first listing, so NEW.C can appear only if the directory is read again. It
    // sorts after MAIN.C, hence the check of the last row below.
    write_file(drive_root('C') / "WORK" / "NEW.C", "");
    ChangeDrive("!");
    EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK");
    EXPECT_EQ(listing().FilePattern(), "*.C");
    EXPECT_EQ(listing().FileName(listing().NumRows() - 1), "NEW.C");
}

TEST_F(ChangeDriveTest, ErrorsKeepTheListingAndAreTold)
{
    // E: is mapped but its medium is missing; Q: is not mapped; LOOP cannot be entered.
    fs::remove_all(drive_root('E'));
    // The link points to itself, so the name exists but following it never reaches a directory.
    ASSERT_EQ(symlink("LOOP", (drive_root('C') / "WORK" / "LOOP").c_str()), 0);
    struct Case {
        const char* target;
        std::string message;
    };
    // A mapped drive without its medium and an unmapped drive give different messages; a directory
    // after the unmapped drive changes nothing. A looping link is told like a directory that does
    // not exist.
    const Case cases[] = {
        {"E:", "ディスクの準備ができていません"},
        {"Q:", "ドライブの準備ができていません"},
        {"Q:\\X", "ドライブの準備ができていません"},
        {"C:\\WORK\\LOOP", platform::system_error_text(platform::kPathNotFound)},
        {"C:\\NOWHERE", platform::system_error_text(platform::kPathNotFound)},
    };
    start_main(drive_root('C') / "WORK");
    for (const Case& c : cases) {
        // Empties the log so that the count of one below covers this case alone.
        m_ui.clear_log();
        // The answer is queued first, because the box opens inside ChangeDrive.
        m_ui.answer_message(ui::kIdOk);
        // The caller opens the wildcard dialog on this answer (see the toolbar's tests).
        EXPECT_EQ(ChangeDrive(c.target), PlaceChange::Unreachable) << c.target;
        ASSERT_EQ(m_ui.boxes().size(), 1u) << c.target;
        EXPECT_EQ(m_ui.boxes()[0].prompt, c.message) << c.target;
        EXPECT_EQ(m_ui.boxes()[0].style, 0) << c.target;
        // Drive, directory and dialog must all still show C:\WORK, so the next case starts from
        // the same place.
        EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK") << c.target;
        EXPECT_EQ(wildcard_dialog_opened().dirList.path(), "C:\\WORK") << c.target;
        EXPECT_EQ(wildcard_dialog_opened().DrvList.drive_letter(), 'C') << c.target;
        // Row 0 is the parent entry, so the first subdirectory of WORK is in row 1.
        EXPECT_EQ(cell(1, 1), "[SRC]") << c.target;
        // A waiting pointer left behind by the failed attempt would show up here.
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault) << c.target;
    }
}

}  // namespace
}  // namespace zuv::testing
