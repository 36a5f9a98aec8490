// Clip choice by hour and by listing size, and the play/beep helpers the other parts call.
#include "voice/voice.h"

#include <cstdlib>

#include "core/program_identity.h"
#include "platform/app_dir.h"
#include "platform/services.h"
#include "settings/settings_state.h"

namespace zuv {

// Picks a clip name from the hour or from a listing's entry count and plays it from the program's
// directory. Playback depends on the shared SoundOn setting, which voice_at_startup can clear,
// silencing later clips and leaving play_clip_or_beep to beep.
int hour_of_day()
{
    const std::string t = platform::services().clock->time_of_day();
    // Base 10 despite the leading zero: "08" gives 8.
    return std::atoi(t.substr(0, 2).c_str());
}

const char* greeting_clip(int h)
{
    if (h > 10 && h < 19)
        return "konn_f.Wav";
    // Hours 4 to 10 land here; 19 to 23 and 0 to 3 fall through to konban.
    if (h > 3 && h < 11)
        return "oha1_f.Wav";
    return "konban_f.Wav";
}

const char* closing_clip(int h) { return h < 3 ? "mone_f.Wav" : "otuka_f.wav"; }

const char* listing_wait_clip(int n)
{
    if (n > 100)
        return "siba_f.wav";
    // 31 to 100 entries; 101 already returned above.
    if (n >= 31)
        return "tyoto_f.wav";
    return "";
}

void play_clip(const std::string& name)
{
    if (settings().SoundOn)
        platform::services().sound->play_async(platform::program_file(program().AppDir, name));
}

void play_clip_or_beep(const std::string& name)
{
    if (settings().SoundOn)
        play_clip(name);
    else
        platform::services().sound->beep();
}

void voice_at_startup()
{
    auto& s = settings();
    // Must precede the greeting, which the cleared flag then skips.
    if (platform::services().sound->wave_output_devices() == 0)
        s.SoundOn = false;
    if (s.SoundOn)
        play_clip(greeting_clip(hour_of_day()));
}

void voice_before_listing(int entries)
{
    auto& first_time = program().FirstTime;
    if (!first_time && settings().SoundOn) {
        const std::string clip = listing_wait_clip(entries);
        if (!clip.empty())
            play_clip(clip);
    }
    // Writes through the reference into program(), so the next listing may play its clip.
    first_time = false;
}

}  // namespace zuv
