// Recording fakes of every service in services.h, for tests. All of them append to one
// ordered event log, so a test can check the order of beeps, clips, program starts, help
// calls and (appended by the scripted UI) pointer changes and message boxes:
//   "beep"
//   "play C:\ZUV\konn_f.Wav"
//   "start NOTEPAD.EXE C:\DOC\README.TXT"       ("start (style 2) ..." for a style other than 1)
//   "help C:\ZUV\zuv.hlp"
// The clock, the screen size, the number of wave devices and the result of a start are
// settable; the sound device counts how often it was asked for its devices. RecordingServices installs the fakes for its lifetime and restores the services
// that were in use before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zuv::platform::fakes {

class EventLog {
public:
    void append(std::string event) { m_events.push_back(std::move(event)); }
    const std::vector<std::string>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    std::vector<std::string> m_events;
};

class RecordingSound : public SoundDevice {
public:
    explicit RecordingSound(EventLog& log) : m_log(log) {}
    void set_wave_output_devices(int count) { m_devices = count; }
    int wave_output_devices() override
    {
        ++m_device_queries;
        return m_devices;
    }
    int device_queries() const { return m_device_queries; }
    void play_async(std::string_view dos_path) override;
    void beep() override;

private:
    EventLog& m_log;
    int m_devices = 1;
    int m_device_queries = 0;
};

class RecordingStarter : public ProgramStarter {
public:
    explicit RecordingStarter(EventLog& log) : m_log(log) {}
    // What later starts return (success until set); the start is recorded either way.
    void set_result(Status result) { m_result = result; }
    Status start(std::string_view command_line, int window_style) override;

private:
    EventLog& m_log;
    Status m_result;
};

class RecordingHelpViewer : public HelpViewer {
public:
    explicit RecordingHelpViewer(EventLog& log) : m_log(log) {}
    void show_contents(std::string_view dos_path) override;

private:
    EventLog& m_log;
};

class FixedClock : public Clock {
public:
    void set_time(std::string hh_mm_ss) { m_time = std::move(hh_mm_ss); }
    std::string time_of_day() override { return m_time; }

private:
    std::string m_time = "12:00:00";
};

class FixedScreen : public Screen {
public:
    // The available area is the whole screen until it is set.
    void set_size_twips(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    void set_available_area(ScreenArea area) { m_area = area; }
    int width_twips() override { return m_width; }
    int height_twips() override { return m_height; }
    ScreenArea available_area() override { return m_area ? *m_area : ScreenArea{0, 0, m_width, m_height}; }

private:
    int m_width = 1024 * 15;
    int m_height = 768 * 15;
    std::optional<ScreenArea> m_area;
};

// Installs all fakes on construction and puts back the previous services on destruction.
// Defaults: one wave device, starts succeed, 12:00:00, a 1024 x 768 pixel screen.
class RecordingServices {
public:
    RecordingServices();
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    EventLog& log() { return m_log; }
    const std::vector<std::string>& events() const { return m_log.events(); }
    RecordingSound& sound() { return m_sound; }
    RecordingStarter& starter() { return m_starter; }
    RecordingHelpViewer& help() { return m_help; }
    FixedClock& clock() { return m_clock; }
    FixedScreen& screen() { return m_screen; }

private:
    EventLog m_log;
    RecordingSound m_sound{m_log};
    RecordingStarter m_starter{m_log};
    RecordingHelpViewer m_help{m_log};
    FixedClock m_clock;
    FixedScreen m_screen;
    Services m_previous;
    RecordingServices* m_outer;
};

// The log of the innermost RecordingServices alive; nullptr when there is none. The scripted
// UI appends its events here.
EventLog* current_event_log();

}  // namespace zuv::platform::fakes
