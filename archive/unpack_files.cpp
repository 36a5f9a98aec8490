// UnpackFiles: the destination picker, one call of the library per archive, their outcome,
// the new listing.
#include "archive/unpack_files.h"

#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "forms/form1.h"
#include "listing/listing_state.h"
#include "platform/dos_fs.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

std::vector<std::string> unpack_command_lines(const std::string& destination)
{
    const std::string tail = " " + platform::quote_argument(destination);
    std::vector<std::string> commands;
    if (listing().NumMarked == 0) {
        commands.push_back("x " + platform::quote_argument(current_row_name()) + tail);
        return commands;
    }
    for (const std::string& name : walk_marked_names())
        commands.push_back("x " + platform::quote_argument(name) + tail);
    return commands;
}

void UnpackFiles(TargetDirAsker ask_target_dir) { unpack_files_with(ask_target_dir, load_lha_library); }

void unpack_files_with(TargetDirAsker ask_target_dir, LhaLoader load)
{
    play_clip("nyuryo_f.wav");
    const std::string prompt = listing().NumMarked > 0 ? "マークの付いたファイルを\r\n解凍します"
                                                       : current_row_name() + " を解凍します";
    std::string destination = ask_target_dir(platform::dos().current_directory(), prompt, "解凍先");
    if (destination.empty())
        return;
    if (destination.back() != '\\')
        destination += '\\';
    Form1& main = *form1;
    main.set_mouse_pointer(ui::kPointerHourglass);
    std::string error;
    const platform::LhaLibrary* library = load(error);
    if (!library) {
        main.set_mouse_pointer(ui::kPointerDefault);
        report_archive_failure(error);
        return;
    }
    (void)library->set_cursor_mode(1);
    (void)library->set_background_mode(0);
    std::vector<LhaCall> calls;
    for (std::string& command : unpack_command_lines(destination))
        calls.emplace_back(std::move(command));
    run_lha_calls(*library, calls, "ファイルを解凍しています");
    main.set_mouse_pointer(ui::kPointerDefault);
    std::string reports;
    for (const LhaCall& call : calls)
        if (call.result != 0)
            reports += (reports.empty() ? "" : "\r\n") + call.report;
    if (reports.empty()) {
        play_clip("owari_f.wav");
        ui::msg_box("ファイルを解凍しました");
    } else {
        report_archive_failure(reports);
    }
    refresh_listing();
}

}  // namespace zuv
