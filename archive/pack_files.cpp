// PackFiles: the archive-name prompt, one call of the library, its outcome, the new listing.
#include "archive/pack_files.h"

#include <vector>

#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "forms/form1.h"
#include "listing/listing_state.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

std::string pack_command_line(const std::string& archive)
{
    std::string command = "a " + platform::quote_argument(archive) + " ";
    if (listing().NumMarked == 0)
        return command + platform::quote_argument(current_row_name());
    for (const std::string& name : walk_marked_names())
        command += " " + platform::quote_argument(name);
    return command;
}

void PackFiles() { pack_files_with(load_lha_library); }

void pack_files_with(LhaLoader load)
{
    play_clip("nyuryo_f.wav");
    const std::string archive = ui::input_box("圧縮ファイル名を入力してください");
    if (archive.empty())
        return;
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
    std::vector<LhaCall> calls{LhaCall(pack_command_line(archive))};
    run_lha_calls(*library, calls, "ファイルを圧縮しています");
    main.set_mouse_pointer(ui::kPointerDefault);
    if (calls.front().result == 0)
        ui::msg_box("ファイルを圧縮しました");
    else
        report_archive_failure(calls.front().report);
    refresh_listing();
}

}  // namespace zuv
