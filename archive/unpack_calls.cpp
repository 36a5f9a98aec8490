// Unpack calls of both kinds, and the wait window's progress line.
#include "archive/unpack_calls.h"

#include <atomic>
#include <cstdio>

#include "archive/libarchive_extract.h"
#include "archive/work_while_waiting.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/program_start.h"

namespace zuv {

// Prepares one unpack per archive and runs them in order on a worker thread while the wait window
// shows progress. Preparation looks at each archive's content to choose between the LHA library
// and libarchive. Both routes leave their outcome in the call's `lha` member, so a caller reads
// results the same way for either. Atomics carry the progress from the worker to the window's text
// callback.
std::vector<UnpackCall> unpack_calls(const std::vector<std::string>& names, const std::string& destination)
{
    const auto host_destination = platform::dos().host_path(platform::without_trailing_backslash(destination));
    std::vector<UnpackCall> calls;
    for (const std::string& name : names) {
        UnpackCall call;
        call.archive = name;
        call.lha.command_line = "x " + platform::quote_argument(name) + " " + platform::quote_argument(destination);
        const auto host = platform::dos().host_path(name);
        // When either path has no host equivalent, the call keeps its default LHA kind and its
        // host paths stay empty.
        if (host && host_destination && archive_kind(*host) == ArchiveKind::libarchive) {
            call.kind = ArchiveKind::libarchive;
            call.host_archive = *host;
            call.host_destination = *host_destination;
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

bool any_lha_call(const std::vector<UnpackCall>& calls)
{
    for (const UnpackCall& call : calls)
        if (call.kind == ArchiveKind::lha)
            return true;
    return false;
}

std::string unpack_progress_text(const std::string& text, std::uint64_t read, std::uint64_t size)
{
    constexpr std::uint64_t kMegabyte = 1 << 20;
    if (size < kMegabyte)
        return text;
    char figures[64];
    // With 2621440 of 5242880 bytes read this gives "  2.5 / 5.0 MB". The smaller of the two
    // values is shown, so the first figure can't pass the second.
    std::snprintf(figures, sizeof figures, "  %.1f / %.1f MB", static_cast<double>(std::min(read, size)) / kMegabyte,
                  static_cast<double>(size) / kMegabyte);
    return text + figures;
}

void run_unpack_calls(const platform::LhaLibrary* library, std::vector<UnpackCall>& calls, const std::string& text)
{
    UnpackProgress progress;
    std::atomic<bool> extracting{false};
    work_while_waiting(
        [library, &calls, &progress, &extracting] {
            for (UnpackCall& call : calls) {
                if (call.kind == ArchiveKind::lha) {
                    // `library` is dereferenced here, so it must not be null when the list holds
                    // an LHA call; any_lha_call tells beforehand.
                    run_lha_call(*library, call.lha);
                    continue;
                }
                // Both counters are cleared before `extracting` is raised, otherwise the window
                // could show the previous archive's figures.
                progress.bytes_read.store(0);
                progress.archive_size.store(0);
                extracting.store(true);
                UnpackOutcome outcome =
                    extract_with_libarchive(call.host_archive, call.archive, call.host_destination, progress);
                extracting.store(false);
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

}  // namespace zuv
