// The services in use: the defaults before anything is installed, installing and restoring,
// the recording fakes and their shared event log, the system clock and the environment.
#include "platform/services.h"

#include <ctime>

#include "platform/host_services.h"
#include "platform/program_start_fixture.h"
#include "platform/testing/recording_services.h"

namespace zuv::platform {
namespace {

using fakes::RecordingServices;
using Events = std::vector<std::string>;

// Holds only while nothing is installed, so a test that installs services has to restore them
// before it ends.
TEST(Services, DefaultsStandInBeforeAnythingIsInstalled)
{
    Services& s = services();
    ASSERT_TRUE(s.sound && s.starter && s.help && s.clock && s.screen);
    EXPECT_EQ(s.sound->wave_output_devices(), 0);
    EXPECT_NE(dynamic_cast<PosixStarter*>(s.starter), nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(s.clock), nullptr);
    EXPECT_EQ(s.screen->width_twips(), 15360);
    EXPECT_EQ(s.screen->height_twips(), 11520);

    ::testing::internal::CaptureStderr();
    // The default beep is a BEL character on standard error, hence the capture around it.
    s.sound->beep();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\a");
}

TEST(Services, MembersLeftOutOfAnInstallKeepTheirDefaults)
{
    // A copy, not a reference, so that it still holds the original pointers after the install.
    Services defaults = services();
    fakes::EventLog log;
    fakes::RecordingSound sound(log);
    // Only the first member, sound, is given; the others are left out and have to come back as the
    // defaults.
    install_services(Services{&sound});
    EXPECT_EQ(services().sound, &sound);
    EXPECT_EQ(services().starter, defaults.starter);
    EXPECT_EQ(services().screen, defaults.screen);
    // Installing an empty set brings the default sound back. It also has to happen before the
    // local recorder goes out of scope, or services() would keep a dangling pointer.
    install_services(Services{});
    EXPECT_EQ(services().sound, defaults.sound);
}

// Sound, starter and help write to one shared log, so the order between different services can be
// checked. A start with style 1 is logged without its style, while style 2 is spelled out.
TEST(RecordingServices, OneLogKeepsTheOrderOfEveryCall)
{
    // Constructing this object installs the fakes, and its destructor puts the earlier services
    // back.
    RecordingServices fake;
    Services& s = services();
    s.sound->play_async("C:\\ZUV\\konn_f.Wav");
    s.sound->beep();
    EXPECT_TRUE(s.starter->start("NOTEPAD.EXE C:\\DOC\\README.TXT", 1));
    // A test can add entries of its own, which take their place among the recorded calls.
    fake.log().append("pointer 11");
    s.help->show_contents("C:\\ZUV\\zuv.hlp");
    EXPECT_TRUE(s.starter->start("winfile.exe", 2));
    EXPECT_EQ(fake.events(),
              (Events{"play C:\\ZUV\\konn_f.Wav", "beep", "start NOTEPAD.EXE C:\\DOC\\README.TXT",
                      "pointer 11", "help C:\\ZUV\\zuv.hlp", "start (style 2) winfile.exe"}));
}

TEST(RecordingServices, SettableClockScreenDevicesAndStartResult)
{
    RecordingServices fake;
    Services& s = services();
    // The fake begins with one wave device, where the default service reports none.
    EXPECT_EQ(s.sound->wave_output_devices(), 1);
    fake.sound().set_wave_output_devices(0);
    EXPECT_EQ(s.sound->wave_output_devices(), 0);

    fake.clock().set_time("10:59:00");
    EXPECT_EQ(s.clock->time_of_day(), "10:59:00");

    EXPECT_EQ(s.screen->width_twips(), 15360);
    fake.screen().set_size_twips(13289, 9000);
    EXPECT_EQ(s.screen->width_twips(), 13289);
    EXPECT_EQ(s.screen->height_twips(), 9000);

    fake.starter().set_result(Status::failure(kFileNotFound));
    EXPECT_EQ(s.starter->start("NOSUCH.EXE", 1).error(), kFileNotFound);
    // The failed start is logged like a successful one; the questions about devices, time and
    // screen size leave no entry.
    EXPECT_EQ(fake.events(), Events{"start NOSUCH.EXE"});
}

// Installers work like a stack: each takes over from the one before and hands back to it on
// destruction, so they must be destroyed in reverse order, as nested scopes do.
TEST(RecordingServices, NestedInstallersRestoreWhatWasThereBefore)
{
    Services before = services();
    EXPECT_EQ(fakes::current_event_log(), nullptr);
    {
        RecordingServices outer;
        EXPECT_EQ(fakes::current_event_log(), &outer.log());
        {
            RecordingServices inner;
            EXPECT_EQ(fakes::current_event_log(), &inner.log());
            services().sound->beep();
            EXPECT_EQ(inner.events(), Events{"beep"});
        }
        EXPECT_EQ(fakes::current_event_log(), &outer.log());
        EXPECT_EQ(services().sound, &outer.sound());
        // The beep went to the inner log alone.
        EXPECT_TRUE(outer.events().empty());
    }
    EXPECT_EQ(fakes::current_event_log(), nullptr);
    EXPECT_EQ(services().sound, before.sound);
    EXPECT_EQ(services().starter, before.starter);
    EXPECT_EQ(services().help, before.help);
    EXPECT_EQ(services().clock, before.clock);
    EXPECT_EQ(services().screen, before.screen);
}

static std::string local_time_of_day()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Eight characters and the terminator fit with room to spare.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

TEST(SystemClock, GivesTheLocalTimeOfDay)
{
    // Nine hours off UTC, so a clock that gave UTC would show.
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    SystemClock clock;
    // The time is read on both sides of the call because the second may change in between: if
    // before is 10:59:59 and after is 11:00:00, either is a right answer.
    std::string before = local_time_of_day();
    std::string now = clock.time_of_day();
    std::string after = local_time_of_day();
    EXPECT_TRUE(now == before || now == after) << now << " between " << before << " and " << after;
}

// With both ZUV_T_TRASH and zuv_t_trash set, each name gives its own value; only zuv_t_windir,
// which has no exact match, falls back to the other case. An unset variable, an empty one and an
// empty name all give an empty string.
TEST(Environment, VariablesByNameExactFirstThenIgnoringCase)
{
    ::setenv("ZUV_T_WINDIR", "C:\\WINDOWS", 1);
    ::setenv("ZUV_T_TRASH", "upper", 1);
    ::setenv("zuv_t_trash", "lower", 1);
    ::setenv("ZUV_T_EMPTY", "", 1);
    ::unsetenv("ZUV_T_NONE");
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {
        {"ZUV_T_WINDIR", "C:\\WINDOWS"},
        {"zuv_t_windir", "C:\\WINDOWS"},
        {"ZUV_T_TRASH", "upper"},
        {"zuv_t_trash", "lower"},
        {"ZUV_T_EMPTY", ""},
        {"ZUV_T_NONE", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(environment_variable(c.name), c.value) << c.name;
    // Removed again because the environment is shared by the whole test process.
    for (const char* name : {"ZUV_T_WINDIR", "ZUV_T_TRASH", "zuv_t_trash", "ZUV_T_EMPTY"})
        ::unsetenv(name);
}

class DefaultHelpViewer : public StartFixture {};

// A recorder named xdg-open takes the place of the real one, so the test sees what the default
// help service starts without opening a viewer.
TEST_F(DefaultHelpViewer, OpensTheHelpFileWithXdgOpen)
{
    std::string record = write_recorder("xdg-open");
    let_programs_go();
    // The file's name is in lower case and the request below in upper case, so the record shows
    // that the host spelling is passed on.
    write_file(root() + "/c/ZUV/zuv.hlp", "<html></html>");
    services().help->show_contents("C:\\ZUV\\ZUV.HLP");
    std::string got = wait_for_file(record);
    EXPECT_NE(got.find("argc=1\narg=" + root() + "/c/ZUV/zuv.hlp\n"), std::string::npos) << got;
}

}  // namespace
}  // namespace zuv::platform
