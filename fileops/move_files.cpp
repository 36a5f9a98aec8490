// MoveToTypedDir moves through the file system's move (a rename within one file system,
// else a copy checked for its length before the source is deleted) and takes the row out;
// no question, no message, no comment. MoveByMenu copies with CopyFiles and then asks to
// delete the files that were copied, through the trash like the trash icon; files the copy
// skipped or never reached stay where they are.
#include "fileops/move_files.h"

#include <algorithm>

#include "fileops/copy_step.h"
#include "fileops/delete_step.h"
#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "fileops/fileops_state.h"
#include "fileops/row_removal.h"
#include "fileops/target_path.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

std::string move_error_text(int code)
{
    switch (code) {
    case platform::kFileAlreadyOpen: return fileops_text::kFileOpen;
    case platform::kFileNotFound: return fileops_text::kMoveNotFound;
    default: return fileops_text::kMoveFailed;
    }
}

}  // namespace

void MoveToTypedDir()
{
    const int r = current_row();
    const std::string n = row_path(r);
    std::string answer = ui::input_box(row_real_name(r) + fileops_text::kMoveWhereTo);
    if (answer.empty())
        return;
    const std::string t = platform::normalise_target(std::move(answer));
    const std::string target = target_entry(t, target_name_in(t, r));
    auto& fs = platform::dos();
    if (fs.same_file(n, target)) {
        report_failure(fileops_text::kOntoItself);
        return;
    }
    if (platform::Status moved = fs.move_file(n, target, true); !moved) {
        show_busy(false);
        report_failure(name_refused_or(moved.error(), t, row_real_name(r), move_error_text(moved.error())));
        return;
    }
    take_row_out(r);
}

void MoveByMenu()
{
    cancel_row_drag();
    const CopyOutcome copy = copy_files_with_outcome(platform::dos().current_directory());
    // The grid is drawn again between the two steps.
    redraw_rows();
    if (fileops_state().TargetDir.empty() || copy.copied_rows.empty())
        return;

    const auto& s = listing();
    const bool single = s.NumMarked() == 0;
    std::vector<bool> selected(std::size_t(std::max(s.NumRows(), 0)), false);
    for (int r : copy.copied_rows)
        selected[std::size_t(r)] = true;
    std::string question = fileops_text::kDeleteMarked;
    if (single) {
        question = row_real_name(current_row()) + fileops_text::kDeleteOne;
    } else if (copy.copied_rows.size() == 1) {
        question = row_real_name(copy.copied_rows.front()) + fileops_text::kDeleteOne;
    } else if (int(copy.copied_rows.size()) < s.NumMarked()) {
        question = fileops_text::kDeleteCopied;
    }
    const Trash trash = take_trash();
    play_clip(Clip::yorosi);
    if (ui::msg_box(question, ui::kMbYesNo) != ui::kIdYes)
        return;
    delete_rows(trash, single, std::move(selected));
}

}  // namespace zuv
