// PackFiles: the archive-name prompt, one call of the library, its outcome, the new listing.
#include "archive/pack_files.h"

#include <vector>

#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "launch/current_row.h"
#include "listing/listing_model.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

// Asks for an archive name, then has the library add the marked files, or the current row's file,
// to it. The command line is built inside the callback handed to run_archive_operation, and the
// result code of that single call decides between the success message and the library's report.
// The listing is renewed in both cases, but not when the operation yields no calls.
std::string pack_command_line(const std::string& archive)
{
    std::string command = "a " + platform::quote_argument(archive) + " ";
    if (listing().NumMarked() == 0)
        return command + platform::quote_argument(current_row_file_name());
    // The prefix already ends in a blank, so two blanks precede the first name: "a A.LZH  X.TXT
    // Y.TXT".
    for (const std::string& name : marked_names())
        command += " " + platform::quote_argument(name);
    return command;
}

void PackFiles() { pack_files_with(load_lha_library); }

void pack_files_with(LhaLoader load)
{
    play_clip(Clip::nyuryo);
    const std::string archive = ui::input_box("圧縮ファイル名を入力してください");
    if (archive.empty())
        return;
    const auto calls = run_archive_operation(
        load, [&archive] { return std::vector<LhaCall>{LhaCall(pack_command_line(archive))}; },
        "ファイルを圧縮しています");
    if (!calls)
        return;
    if (calls->front().result == 0)
        ui::msg_box("ファイルを圧縮しました");
    else
        report_archive_failure(calls->front().report);
    refresh_listing();
}

}  // namespace zuv
