// The LHA calls on a worker thread, waited for in the modal wait window.
#include "archive/lha_calls.h"

#include <atomic>
#include <thread>

#include "forms/archive_wait.h"
#include "platform/shared_library.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

void run_lha_calls(const platform::LhaLibrary& library, std::vector<LhaCall>& calls,
                   const std::string& text)
{
    std::atomic<bool> done{false};
    std::thread worker([&library, &calls, &done] {
        for (LhaCall& call : calls) {
            std::string buffer(kLhaReportSize, '\0');
            call.result = library.run(call.command_line.c_str(), buffer.data(),
                                      static_cast<std::int16_t>(kLhaReportSize));
            call.report = buffer.c_str();
        }
        done.store(true);
    });
    ArchiveWait& wait = archive_wait.object();
    wait.finished = [&done] { return done.load(); };
    // The window closes itself when the calls have returned (at its first tick when they
    // were quicker than the window); closed earlier through its frame, it comes back, so
    // that the main window never takes commands meanwhile.
    do {
        archive_wait->Label1.set_caption(text);   // loads the window first
        archive_wait->show_modal();
    } while (!done.load());
    worker.join();
    wait.finished = nullptr;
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

void report_archive_failure(const std::string& text)
{
    play_clip_or_beep("hendesu_f.wav");
    ui::msg_box(text, ui::kMbOk | ui::kMbExclamation);
}

}  // namespace zuv
