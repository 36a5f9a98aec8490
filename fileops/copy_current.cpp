// The copies of the current file without a dialog: CopyToTypedDir (the C key: the target
// typed into an input box) and CopyRowTo (a row's file into a given directory: the trash). No question,
// no comment line, no count; every failure but an open file is "有効なファイル名ではありま
// せん". A target that is the file itself leaves it alone and says so.
#include "fileops/copy_files.h"

#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "fileops/row_removal.h"
#include "fileops/target_path.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "ui/dialogs.h"

namespace zuv {

namespace {

// Copies the file of the row into the normalised directory t; reports a failure, with
// the pointer back to normal.
bool copy_row_into(const std::string& t, int row)
{
    const std::string n = row_path(row);
    auto& fs = platform::dos();
    const std::string name = target_name_in(t, row);
    if (fs.same_file(n, target_entry(t, name))) {
        show_busy(false);
        report_failure(fileops_text::kOntoItself);
        return false;
    }
    if (platform::Status copied = fs.copy_file_as(n, t, name); !copied) {
        show_busy(false);
        report_failure(name_refused_or(copied.error(), t, row_real_name(row),
                                       copied.error() == platform::kFileAlreadyOpen
                                           ? fileops_text::kFileOpen
                                           : fileops_text::kNotAValidName));
        return false;
    }
    return true;
}

}  // namespace

void CopyToTypedDir()
{
    cancel_row_drag();
    std::string answer = ui::input_box(row_real_name(current_row()) + fileops_text::kCopyWhereTo);
    if (answer.empty())
        return;
    const std::string t = platform::normalise_target(std::move(answer));
    show_busy(true);
    (void)copy_row_into(t, current_row());
    show_busy(false);
}

bool CopyRowTo(int row, const std::string& dir)
{
    cancel_row_drag();
    return copy_row_into(platform::normalise_target(dir), row);
}

}  // namespace zuv
