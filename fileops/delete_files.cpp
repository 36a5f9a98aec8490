// The delete question and the deletion loop.
#include "fileops/delete_files.h"

#include <algorithm>

#include "fileops/copy_files.h"
#include "fileops/delete_step.h"
#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "fileops/fileops_state.h"
#include "fileops/row_removal.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "platform/desktop_trash.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// Whether the listed directory is the "TRASH" directory itself: its files are the copies
// kept there, which a copy into the trash would only meet as themselves.
bool listing_the_trash(const Trash& trash)
{
    auto& fs = platform::dos();
    std::string dir = trash.dir;
    // A root such as "C:\" has 3 characters and keeps its backslash; a longer path loses the one
    // take_trash gave it.
    if (dir.size() > 3 && dir.back() == '\\')
        dir.pop_back();
    return fs.same_file(fs.current_directory(), dir);
}

// Deletes the file of the current row, through the trash (a file of the trash directory
// directly). False: it stays (reported).
bool delete_row(const Trash& trash, int row)
{
    const std::string n = row_path(row);
    auto& fs = platform::dos();
    // The copy comes before the deletion, so a file whose copy failed stays where it is. CopyRowTo
    // has then already reported the failure and reset the pointer.
    if (trash.kind == Trash::Kind::Directory && !listing_the_trash(trash) && !CopyRowTo(row, trash.dir))
        return false;
    platform::Status deleted = trash.kind == Trash::Kind::Desktop
                                   ? platform::Status::of(platform::put_in_desktop_trash(fs, n))
                                   : fs.delete_file(n);
    if (deleted)
        return true;
    show_busy(false);
    report_failure(deleted.error() == platform::kFileNotFound ? fileops_text::kDeleteNotFound
                                                              : fileops_text::kDeleteFailed);
    return false;
}

}  // namespace

// Reading DelFlag also clears it, so it holds for one deletion and a second call would give
// another answer. Callers take the result once and pass it on.
Trash take_trash()
{
    auto& state = fileops_state();
    const bool plain = state.DelFlag;
    state.DelFlag = false;
    if (plain)
        return {};
    std::string dir = platform::environment_variable("TRASH");
    if (dir.empty())
        return {Trash::Kind::Desktop, ""};
    dir = platform::with_trailing_backslash(platform::dos().accept_user_path(dir));
    return {Trash::Kind::Directory, dir};
}

void delete_rows(const Trash& trash, bool single, std::vector<bool> selected)
{
    auto& s = listing();
    show_busy(true);
    if (single) {
        const int row = current_row();
        // No show_busy(false) is needed here: the failure paths below delete_row have done it
        // before their message.
        if (!delete_row(trash, row))
            return;
        take_row_out(row);
    } else {
        // Fits the flags to the rows, so that every index below is in range; rows without a flag
        // count as not selected.
        selected.resize(std::size_t(std::max(s.NumRows(), 0)), false);
        for (int i = 0; i < s.NumRows();) {
            if (!selected[std::size_t(i)]) {
                ++i;
                continue;
            }
            if (!delete_row(trash, i))
                return;
            take_row_out(i);
            // The flags must shift together with the rows, and `i` stays, because the next row now
            // has this index. With rows 1 and 2 of four selected, removing row 1 leaves the flags
            // 0, 1, 0, and the former row 2 is handled next as row 1.
            selected.erase(selected.begin() + i);
        }
    }
    show_busy(false);
}

void DeleteFiles()
{
    // Taken before the question, so answering No uses up DelFlag too.
    const Trash trash = take_trash();
    const auto& s = listing();
    const bool single = s.NumMarked() == 0;
    std::string question = fileops_text::kDeleteMarked;
    if (single) {
        if (s.is_directory(current_row())) {
            play_clip_or_beep(Clip::oyoshi);
            return;
        }
        question = row_real_name(current_row()) + fileops_text::kDeleteOne;
    }
    play_clip(Clip::yorosi);
    if (ui::msg_box(question, ui::kMbYesNo) != ui::kIdYes)
        return;
    // A copy of the marks by row index, which delete_rows can shorten as rows go; for a single
    // deletion it is not looked at.
    std::vector<bool> selected;
    for (int r = 0; r < s.NumRows(); ++r)
        selected.push_back(s.is_marked(r));
    delete_rows(trash, single, std::move(selected));
}

}  // namespace zuv
