// The wildcard dialog: its file list follows the pattern box and the directory list, a
// drive that cannot be read is refused with a beep, "決定" lists the chosen directory and
// "ｷｬﾝｾﾙ" changes nothing.
#include <algorithm>

#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Each test drives the wildcard dialog through its controls and then looks at the dialog, the
// listing state, the settings and the current DOS directory. SetUp starts the main window on C:\w
// with subdirectories switched on, and the dialog takes its first values from that state. Deciding
// or cancelling unloads the dialog, so a later dialog() call works on a fresh one.
class Form4Test : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        map_drives({{'C', platform::kDriveFixed, ""}, {'D', platform::kDriveRemovable, "CARD"}});
        write_file(drive_root('C') / "w" / "a.txt", "");
        write_file(drive_root('C') / "w" / "b.doc", "");
        write_file(drive_root('C') / "w" / "sub" / "c.txt", "");
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
        start_main(drive_root('C') / "w");
    }
    Form4& dialog() { return *form4; }
};

TEST_F(Form4Test, LoadsWithTheListingsStateAndTiesItsLists)
{
    EXPECT_EQ(dialog().Check1.value(), 1);
    EXPECT_EQ(dialog().Text1.text(), "*.*");
    // The two entries are a.txt and b.doc. The directory "sub" does not count as a file.
    EXPECT_EQ(dialog().FilList.list_count(), 2);

    // The pattern is in capitals and the file name is not, so this also shows that matching
    // ignores letter case.
    dialog().Text1.set_text("*.TXT");
    ASSERT_EQ(dialog().FilList.list_count(), 1);
    EXPECT_EQ(dialog().FilList.list(0), "a.txt");

    ASSERT_TRUE(dialog().dirList.set_path("C:\\w\\sub"));
    EXPECT_EQ(dialog().FilList.path(), dialog().dirList.path());
    ASSERT_EQ(dialog().FilList.list_count(), 1);
    EXPECT_EQ(dialog().FilList.list(0), "c.txt");
}

TEST_F(Form4Test, ADriveThatCannotBeReadIsRefusedWithABeep)
{
    fs::remove_all(drive_root('D'));  // the medium is gone
    // Clearing here ties the beep to the drive change below.
    m_services.log().clear();
    const std::string before = dialog().dirList.path();
    (void)dialog().DrvList.set_drive("d:");
    EXPECT_NE(std::find(events().begin(), events().end(), "beep"), events().end());
    EXPECT_EQ(dialog().DrvList.drive_letter(), 'C');
    EXPECT_EQ(dialog().dirList.path(), before);
}

TEST_F(Form4Test, DecideListsTheHighlightedDirectoryWithThePatternAndSwitch)
{
    dialog().Check1.set_value(0);
    dialog().Text1.set_text("*.TXT");
    dialog().dirList.set_list_index(0);  // "sub", highlighted but not opened
    dialog().Command1.user_click();
    EXPECT_FALSE(form4.loaded());
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_EQ(listing().FilePattern(), "*.TXT");
    EXPECT_EQ(platform::dos().current_directory(), "C:\\w\\sub");
    EXPECT_EQ(main().Label11.caption(), "C:\\w\\sub\\*.TXT");
    // With the switch off there is no parent row either, so c.txt is the only row. Its cell shows
    // the name in capitals, padded to eight characters, then a blank and the extension.
    EXPECT_EQ(listing().NumRows(), 1);
    EXPECT_EQ(cell(0, 1), "C        TXT");
}

TEST_F(Form4Test, AHighlightedParentOrRootCountsOnDecide)
{
    // Negative indexes count upwards from the opened directory: from C:\w\sub, -2 is C:\w and -3
    // is C:\. Each round opens the path again because the decision before it unloaded the dialog.
    for (const auto& [index, directory] : {std::pair{-2, "C:\\w"}, std::pair{-3, "C:\\"}}) {
        ASSERT_TRUE(dialog().dirList.set_path("C:\\w\\sub"));
        dialog().dirList.user_click(index);
        EXPECT_EQ(dialog().dirList.list_index(), index);
        dialog().Command1.user_click();
        EXPECT_EQ(platform::dos().current_directory(), directory) << index;
    }
}

// The listing on screen is left only after the save question; a save that fails keeps
// the dialog, the directory and the edited comment.
TEST_F(Form4Test, DecideAsksTheSaveQuestionFirst)
{
    // A directory under the comment file's name makes the save fail.
    fs::create_directories(drive_root('C') / "w" / "zuvi.dat");  // cannot be replaced
    grid().set_row(2);
    grid().set_col(2);
    listing().set_comment(grid().row(), "edited");
    ASSERT_TRUE(dialog().dirList.set_path("C:\\w\\sub"));
    // The first answer agrees to save, the second closes the message about the failure.
    m_ui.answer_message(ui::kIdYes);
    m_ui.answer_message(ui::kIdOk);
    dialog().Command1.user_click();
    EXPECT_TRUE(form4.loaded());
    EXPECT_EQ(platform::dos().current_directory(), "C:\\w");
    EXPECT_EQ(cell(2, 2), "edited");
    EXPECT_EQ(comment_tables().CommentsChanged, 1);

    // The change mark is still set, so the question comes again. Answering no leaves the directory
    // without saving.
    m_ui.answer_message(ui::kIdNo);
    dialog().Command1.user_click();
    EXPECT_FALSE(form4.loaded());
    EXPECT_EQ(platform::dos().current_directory(), "C:\\w\\sub");
}

TEST_F(Form4Test, CancelChangesNothing)
{
    // Switch, pattern and directory are all moved away from the current state, so any value
    // applied by mistake would show below.
    dialog().Check1.set_value(0);
    dialog().Text1.set_text("*.DOC");
    ASSERT_TRUE(dialog().dirList.set_path("C:\\w\\sub"));
    dialog().Command2.user_click();
    EXPECT_FALSE(form4.loaded());
    EXPECT_EQ(settings().ListAttr, 16);
    EXPECT_EQ(listing().FilePattern(), "*.*");
    EXPECT_EQ(platform::dos().current_directory(), "C:\\w");
    EXPECT_TRUE(grid().visible());
}

}  // namespace
}  // namespace zuv::testing
