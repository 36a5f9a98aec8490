// The worker thread and the modal wait window.
#include "archive/work_while_waiting.h"

#include <atomic>
#include <thread>

#include "archive/archive_wait_window.h"

namespace zuv {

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
        archive_wait->Label1.set_caption(text);   // loads the window first
        archive_wait->show_modal();
    } while (!done.load());
    worker.join();
    wait.finished = nullptr;
}

}  // namespace zuv
