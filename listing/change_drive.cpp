// ChangeDrive and EnterDirectory: save question, the wildcard dialog's lists, the file
// system's current drive and directory, and the listing.
#include "listing/change_drive.h"

#include <set>

#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// The save question when comments were changed; false when they could not be written.
bool comments_saved_or_dropped() { return comment_tables().CommentsChanged <= 0 || AskSaveComments(); }

void report_change_error(int code)
{
    show_busy(false);
    play_clip_or_beep(Clip::hendes);
    ui::msg_box(change_error_text(code), ui::kMbOk, "ZUV");
}

// Whether `dir` resolves to a directory that can be read: the test the place must pass
// before the file system goes there.
platform::Status readable_directory(const std::string& dir)
{
    auto& fs = platform::dos();
    auto full = fs.full_path(dir);
    if (!full)
        return platform::Status::failure(full.error());
    if (auto names = fs.subdirectory_names(*full); !names)
        return platform::Status::failure(names.error());
    return {};
}

// A readable directory on a drive of the drive map.
platform::Status reachable_place(const std::string& target)
{
    if (platform::Status readable = readable_directory(target); !readable)
        return readable;
    const char letter = target.empty() ? 0 : platform::ascii_upper(target.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z')
        return platform::Status::failure(platform::kInvalidCall);
    for (const platform::Drive& d : platform::dos().drive_map().drives())
        if (platform::ascii_upper(std::string(1, d.letter))[0] == letter)
            return {};
    return platform::Status::failure(platform::kDeviceUnavailable);
}

void make_current(int row, int col)
{
    auto& grid = form1->Grid1;
    grid.set_row(row);
    grid.set_col(col);
    grid.select(row, col, row, col);
}

// Where the current cell is: the file of its row and its column.
struct Place {
    std::string name;
    int col = 1;
};

Place current_place()
{
    const auto& grid = form1->Grid1;
    const int row = grid.row();
    if (!listing().has_row(row))
        return {};
    return {listing().FileName(row), grid.col()};
}

// Back on the file of `place` when the listing still has it.
void return_to(const Place& place)
{
    if (place.name.empty())
        return;
    if (const int row = listing().row_of(place.name); row >= 0)
        make_current(row, place.col);
}

}  // namespace

std::string change_error_text(int code)
{
    switch (code) {
    case platform::kDeviceUnavailable: return "ドライブの準備ができていません";
    case platform::kDiskNotReady: return "ディスクの準備ができていません";
    case platform::kInvalidCall: return "入力されたドライブ名は無効です";
    default: return platform::system_error_text(code);
    }
}

PlaceChange ChangeDrive(const std::string& target)
{
    if (!comments_saved_or_dropped())
        return PlaceChange::NotSaved;
    auto& fs = platform::dos();
    platform::Status moved;
    if (target != "!") {
        listing().set_file_pattern("*.*");
        moved = reachable_place(target);
        if (moved)
            moved = fs.change_drive(target);
        if (moved && target.size() > 2)
            moved = fs.change_directory(target);
    }
    show_busy(false);
    if (!moved) {
        report_change_error(moved.error());
        return PlaceChange::Unreachable;
    }
    ListDirectory(listing().FilePattern());
    return PlaceChange::Listed;
}

bool EnterDirectory(const std::string& dir)
{
    if (!comments_saved_or_dropped())
        return false;
    auto& fs = platform::dos();
    const std::string before = fs.current_directory();
    platform::Status moved = readable_directory(dir);
    if (moved)
        moved = fs.change_directory(dir);
    if (!moved) {
        if (fs.current_directory() != before)
            (void)fs.change_directory(before);
        report_change_error(moved.error());
        return false;
    }
    ListDirectory(listing().FilePattern());
    return true;
}

void ListAgain()
{
    const Place place = current_place();
    const std::string before = platform::dos().current_directory();
    ChangeDrive("!");
    if (platform::dos().current_directory() == before)
        return_to(place);
}

void LeaveDirectory()
{
    const std::string left = platform::last_dos_component(platform::dos().current_directory());
    if (EnterDirectory(".."))
        return_to({left, 1});
}

void FollowDirectoryChange()
{
    const Place place = current_place();
    auto& grid = form1->Grid1;
    auto& s = listing();
    std::set<std::string> marked;
    for (int r : s.marked_rows())
        marked.insert(s.FileName(r));
    const int top = grid.top_row();

    // The listing's clip is for a listing the user asked for; it is left out as on the
    // first listing of the run.
    program().FirstTime = true;
    ListDirectory(s.FilePattern());

    for (int r = 0; r < s.NumRows(); ++r)
        if (marked.contains(s.FileName(r)))
            s.set_mark(r, true);
    make_current(0, 1);
    grid.set_top_row(top);
    return_to(place);
}

}  // namespace zuv
