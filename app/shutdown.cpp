// The closing, exit and quick-exit sequences.
#include "app/shutdown.h"

#include "core/program_identity.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "settings/settings_state.h"
#include "voice/voice.h"

namespace zuv {

namespace {

std::function<void()>& program_end()
{
    static std::function<void()> end;
    return end;
}

void restore_start_directory()
{
    auto& fs = platform::dos();
    const std::string& start = program().StartDir;
    if (start.empty())
        return;
    (void)fs.change_drive(std::string(1, platform::dos_drive_letter(start)));
    (void)fs.change_directory(start);
}

void end_now()
{
    if (program_end())
        program_end()();
}

}  // namespace

void set_program_end(std::function<void()> end) { program_end() = std::move(end); }

void run_closing()
{
    auto& s = settings();
    if (s.SoundOn)
        play_clip(closing_clip(hour_of_day()));
    s.SoundOn = false;
    restore_start_directory();
    end_now();
}

void run_exit()
{
    auto& s = settings();
    if (s.SoundOn)
        play_clip("otuka_f.wav");
    s.SoundOn = false;
    restore_start_directory();
    end_now();
}

void run_quick_exit()
{
    restore_start_directory();
    end_now();
}

}  // namespace zuv
