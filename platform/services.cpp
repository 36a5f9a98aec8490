// The services in use, and the defaults that stand in before the program installs its own:
// no sound device (a beep is BEL on standard error), the POSIX starter, the system clock,
// a 1024 x 768 screen and xdg-open as help viewer. A member installed as nullptr takes its
// default.
#include "platform/services.h"

#include <cstdio>

#include "platform/dos_fs.h"
#include "platform/host_services.h"
#include "platform/program_start.h"

namespace zuv::platform {
namespace {

class NoSoundDevice : public SoundDevice {
public:
    int wave_output_devices() override { return 0; }
    // Without a device nothing can play, the default sound included.
    void play_async(std::string_view) override {}
    void beep() override
    {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
};

class XdgOpenHelpViewer : public HelpViewer {
public:
    void show_contents(std::string_view dos_path) override
    {
        Result<std::string> host = dos().host_path(dos_path);
        std::string target = host ? *host : std::string(dos_path);
        Result<LaunchPlan> plan = plan_command_line("xdg-open " + quote_argument(target), dos());
        if (plan)
            (void)spawn_detached(*plan);
    }
};

class DefaultScreen : public Screen {
public:
    int width_twips() override { return 1024 * 15; }
    int height_twips() override { return 768 * 15; }
};

Services default_services()
{
    static NoSoundDevice sound;
    static PosixStarter starter;
    static XdgOpenHelpViewer help;
    static SystemClock clock;
    static DefaultScreen screen;
    return Services{&sound, &starter, &help, &clock, &screen};
}

}  // namespace

Services& services()
{
    static Services installed = default_services();
    return installed;
}

void install_services(const Services& s)
{
    Services defaults = default_services();
    services() = Services{
        s.sound ? s.sound : defaults.sound,    s.starter ? s.starter : defaults.starter,
        s.help ? s.help : defaults.help,       s.clock ? s.clock : defaults.clock,
        s.screen ? s.screen : defaults.screen,
    };
}

}  // namespace zuv::platform
