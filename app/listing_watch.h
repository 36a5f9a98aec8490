// The listing follows its directory on disk. Form1's Timer1 asks the directory watch
// (platform/directory_watch.h) every kWatchInterval milliseconds whether the directory on
// screen changed; a change is followed (FollowDirectoryChange) at the first tick at which
// no comment is unsaved and no dialog, message box or modal form is open, so the listing
// never drops an edit and never asks a question of its own.
#pragma once

namespace zuv {

class Form1;

inline constexpr int kWatchInterval = 300;  // milliseconds

// Starts Timer1 on the watch; the start-up sequence calls it.
void start_listing_watch(Form1& f);

void Timer1_Timer();

// The tick's work at once: follows a change seen so far when things are settled. The end of
// the search window calls it, so that files it deleted or copied show when it closes.
void follow_listed_directory();

}  // namespace zuv
