// The main window at start-up and on the way out: layouts, toolbar, drive slots, greeting
// and farewell, and the start directory made current again.
#include "app/shutdown.h"
#include "support/app_fixture.h"
#include "toolbar/toolbar.h"
#include "ui/dialogs.h"

#include <algorithm>
#include <stdexcept>

namespace zuv::testing {
namespace {

// Counts the ends of the program instead of quitting.
class MainWindowTest : public AppTest {
protected:
    // The base fixture is set up first. The callback then installed holds this fixture's pointer,
    // so it must not outlive the test.
    void SetUp() override
    {
        AppTest::SetUp();
        set_program_end([this] { ++m_program_ends; });
    }
    // The callback is taken away before the base tears down, so nothing can call into a fixture
    // that is going.
    void TearDown() override
    {
        set_program_end(nullptr);
        AppTest::TearDown();
    }

    // Tests that end the program several times compare this with its value before the step, as it
    // is not reset between passes.
    int m_program_ends = 0;
};

TEST_F(MainWindowTest, NormalLayoutFromExactly13290Twips)
{
    // The normal layout's window (13720 wide) is wider than this screen: it is fitted to
    // the screen's width, its proportions kept, the comment column giving up the 430 twips.
    start_main(drive_root('C'), 13290);
    // 13290 is the lowest width that gets the normal layout; 13289 gets the compact one.
    EXPECT_EQ(main().width(), 13290);
    // The division is in whole numbers: 9985 * 13290 / 13720 gives 9672, and the grid below it
    // gets 9672 - 1100 = 8572.
    EXPECT_EQ(main().height(), 9985 * 13290 / 13720);
    EXPECT_EQ(grid().width(), 13620 - 430);
    EXPECT_EQ(grid().height(), 9985 * 13290 / 13720 - 1100);
    EXPECT_EQ(grid().font().size, 12);
    // The columns add up to 12760, which is 430 less than the grid's 13190. The wide and the
    // compact layouts leave the same 430.
    const int widths[] = {180, 1800, 8400 - 430, 1000, 1810};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid().col_width(c), widths[c]) << c;
    EXPECT_EQ(grid().col_alignment(3), ui::Alignment::Right);
    EXPECT_EQ(grid().col_alignment(4), ui::Alignment::Right);
    EXPECT_EQ(grid().col_alignment(2), ui::Alignment::Left);
    // The fitted window is as wide as the screen, so centring leaves nothing on the left.
    EXPECT_EQ(main().left(), 0);
    EXPECT_EQ(main().caption().rfind("ZUV", 0), 0u);
}

TEST_F(MainWindowTest, OnAWideScreenTheNormalLayoutKeepsItsSizes)
{
    start_main(drive_root('C'), 20000);
    EXPECT_EQ(main().width(), 13720);
    EXPECT_EQ(main().height(), 9985);
    EXPECT_EQ(grid().width(), 13620);
    // The layout's own grid height is kept here. It is not the window's height less 1100, which
    // would be 8885.
    EXPECT_EQ(grid().height(), 9045);
    const int widths[] = {180, 1800, 8400, 1000, 1810};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid().col_width(c), widths[c]) << c;
    // The window is centred: (20000 - 13720) / 2 = 3140.
    EXPECT_EQ(main().left(), (20000 - 13720) / 2);
}

TEST_F(MainWindowTest, CompactLayoutOnANarrowScreenOrWithACommandLine)
{
    // Either condition is enough: one twip under the limit with no command line, or a wide screen
    // with one.
    for (const auto& [width, command_line] :
         {std::pair{13289, std::string()}, std::pair{20000, std::string("x")}}) {
        start_main(drive_root('C'), width, command_line);
        EXPECT_EQ(main().width(), 9690) << width;
        EXPECT_EQ(main().height(), 6000);
        EXPECT_EQ(grid().width(), 9550);
        EXPECT_EQ(grid().height(), 4800);
        EXPECT_EQ(grid().font().size, 9.75);
        // The date column holds the whole date and time; the comment column gives the room.
        const int widths[] = {160, 1600, 5000, 800, 1560};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid().col_width(c), widths[c]) << c;
        // Both windows are destroyed so that the next pass starts with new ones and not with the
        // sizes of this one.
        form1.destroy();
        form4.destroy();
    }
}

TEST_F(MainWindowTest, ResizeRule)
{
    start_main(drive_root('C'));
    // The grid's height is the window's less 1100: 8000 gives 6900.
    main().set_size(13720, 8000);
    EXPECT_EQ(grid().height(), 6900);
    // At 1100 the rule would leave a height of 0, so the grid keeps the 6900 it had.
    main().set_size(13720, 1100);
    EXPECT_EQ(grid().height(), 6900);
    // The height follows again once there is room, 9000 - 1100 = 7900, whatever the width.
    main().set_size(20000, 9000);
    EXPECT_EQ(grid().height(), 7900);
}

TEST_F(MainWindowTest, ToolbarWithThreeDrives)
{
    // Slots count from 0 in drive order, so C: is 0, D: is 1, N: is 2 and the fixture's Z: is 3.
    map_drives({{'C', platform::kDriveFixed, ""},
                {'D', platform::kDriveRemovable, "USB"},
                {'N', platform::kDriveRemote, "nas"}});
    // The fixture adds Z: for the program directory: four drives in all.
    start_main(drive_root('D'));
    EXPECT_EQ(form4->DrvList.list(1), "d: [USB]");
    // The trash stands right after the last used slot, each slot taking 720 twips from 600 on: 600
    // + 720 * 4 = 3480. The path label is one slot further, at 4200.
    EXPECT_EQ(main().Trash.left(), 600 + 720 * 4);
    EXPECT_EQ(main().Label11.left(), 600 + 720 * 5);
    EXPECT_TRUE(main().slot_icon(3, 'A').visible());
    // Slots past the four drives stay hidden, the next one as well as one far beyond.
    EXPECT_FALSE(main().slot_icon(4, 'A').visible());
    EXPECT_FALSE(main().slot_label(4).visible());
    EXPECT_FALSE(main().slot_icon(10, 'A').visible());
    EXPECT_EQ(main().slot_label(1).caption(), "d");
    // A drive not yet visited is held as a lower-case letter and colon; the current one, checked
    // below, holds its full directory.
    EXPECT_EQ(drive_slots().DriveOfSlot[2], "n:");
    // Removable D: shows variant B; remote N: shows B with the remote picture.
    EXPECT_TRUE(main().slot_icon(1, 'B').visible());
    EXPECT_EQ(main().slot_icon(1, 'C').picture(), main().image(4).drag_icon());
    EXPECT_TRUE(main().slot_icon(2, 'B').visible());
    EXPECT_EQ(main().slot_icon(2, 'B').picture(), main().image(5).drag_icon());
    EXPECT_EQ(main().slot_icon(2, 'C').picture(), main().image(6).drag_icon());
    EXPECT_FALSE(main().slot_icon(0, 'B').visible());
    // The current drive D: is marked and remembers its directory.
    EXPECT_TRUE(main().slot_icon(1, 'C').visible());
    EXPECT_FALSE(main().slot_icon(0, 'C').visible());
    EXPECT_EQ(main().slot_label(1).fore_color(), (ui::Color{255, 0, 0}));
    EXPECT_EQ(main().slot_label(0).fore_color(), (ui::Color{0, 0, 0}));
    EXPECT_EQ(drive_slots().DriveOfSlot[1], "D:\\");
    EXPECT_EQ(drive_slots().DriveOfSlot[0], "c:");
}

TEST_F(MainWindowTest, ThreeDrivesPutTrashAt2760AndPathAt3480)
{
    // With the fixture's Z: this makes three drives, so the trash is at 600 + 720 * 3 and the path
    // at 600 + 720 * 4.
    map_drives({{'C', platform::kDriveFixed, ""}, {'D', platform::kDriveFixed, ""}});
    start_main(drive_root('C'));
    EXPECT_EQ(form4->DrvList.list_count(), 3);
    EXPECT_EQ(main().Trash.left(), 2760);
    EXPECT_EQ(main().Label11.left(), 3480);
}

TEST_F(MainWindowTest, SettingsSayTrueButNoWaveDevice)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSound = True\r\n");
    m_services.sound().set_wave_output_devices(0);
    start_main(drive_root('C'));
    // The missing device overrides the file: the setting itself is turned off, so start-up plays
    // no greeting either.
    EXPECT_FALSE(settings().SoundOn);
    for (const auto& e : events())
        EXPECT_NE(e.rfind("play ", 0), 0u) << e;
}

// The wave devices are asked for only with the sound on: the query starts the system's
// audio service, and with the sound off its answer changes nothing.
TEST_F(MainWindowTest, WaveDevicesAreAskedForOnlyWithTheSoundOn)
{
    const struct {
        const char* sound;
        int devices;
        int queries;
        bool sound_on;
    } cases[] = {
        {"False", 1, 0, false},
        {"False", 0, 0, false},
        {"True", 1, 1, true},
        {"True", 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Sound = ") + c.sound + ", devices " + std::to_string(c.devices));
        // The file and the device count must be set before start_main, because start-up is where
        // both are looked at.
        write_file(app_dir() / "zuv.ini", std::string("[ZUV.INI]\r\nSound = ") + c.sound + "\r\n");
        m_services.sound().set_wave_output_devices(c.devices);
        // The query counter runs on through the passes, so each case checks only the difference.
        const int before = m_services.sound().device_queries();
        start_main(drive_root('C'));
        EXPECT_EQ(m_services.sound().device_queries() - before, c.queries);
        EXPECT_EQ(settings().SoundOn, c.sound_on);
        form1.destroy();
    }
}

TEST_F(MainWindowTest, FailingHandlerIsReportedWithTheErrorClipAndTheWindowGoesOn)
{
    // With the sound on the error is announced by the clip, with it off by a beep; the box is the
    // same in both.
    for (const bool sound : {true, false}) {
        write_file(app_dir() / "zuv.ini",
                   std::string("[ZUV.INI]\r\nSound = ") + (sound ? "True" : "False") + "\r\n");
        start_main(drive_root('C'));
        // Start-up may have logged its own sounds, so the logs are emptied before the failure is
        // provoked.
        m_services.log().clear();
        m_ui.clear_log();
        // Stands in for a handler with a fault in it. The prompt below must name the form, the
        // control and the event, then give the exception's own text.
        main().Grid1.on_key_press = [](int&) { throw std::out_of_range("basic_string::substr"); };
        m_ui.answer_message(ui::kIdOk);
        main().Grid1.user_key_press(13);
        ASSERT_EQ(m_ui.boxes().size(), 1u) << sound;
        EXPECT_EQ(m_ui.boxes()[0].style, ui::kMbExclamation);
        EXPECT_EQ(m_ui.boxes()[0].title, "ZUV");
        EXPECT_EQ(m_ui.boxes()[0].prompt,
                  "エラーが発生しました！\nForm1.Grid1_KeyPress: basic_string::substr");
        // The clip (or the beep) comes before the box.
        const std::string wanted = sound ? "hendes_f.wav" : "beep";
        // Matched by its ending, so whatever the event holds ahead of the clip's name doesn't
        // matter.
        const auto clip = std::find_if(events().begin(), events().end(), [&](const std::string& e) {
            return e.size() >= wanted.size() &&
                   e.compare(e.size() - wanted.size(), wanted.size(), wanted) == 0;
        });
        const auto box = std::find_if(events().begin(), events().end(),
                                      [](const std::string& e) { return e.rfind("msgbox ", 0) == 0; });
        // A missing clip gives end(), which is never less than the box's place, so this fails then
        // too. A missing box would let it pass, hence the next check.
        EXPECT_LT(clip, box) << sound;
        EXPECT_NE(box, events().end()) << sound;
        EXPECT_EQ(m_program_ends, 0);
        EXPECT_TRUE(main().loaded());
        form1.destroy();
        form4.destroy();
    }
}

TEST_F(MainWindowTest, FarewellByTheHourAndTheStartDirectoryRestored)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSound = True\r\n");
    fs::create_directories(drive_root('C') / "start");
    fs::create_directories(drive_root('C') / "elsewhere");
    // Closing the window before 03:00 plays one clip and from 03:00 on the other; leaving by the
    // menu plays the second even at 02:59.
    const struct {
        const char* time;
        bool by_menu;
        const char* clip;
    } cases[] = {
        {"02:59:00", false, "mone_f.Wav"},
        {"03:00:00", false, "otuka_f.wav"},
        {"02:59:00", true, "otuka_f.wav"},
    };
    for (const auto& c : cases) {
        start_main(drive_root('C') / "start");
        // The current directory is moved away first, otherwise its return to the start directory
        // would prove nothing.
        ASSERT_TRUE(platform::dos().change_directory("C:\\ELSEWHERE"));
        // The clock is set after start-up, so the time bears on the farewell and not on the
        // greeting, which the cleared log leaves out.
        m_services.clock().set_time(c.time);
        m_services.log().clear();
        const int ends = m_program_ends;
        if (c.by_menu)
            main().mnFExit.user_choose();
        else
            main().request_close();
        EXPECT_TRUE(played(c.clip)) << c.time << " " << c.by_menu;
        EXPECT_FALSE(settings().SoundOn);
        EXPECT_EQ(m_program_ends, ends + 1);
        // Both the DOS current directory and the process's own must be back at the start.
        EXPECT_EQ(platform::dos().current_directory(), "C:\\start");
        EXPECT_EQ(fs::current_path(), drive_root('C') / "start");
        form1.destroy();
        form4.destroy();
    }
}

TEST_F(MainWindowTest, QuickExitPlaysNothingAndKeepsTheSoundSetting)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSound = True\r\n");
    start_main(drive_root('C'));
    m_services.log().clear();
    // Unlike the ordinary exits, this one logs no event at all and leaves SoundOn as it was, yet
    // still ends the program once.
    run_quick_exit();
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(settings().SoundOn);
    EXPECT_EQ(m_program_ends, 1);
}

}  // namespace
}  // namespace zuv::testing
