// UnpackFiles: the destination picker, one unpack per archive, their outcome, the new
// listing.
#include "archive/unpack_files.h"

#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "archive/unpack_calls.h"
#include "launch/current_row.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

std::vector<std::string> unpack_archive_names()
{
    if (listing().NumMarked() == 0)
        return {current_row_file_name()};
    return marked_names();
}

void UnpackFiles(TargetDirAsker ask_target_dir) { unpack_files_with(ask_target_dir, load_lha_library); }

void unpack_files_with(TargetDirAsker ask_target_dir, LhaLoader load)
{
    play_clip("nyuryo_f.wav");
    const std::string prompt = listing().NumMarked() > 0 ? "マークの付いたファイルを\r\n解凍します"
                                                       : current_row_file_name() + " を解凍します";
    std::string destination = ask_target_dir(platform::dos().current_directory(), prompt, "解凍先");
    if (destination.empty())
        return;
    destination = platform::with_trailing_backslash(destination);
    show_busy(true);
    std::vector<UnpackCall> calls = unpack_calls(unpack_archive_names(), destination);
    // liblha.so is needed (and its modes set) only when an archive goes to it.
    const platform::LhaLibrary* library = nullptr;
    if (any_lha_call(calls)) {
        std::string error;
        library = load(error);
        if (!library) {
            show_busy(false);
            report_archive_failure(error);
            return;
        }
        (void)library->set_cursor_mode(1);
        (void)library->set_background_mode(0);
    }
    run_unpack_calls(library, calls, "ファイルを解凍しています");
    show_busy(false);
    std::string reports;
    for (const UnpackCall& call : calls)
        if (call.lha.result != 0)
            reports += (reports.empty() ? "" : "\r\n") + call.lha.report;
    if (reports.empty()) {
        play_clip("owari_f.wav");
        ui::msg_box("ファイルを解凍しました");
    } else {
        report_archive_failure(reports);
    }
    refresh_listing();
}

}  // namespace zuv
