// The watch of the listed directory and the tick that follows its changes.
#include "app/listing_watch.h"

#include <memory>
#include <string>

#include "comments/comment_tables.h"
#include "forms/form1.h"
#include "listing/change_drive.h"
#include "platform/directory_watch.h"
#include "platform/dos_fs.h"
#include "ui/handler_guard.h"

namespace zuv {

namespace {

struct WatchState {
    std::unique_ptr<platform::DirectoryWatch> watch;
    bool opened = false;   // the system was asked for a watch
    std::string watched;   // host folder of the directory on screen
    bool pending = false;  // a change not yet followed
};

WatchState& state()
{
    static WatchState instance;
    return instance;
}

bool settled() { return !ui::in_nested_event_loop() && comment_tables().CommentsChanged <= 0; }

}  // namespace

void start_listing_watch(Form1& f)
{
    f.Timer1.set_interval(kWatchInterval);
    f.Timer1.set_enabled(true);
}

void Timer1_Timer() { follow_listed_directory(); }

void follow_listed_directory()
{
    auto& s = state();
    if (!s.opened) {
        s.watch = platform::open_directory_watch();
        s.opened = true;
    }
    if (!s.watch)
        return;
    auto& fs = platform::dos();
    const platform::Result<std::string> folder = fs.host_path(fs.current_directory());
    if (!folder)
        return;
    if (*folder != s.watched) {
        // Another directory is on screen, listed just now.
        s.watched = *folder;
        s.pending = false;
        (void)s.watch->watch(s.watched);
        return;
    }
    if (s.watch->changed())
        s.pending = true;
    if (!s.pending || !settled())
        return;
    s.pending = false;
    FollowDirectoryChange();
}

}  // namespace zuv
