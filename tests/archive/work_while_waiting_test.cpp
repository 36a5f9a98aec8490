// Work under the wait window: the window stays up until the work has returned, and shows
// the progress line it is given at each tick.
#include <atomic>
#include <thread>

#include "archive/archive_wait_window.h"
#include "archive/lha_calls.h"
#include "archive_fixture.h"

namespace zuv::testing {
namespace {

// Runs a piece of work and a scripted wait window against each other. The work spins until the
// script sets a flag, so the test can finish only if the two run at the same time. The script
// records the caption on opening and after each of two ticks.
class WorkWhileWaitingTest : public ArchiveTest {};

TEST_F(WorkWhileWaitingTest, TheWindowShowsTheProgressLineUntilTheWorkHasReturned)
{
    list("w", {});
    std::atomic<bool> release{false};
    std::atomic<int> stage{0};
    std::vector<std::string> captions;
    bool closed_early = false;
    m_ui.on_modal("ArchiveWait", [&](ui::Form& f) {
        ArchiveWait& wait = static_cast<ArchiveWait&>(f);
        captions.push_back(wait.Label1.caption());
        m_ui.advance_time(kArchiveWaitPollInterval);
        captions.push_back(wait.Label1.caption());
        stage = 1;
        m_ui.advance_time(kArchiveWaitPollInterval);
        captions.push_back(wait.Label1.caption());
        // Taken before the work is released, so a window gone by now closed while the work was
        // still running.
        closed_early = !wait.loaded();
        release = true;
        // The work may return some ticks after its release, so time is moved on until the window
        // has unloaded.
        while (wait.loaded())
            m_ui.advance_time(kArchiveWaitPollInterval);
    });
    bool worked = false;
    work_while_waiting(
        [&] {
            while (!release.load())
                std::this_thread::yield();
            worked = true;
        },
        "ファイルを解凍しています",
        [&] {
            return stage.load() == 0 ? std::string("ファイルを解凍しています  1.0 / 4.0 MB")
                                     : std::string("ファイルを解凍しています  2.0 / 4.0 MB");
        });
    EXPECT_TRUE(worked);
    EXPECT_FALSE(closed_early);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"ファイルを解凍しています", "ファイルを解凍しています  1.0 / 4.0 MB",
                                        "ファイルを解凍しています  2.0 / 4.0 MB"}));
}

}  // namespace
}  // namespace zuv::testing
