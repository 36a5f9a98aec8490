// The LHA calls under the hourglass, run on a worker thread and waited for in the modal
// wait window.
#include "archive/lha_calls.h"

#include <atomic>
#include <thread>

#include "archive/archive_wait_window.h"
#include "listing/listing_view.h"
#include "platform/shared_library.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// The size of the report buffer every call passes.
constexpr int kLhaReportSize = 8000;

// Runs every call in order; returns when all have returned. `text` is the wait window's line.
void run_lha_calls(const platform::LhaLibrary& library, std::vector<LhaCall>& calls, const std::string& text)
{
    work_while_waiting(
        [&library, &calls] {
            for (LhaCall& call : calls)
                run_lha_call(library, call);
        },
        text);
}

}  // namespace

void run_lha_call(const platform::LhaLibrary& library, LhaCall& call)
{
    std::string buffer(kLhaReportSize, '\0');
    call.result = library.run(call.command_line.c_str(), buffer.data(),
                              static_cast<std::int16_t>(kLhaReportSize));
    call.report = buffer.c_str();
}

const platform::LhaLibrary* load_lha_library(std::string& error)
{
    try {
        return &platform::lha_library();
    } catch (const platform::LibraryError& e) {
        error = e.what();
        return nullptr;
    }
}

std::optional<std::vector<LhaCall>>
run_archive_operation(LhaLoader load, const std::function<std::vector<LhaCall>()>& make_calls,
                      const std::string& text)
{
    show_busy(true);
    std::string error;
    const platform::LhaLibrary* library = load(error);
    if (!library) {
        show_busy(false);
        report_archive_failure(error);
        return std::nullopt;
    }
    (void)library->set_cursor_mode(1);
    (void)library->set_background_mode(0);
    std::vector<LhaCall> calls = make_calls();
    run_lha_calls(*library, calls, text);
    show_busy(false);
    return calls;
}

void report_archive_failure(const std::string& text)
{
    play_clip_or_beep(Clip::hendesu);
    ui::msg_box(text, ui::kMbOk | ui::kMbExclamation);
}

void work_while_waiting(const std::function<void()>& work, const std::string& text,
                        const std::function<std::string()>& progress)
{
    std::atomic<bool> done{false};
    std::thread worker([&work, &done] {
        work();
        done.store(true);
    });
    ArchiveWait& wait = archive_wait.object();
    wait.finished = [&done, &progress] {
        if (done.load())
            return true;
        if (progress) {
            const std::string line = progress();
            if (!line.empty() && archive_wait->Label1.caption() != line)
                archive_wait->Label1.set_caption(line);
        }
        return false;
    };
    // The window closes itself when the work has returned (at its first tick when it was
    // quicker than the window); closed earlier through its frame, it comes back, so that the
    // main window never takes commands meanwhile.
    do {
        archive_wait->Label1.set_caption(text);  // loads the window first
        archive_wait->show_modal();
    } while (!done.load());
    worker.join();
    wait.finished = nullptr;
}

}  // namespace zuv
