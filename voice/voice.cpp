// The clips' file names, clip choice by hour and by listing size, and the play/beep
// helpers the other parts call.
#include "voice/voice.h"

#include <cstdlib>
#include <string>

#include "core/program_identity.h"
#include "platform/app_dir.h"
#include "platform/services.h"
#include "settings/settings_state.h"

namespace zuv {

const char* clip_file_name(Clip clip)
{
    switch (clip) {
    case Clip::konn: return "konn_f.Wav";
    case Clip::oha1: return "oha1_f.Wav";
    case Clip::konban: return "konban_f.Wav";
    case Clip::mone: return "mone_f.Wav";
    case Clip::otuka: return "otuka_f.wav";
    case Clip::tyoto: return "tyoto_f.wav";
    case Clip::siba: return "siba_f.wav";
    case Clip::hendes: return "hendes_f.wav";
    case Clip::hendesu: return "hendesu_f.wav";
    case Clip::oyoshi: return "oyoshi_f.wav";
    case Clip::dameyo: return "dameyo_f.wav";
    case Clip::nyuryo: return "nyuryo_f.wav";
    case Clip::yokutt: return "yokutt_f.wav";
    case Clip::yorosi: return "yorosi_f.wav";
    case Clip::owari: return "owari_f.wav";
    }
    return "";
}

// Picks a clip name from the hour or from a listing's entry count and plays it from the program's
// directory. Playback depends on the shared SoundOn setting, which voice_at_startup can clear,
// silencing later clips and leaving play_clip_or_beep to beep.
int hour_of_day()
{
    const std::string t = platform::services().clock->time_of_day();
    // Base 10 despite the leading zero: "08" gives 8.
    return std::atoi(t.substr(0, 2).c_str());
}

Clip greeting_clip(int h)
{
    if (h > 10 && h < 19)
        return Clip::konn;
    if (h > 3 && h < 11)
        return Clip::oha1;
    return Clip::konban;
}

Clip closing_clip(int h) { return h < 3 ? Clip::mone : Clip::otuka; }

std::optional<Clip> listing_wait_clip(int n)
{
    if (n > 100)
        return Clip::siba;
    if (n >= 31)
        return Clip::tyoto;
    return std::nullopt;
}

void play_clip(Clip clip)
{
    if (settings().SoundOn)
        platform::services().sound->play_async(
            platform::program_file(program().AppDir, clip_file_name(clip)));
}

void play_clip_or_beep(Clip clip)
{
    if (settings().SoundOn)
        play_clip(clip);
    else
        platform::services().sound->beep();
}

void voice_at_startup()
{
    auto& s = settings();
    // The devices are asked for only when the sound is on: finding them out starts the
    // system's audio service, which costs the start-up its time with the sound off too.
    if (s.SoundOn && platform::services().sound->wave_output_devices() == 0)
        s.SoundOn = false;
    if (s.SoundOn)
        play_clip(greeting_clip(hour_of_day()));
}

void voice_before_listing(int entries)
{
    auto& first_time = program().FirstTime;
    if (!first_time && settings().SoundOn) {
        if (const std::optional<Clip> clip = listing_wait_clip(entries))
            play_clip(*clip);
    }
    first_time = false;
}

}  // namespace zuv
