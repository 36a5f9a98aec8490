// Voice clips: which clip belongs to which event, and playing them.
//
// A clip is the file AppDir + name, played asynchronously while SoundOn is true; a new
// clip replaces one still playing. Where an event asks for it, a beep stands in for the
// clip when the sound is off.
#pragma once

#include <string>

namespace zuv {

// The hour (0..23) from the first two characters of the time of day "hh:mm:ss".
int hour_of_day();

const char* greeting_clip(int hour);           // konn / oha1 / konban
const char* closing_clip(int hour);            // mone before 03:00, else otuka
// The wait clip for a listing of n entries: "" for 30 or less.
const char* listing_wait_clip(int entries);

// Plays the clip when the sound is on; nothing otherwise.
void play_clip(const std::string& name);
// Plays the clip when the sound is on; beeps otherwise.
void play_clip_or_beep(const std::string& name);

// Start-up: no wave output device switches the sound off; then the greeting by the hour.
void voice_at_startup();
// The listing's wait clip (not on the first listing); clears FirstTime in every case.
void voice_before_listing(int entries);

}  // namespace zuv
