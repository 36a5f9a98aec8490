// ChangeDrive and EnterDirectory: save question, the wildcard dialog's lists, the file
// system's current drive and directory, and the listing.
#include "listing/change_drive.h"

#include <set>

#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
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
bool comments_saved_or_dropped()
{
    return comment_tables().CommentsChanged <= 0 || AskSaveComments();
}

void report_change_error(int code)
{
    form1->set_mouse_pointer(ui::kPointerDefault);
    play_clip_or_beep("hendes_f.wav");
    ui::msg_box(change_error_text(code), ui::kMbOk, "ZUV");
}

// The wildcard dialog's directory list shows the current directory, which the listing
// reads its subdirectories and files from.
void follow_current_directory()
{
    const std::string current = platform::dos().current_directory();
    if (form4->dirList.path() != current)
        (void)form4->dirList.set_path(current);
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

void ChangeDrive(const std::string& target)
{
    if (!comments_saved_or_dropped())
        return;
    auto& fs = platform::dos();
    platform::Status moved;
    if (target != "!") {
        listing().set_file_pattern("*.*");
        form4->Text1.set_text("*.*");
        moved = form4->dirList.set_path(target);
        if (moved)
            moved = form4->DrvList.set_drive(target);
        if (moved)
            moved = fs.change_drive(target);
        if (moved && target.size() > 2)
            moved = fs.change_directory(target);
        if (moved)
            follow_current_directory();
    }
    form1->set_mouse_pointer(ui::kPointerDefault);
    if (!moved) {
        // The dialog opens on the place the listing shows.
        (void)form4->DrvList.set_drive_silently(fs.current_directory());
        follow_current_directory();
        report_change_error(moved.error());
        play_clip("nyuryo_f.wav");
        form4->show_modal();
        return;
    }
    ListDirectory(listing().FilePattern());
}

bool EnterDirectory(const std::string& dir)
{
    if (!comments_saved_or_dropped())
        return false;
    auto& fs = platform::dos();
    const std::string before = fs.current_directory();
    platform::Status moved = form4->dirList.set_path(dir);
    if (moved)
        moved = fs.change_directory(dir);
    if (!moved) {
        // The lists go back to the directory on screen.
        if (fs.current_directory() != before)
            (void)fs.change_directory(before);
        follow_current_directory();
        report_change_error(moved.error());
        return false;
    }
    follow_current_directory();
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
