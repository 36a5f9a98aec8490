// UnpackFiles: the destination picker, one call of the library per archive, their outcome,
// the new listing.
#include "archive/unpack_files.h"

#include "archive/archive_operation.h"
#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "launch/current_row.h"
#include "listing/listing_state.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

// Turns the marked rows, or the current row, into one "x" command per archive, all sharing one
// destination. unpack_files_with asks for that destination first, passes the commands to
// run_archive_operation as LhaCall objects, and gathers the reports of failing calls before
// relisting. UnpackFiles takes the same path with load_lha_library.
std::vector<std::string> unpack_command_lines(const std::string& destination)
{
    const std::string tail = " " + platform::quote_argument(destination);
    std::vector<std::string> commands;
    // Reads the current row without walking the grid, because the walk would move it.
    if (listing().NumMarked == 0) {
        commands.push_back("x " + platform::quote_argument(current_row_file_name()) + tail);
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
                                                       : current_row_file_name() + " を解凍します";
    std::string destination = ask_target_dir(platform::dos().current_directory(), prompt, "解凍先");
    if (destination.empty())
        return;
    // Runs after the empty test, so a cancelled dialog has already left; unpack_command_lines
    // expects the trailing backslash.
    destination = platform::with_trailing_backslash(destination);
    const auto calls = run_archive_operation(
        load,
        [&destination] {
            std::vector<LhaCall> made;
            // The loop keeps the returned vector alive, so its strings can be moved out.
            for (std::string& command : unpack_command_lines(destination))
                made.emplace_back(std::move(command));
            return made;
        },
        "ファイルを解凍しています");
    if (!calls)
        return;
    std::string reports;
    // Reports R1 and R3 from failing calls 1 and 3 join as "R1\r\nR3".
    for (const LhaCall& call : *calls)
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
