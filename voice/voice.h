// Voice clips: which clip belongs to which event, and playing them.
//
// A clip is the file AppDir + its name, played asynchronously while SoundOn is true; a new
// clip replaces one still playing. Where an event asks for it, a beep stands in for the
// clip when the sound is off.
#pragma once

#include <optional>

namespace zuv {

// The recordings, each named as its file is ("konn" is "konn_f.Wav").
enum class Clip {
    konn,
    oha1,
    konban,  // greetings by the hour
    mone,
    otuka,  // farewells
    tyoto,
    siba,  // waits for a long listing
    hendes,
    hendesu,  // errors
    oyoshi,
    dameyo,  // refusals
    nyuryo,
    yokutt,
    yorosi,  // before a prompt or a question
    owari,   // work done
};

// The clip's file in the program directory, with the letter case it is shipped in.
const char* clip_file_name(Clip clip);

// The hour (0..23) from the first two characters of the time of day "hh:mm:ss".
int hour_of_day();

Clip greeting_clip(int hour);  // konn / oha1 / konban
Clip closing_clip(int hour);   // mone before 03:00, else otuka
// The wait clip for a listing of n entries: none for 30 or less.
std::optional<Clip> listing_wait_clip(int entries);

// Plays the clip when the sound is on; nothing otherwise.
void play_clip(Clip clip);
// Plays the clip when the sound is on; beeps otherwise.
void play_clip_or_beep(Clip clip);

// Start-up: with the sound on, no wave output device switches it off; then the greeting by
// the hour.
void voice_at_startup();
// The listing's wait clip (not on the first listing); clears FirstTime in every case.
void voice_before_listing(int entries);

}  // namespace zuv
