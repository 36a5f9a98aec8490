// The closing, exit and quick-exit sequences.
#include "app/shutdown.h"

#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "settings/settings_state.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// Returned by reference so that set_program_end can assign through it. It is empty until then, and
// end_now does nothing while it is.
std::function<void()>& program_end()
{
    static std::function<void()> end;
    return end;
}

void restore_start_directory()
{
    auto& fs = platform::dos();
    const std::string& start = program().StartDir;
    // run_startup fills StartDir; an end before that has no directory to go back to.
    if (start.empty())
        return;
    (void)fs.change_drive(std::string(1, platform::dos_drive_letter(start)));
    (void)fs.change_directory(start);
}

// The save question of every end; false when the edits could not be written.
bool comments_settled() { return comment_tables().CommentsChanged <= 0 || AskSaveComments(); }

void end_now()
{
    if (program_end())
        program_end()();
}

}  // namespace

// Passing nullptr clears the action. main does so after its event loop, because its callback
// refers to main's local variables.
void set_program_end(std::function<void()> end) { program_end() = std::move(end); }

bool run_closing()
{
    // Settled before anything else, so a false return leaves the sound setting and the current
    // directory as they were.
    if (!comments_settled())
        return false;
    auto& s = settings();
    if (s.SoundOn)
        play_clip(closing_clip(hour_of_day()));
    s.SoundOn = false;
    restore_start_directory();
    end_now();
    return true;
}

bool run_exit()
{
    if (!comments_settled())
        return false;
    auto& s = settings();
    if (s.SoundOn)
        play_clip(Clip::otuka);
    // A later closing or exit in the same run then plays no second clip, unless the setting is
    // turned on again.
    s.SoundOn = false;
    restore_start_directory();
    end_now();
    return true;
}

bool run_quick_exit()
{
    if (!comments_settled())
        return false;
    restore_start_directory();
    end_now();
    return true;
}

}  // namespace zuv
