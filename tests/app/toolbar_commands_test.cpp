// The toolbar's handlers: slots with their remembered directories, the current-drive
// toggle, slots going to their own drive, the parent icon, the path display, drops.
#include <algorithm>

#include "commands_fixture.h"
#include "fileops/target_dir_dialog.h"
#include "launch/wildcard_dialog.h"
#include "listing/change_drive.h"
#include "listing/list_directory.h"
#include "platform/dos_fs.h"
#include "toolbar/drive_slots.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

class ToolbarCommandsTest : public CommandsTest {
protected:
    // Slots: 0 C:, 1 D:, 2 E:, 3 F:, 4 G:, 5 H:, 6 Z: (the program directory).
    void SetUp() override
    {
        CommandsTest::SetUp();
        map_drives({{'C', platform::kDriveFixed, ""},
                    {'D', platform::kDriveFixed, ""},
                    {'E', platform::kDriveFixed, ""},
                    {'F', platform::kDriveFixed, ""},
                    {'G', platform::kDriveFixed, ""},
                    {'H', platform::kDriveRemovable, "USB"}});
        fs::create_directories(drive_root('D') / "DATA");
        fs::create_directories(drive_root('F') / "FILES");
    }
    std::string here() { return platform::dos().current_directory(); }
};

TEST_F(ToolbarCommandsTest, SlotsRememberTheDirectoryLastListedOnTheirDrive)
{
    start_in_work();
    main().slot_icon(1, 'A').fire_click();
    EXPECT_EQ(here(), "D:\\");
    EXPECT_EQ(drive_slots().DriveOfSlot[0], "C:\\WORK");
    main().slot_icon(0, 'A').fire_click();
    EXPECT_EQ(here(), "C:\\WORK");
    ChangeDrive("D:\\DATA");
    main().slot_icon(0, 'A').fire_click();
    // Removable H: shows its variant-B icon, which goes to the slot too.
    main().slot_icon(5, 'B').fire_click();
    EXPECT_EQ(here(), "H:\\");
    main().slot_icon(1, 'B').fire_click();
    EXPECT_EQ(here(), "D:\\DATA");
}

TEST_F(ToolbarCommandsTest, TheCurrentDrivesMarkTogglesSubdirectories)
{
    start_in_work();
    ASSERT_TRUE(main().slot_icon(0, 'C').visible());
    ASSERT_EQ(listing().NumRows(), 5);
    main().slot_icon(0, 'C').fire_click();
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_EQ(here(), "C:\\WORK");
    EXPECT_EQ(listing().NumRows(), 3);
    main().slot_icon(0, 'C').fire_click();
    EXPECT_EQ(settings().ListAttr, 16);
    EXPECT_EQ(listing().NumRows(), 5);
    // An unmarked slot leaves the switch alone.
    main().slot_icon(1, 'A').fire_click();
    EXPECT_EQ(settings().ListAttr, 16);
}

// A double-click on Image4 .. Image9 and a click on Label6 or Label9 go to the drive the
// slot shows, at its current directory.
TEST_F(ToolbarCommandsTest, SlotsGoToTheirOwnDrive)
{
    start_in_work();
    ASSERT_TRUE(platform::dos().change_directory("F:\\FILES"));
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* directory;
    };
    const Case cases[] = {
        {"Image4 double-click", [this] { main().image(4).fire_dbl_click(); }, "F:\\FILES"},
        {"Image5 click", [this] { main().image(5).fire_click(); }, "G:\\"},
        {"Label6 click", [this] { main().slot_label(5).fire_click(); }, "H:\\"},
        {"Label6 double-click", [this] { main().slot_label(5).fire_dbl_click(); }, "H:\\"},
    };
    for (const Case& c : cases) {
        main().slot_icon(0, 'A').fire_click();
        c.act();
        EXPECT_EQ(here(), c.directory) << c.name;
    }
    // A click on Image4 shows the slot's mark at once, before the listing marks it.
    main().slot_icon(0, 'A').fire_click();
    main().image(4).fire_click();
    EXPECT_TRUE(main().slot_icon(3, 'C').visible());
    EXPECT_FALSE(main().slot_icon(0, 'C').visible());
}

TEST_F(ToolbarCommandsTest, ASlotThatCannotBeReachedOpensTheWildcardDialog)
{
    start_in_work();
    const std::string before = here();
    fs::remove_all(drive_root('E'));  // mapped, its medium missing
    auto& places = drive_slots().DriveOfSlot;
    ASSERT_GT(places.size(), 2u);
    places[2] = "E:";
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdOk);
    m_ui.on_modal("Form4", [](ui::Form& f) {
        auto& d = static_cast<Form4&>(f);
        // It opens on the place the listing shows.
        EXPECT_EQ(d.dirList.path(), platform::dos().current_directory());
        d.Command2.user_click();
    });
    main().slot_icon(2, 'A').fire_click();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].prompt, "ディスクの準備ができていません");
    EXPECT_EQ(m_ui.log().back(), "modal Form4");
    EXPECT_EQ(here(), before);
}

TEST_F(ToolbarCommandsTest, ParentIconAndPathDisplay)
{
    fs::create_directories(work() / "SUB" / "DEEP");
    start_in_work();
    ASSERT_TRUE(platform::dos().change_directory("C:\\WORK\\SUB\\DEEP"));
    ListDirectory("*.*");
    main().Image31.fire_click();
    EXPECT_EQ(here(), "C:\\WORK\\SUB");
    main().Image31.fire_dbl_click();
    EXPECT_EQ(here(), "C:\\");
    m_services.log().clear();
    main().Image31.fire_click();
    EXPECT_EQ(here(), "C:\\");
    EXPECT_EQ(beeps(), 1);  // the refusal at a root, voice off

    m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
    main().Label11.fire_click();
    m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
    main().Label11.fire_dbl_click();
    EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal Form4"), 2);
}

// Copy and delete are not built yet: drops refuse, and never change the listing.
TEST_F(ToolbarCommandsTest, DropsOnIconsAndTheTrash)
{
    start_in_work();
    go(2, 1);
    // A drop on a drive icon opens the copy's target dialog on that drive; a drop on the
    // trash asks the delete question.
    const struct {
        ui::Control* target;
        char drive;  // 0: the trash
    } cases[] = {
        {&main().slot_icon(1, 'A'), drive_slots().DriveOfSlot[1].front()},
        {&main().slot_icon(0, 'C'), drive_slots().DriveOfSlot[0].front()},
        {&main().Trash, 0},
    };
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        char shown = 0;
        if (c.drive)
            m_ui.on_modal("Form3", [&](ui::Form& f) {
                shown = static_cast<Form3&>(f).Drive1.drive_letter();
                f.request_close();
            });
        else
            m_ui.answer_message(ui::kIdNo);
        c.target->fire_drag_drop(grid(), 0, 0);
        EXPECT_EQ(beeps(), 0) << c.target->name();
        EXPECT_EQ(shown, char(std::toupper(c.drive))) << c.target->name();
        EXPECT_EQ(m_ui.log().front().rfind(c.drive ? "modal Form3" : "msgbox 4", 0), 0u) << c.target->name();
        EXPECT_EQ(here(), "C:\\WORK") << c.target->name();
    }
}

TEST_F(ToolbarCommandsTest, TheEleventhSlotShowsItsIconAndLetterLikeTheOthers)
{
    std::vector<DriveSpec> drives;
    for (char letter = 'C'; letter <= 'N'; ++letter)
        drives.push_back({letter, platform::kDriveFixed, ""});
    map_drives(drives);  // and Z: for the program directory: 13 drives
    start_main(drive_root('C'));
    EXPECT_TRUE(main().slot_icon(10, 'A').visible());
    EXPECT_EQ(main().slot_label(10).caption(), "m");
    EXPECT_EQ(main().slot_label(10).font(), main().slot_label(9).font());
    EXPECT_EQ(main().slot_label(10).width(), main().slot_label(9).width());
    main().slot_icon(10, 'A').fire_click();
    EXPECT_EQ(here(), "M:\\");
    EXPECT_TRUE(main().slot_icon(10, 'C').visible());
    // A drop on the letter of slot 9 copies there: the target dialog opens on its drive.
    char shown = 0;
    m_ui.on_modal("Form3", [&](ui::Form& f) {
        shown = static_cast<Form3&>(f).Drive1.drive_letter();
        f.request_close();
    });
    main().slot_label(9).fire_drag_drop(grid(), 0, 0);
    EXPECT_EQ(shown, 'L');
}

}  // namespace
}  // namespace zuv::testing
