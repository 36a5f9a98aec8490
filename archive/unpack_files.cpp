// UnpackFiles: the destination picker, one unpack per archive of its kind, their outcome,
// the new listing; the wait window's progress line.
#include "archive/unpack_files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "archive/libarchive_extract.h"
#include "archive/marked_rows.h"
#include "archive/refresh_listing.h"
#include "fileops/target_dir_dialog.h"
#include "launch/current_row.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

// Runs the unpack command from the destination picker to the renewed listing. The names come from
// the marked rows or the current row, become calls sorted by archive kind, and run on a worker
// thread under the wait window. The LHA library is loaded only if some call needs it, before the
// first unpack starts, so a failed load leaves every archive untouched. Afterwards the reports of
// failed calls are gathered into one message.
std::vector<UnpackCall> unpack_calls(const std::vector<std::string>& names, const std::string& destination)
{
    // The host path is looked up without the trailing backslash, while the LHA command line keeps
    // `destination` exactly as given.
    const auto host_destination = platform::dos().host_path(
        platform::without_trailing_backslash(destination));
    std::vector<UnpackCall> calls;
    for (const std::string& name : names) {
        UnpackCall call;
        call.archive = name;
        call.lha.command_line = "x " + platform::quote_argument(name) + " " +
                                platform::quote_argument(destination);
        const auto host = platform::dos().host_path(name);
        // Both host paths must exist before libarchive is chosen, because the extraction works on
        // them and not on the DOS names. Otherwise the call stays an LHA one.
        if (host && host_destination && archive_kind(*host) == ArchiveKind::libarchive) {
            call.kind = ArchiveKind::libarchive;
            call.host_archive = *host;
            call.host_destination = *host_destination;
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

std::string unpack_progress_text(const std::string& text, std::uint64_t read, std::uint64_t size)
{
    constexpr std::uint64_t kMegabyte = 1 << 20;
    // A size of 0, which is what the counters hold just after their reset, also ends here, so no
    // "0.0 / 0.0 MB" appears.
    if (size < kMegabyte)
        return text;
    char figures[64];
    std::snprintf(figures, sizeof figures, "  %.1f / %.1f MB",
                  static_cast<double>(std::min(read, size)) / kMegabyte,
                  static_cast<double>(size) / kMegabyte);
    return text + figures;
}

namespace {

bool any_lha_call(const std::vector<UnpackCall>& calls)
{
    for (const UnpackCall& call : calls)
        if (call.kind == ArchiveKind::lha)
            return true;
    return false;
}

// Runs every call; `library` is used only for the LHA ones (and may be nullptr when there
// are none). Each call's result and report end up in its `lha`.
void run_unpack_calls(const platform::LhaLibrary* library, std::vector<UnpackCall>& calls,
                      const std::string& text)
{
    UnpackProgress progress;
    // Set by the worker and read by the progress callback. It is true only during a libarchive
    // extraction, so an LHA call shows the plain text even after an archive that had figures.
    std::atomic<bool> extracting{false};
    work_while_waiting(
        [library, &calls, &progress, &extracting] {
            for (UnpackCall& call : calls) {
                if (call.kind == ArchiveKind::lha) {
                    run_lha_call(*library, call.lha);
                    continue;
                }
                progress.bytes_read.store(0);
                progress.archive_size.store(0);
                extracting.store(true);
                UnpackOutcome outcome = extract_with_libarchive(call.host_archive, call.archive,
                                                                call.host_destination, progress);
                extracting.store(false);
                // The outcome is copied into the LHA fields so that unpack_files_with can check
                // every call alike, whatever its kind.
                call.lha.result = outcome.result;
                call.lha.report = std::move(outcome.report);
            }
        },
        text,
        [&text, &progress, &extracting] {
            if (!extracting.load())
                return text;
            return unpack_progress_text(text, progress.bytes_read.load(), progress.archive_size.load());
        });
}

}  // namespace

std::vector<std::string> unpack_archive_names()
{
    // With nothing marked the result holds exactly one name, so the caller gets a list in both
    // cases.
    if (listing().NumMarked() == 0)
        return {current_row_file_name()};
    return marked_names();
}

void UnpackFiles() { unpack_files_with(load_lha_library); }

void unpack_files_with(LhaLoader load)
{
    play_clip(Clip::nyuryo);
    const std::string prompt = listing().NumMarked() > 0 ? "マークの付いたファイルを\r\n解凍します"
                                                         : current_row_file_name() + " を解凍します";
    std::string destination = AskTargetDir(platform::dos().current_directory(), prompt, kTargetLabelUnpack);
    // An empty answer from the dialog ends the command before the busy state is set and without a
    // new listing.
    if (destination.empty())
        return;
    // unpack_calls expects the directory to end in a backslash.
    destination = platform::with_trailing_backslash(destination);
    show_busy(true);
    std::vector<UnpackCall> calls = unpack_calls(unpack_archive_names(), destination);
    // liblha.so is needed (and its modes set) only when an archive goes to it.
    const platform::LhaLibrary* library = nullptr;
    // A null `library` is passed on only when no call is of the LHA kind, which is what
    // run_unpack_calls requires.
    if (any_lha_call(calls)) {
        std::string error;
        library = load(error);
        if (!library) {
            // The busy state must be taken back on this early return too, before the failure is
            // shown.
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
    // CR LF goes between reports only, so two failed calls give "first\r\nsecond" with nothing
    // trailing.
    for (const UnpackCall& call : calls)
        if (call.lha.result != 0)
            reports += (reports.empty() ? "" : "\r\n") + call.lha.report;
    if (reports.empty()) {
        play_clip(Clip::owari);
        ui::msg_box("ファイルを解凍しました");
    } else {
        report_archive_failure(reports);
    }
    refresh_listing();
}

}  // namespace zuv
