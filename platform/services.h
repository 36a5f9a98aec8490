// The services of the desktop that tests cannot observe for real: sound, program start,
// the help viewer, the clock and the screen. The program installs the real ones (Qt and
// POSIX); tests install the recording fakes of platform/testing/recording_services.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace zuv::platform {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual int wave_output_devices() = 0;  // waveOutGetNumDevs
    // sndPlaySound with the asynchronous flag: returns at once; a new clip replaces one
    // still playing; a file that cannot be found plays the default sound instead.
    virtual void play_async(std::string_view dos_path) = 0;
    virtual void beep() = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Shell with window style 1: starts the command line detached in the host folder of the
    // current DOS directory and returns at once; fails when the program cannot be found.
    virtual Status start(std::string_view command_line, int window_style) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // WinHelp with HELP_CONTENTS: opens the help file at its start; a missing file is
    // reported by the viewer itself.
    virtual void show_contents(std::string_view dos_path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string time_of_day() = 0;  // "hh:mm:ss", 24-hour clock
};

// A rectangle of the screen, twips.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width_twips() = 0;
    virtual int height_twips() = 0;
    // The part of the screen that windows may take (without the desktop's panels); the
    // whole screen unless the desktop says otherwise.
    virtual ScreenArea available_area() { return {0, 0, width_twips(), height_twips()}; }
};

struct Services {
    SoundDevice* sound = nullptr;
    ProgramStarter* starter = nullptr;
    HelpViewer* help = nullptr;
    Clock* clock = nullptr;
    Screen* screen = nullptr;
};

// The services in use. Before anything is installed: no sound device (a beep writes BEL to
// standard error), the POSIX program starter, the system clock, a 1024 x 768 screen, and a
// help viewer that starts xdg-open.
Services& services();
// Installs the services; a member left nullptr takes its default.
void install_services(const Services& s);

// The environment (Environ$): empty when not set.
std::string environment_variable(std::string_view name);

}  // namespace zuv::platform
