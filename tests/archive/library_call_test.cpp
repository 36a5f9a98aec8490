// The library call runs off the user-interface thread: while a slowed call is still
// working, the wait window is up, the main window shows the hourglass and events keep
// being handled; the outcome is handled once the call has returned. A library that cannot
// be loaded is reported by its file name.
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "archive/archive_wait_window.h"
#include "archive/pack_files.h"
#include "archive/unpack_files.h"
#include "archive_fixture.h"
#include "fileops/target_dir_dialog.h"
#include "platform/lha_library.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// The real library's LHA, held back until the test releases it.
class SlowedLibrary {
public:
    static const platform::LhaLibrary* load(std::string&)
    {
        static platform::LhaLibrary slowed = [] {
            platform::LhaLibrary k = platform::lha_library();
            k.run = run;
            return k;
        }();
        return &slowed;
    }
    static void reset()
    {
        std::lock_guard lock(s_mutex);
        s_running = s_released = false;
        s_calls = 0;
    }
    // Whether a call has begun and not returned, after waiting for one to begin.
    static bool running()
    {
        std::unique_lock lock(s_mutex);
        s_changed.wait_for(lock, std::chrono::seconds(10), [] { return s_running; });
        return s_running;
    }
    static void release()
    {
        std::lock_guard lock(s_mutex);
        s_released = true;
        s_changed.notify_all();
    }
    static int calls()
    {
        std::lock_guard lock(s_mutex);
        return s_calls;
    }

private:
    static std::int16_t run(const char* command_line, char* output, std::int16_t size)
    {
        {
            std::unique_lock lock(s_mutex);
            s_running = true;
            ++s_calls;
            s_changed.notify_all();
            // Bounded, so that a call made on the user-interface thread fails the test
            // instead of hanging it.
            s_changed.wait_for(lock, std::chrono::seconds(10), [] { return s_released; });
        }
        const std::int16_t result = platform::lha_library().run(command_line, output, size);
        std::lock_guard lock(s_mutex);
        s_running = false;
        return result;
    }

    static inline std::mutex s_mutex;
    static inline std::condition_variable s_changed;
    static inline bool s_running = false;
    static inline bool s_released = false;
    static inline int s_calls = 0;
};

class LibraryCallTest : public ArchiveTest {
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        SlowedLibrary::reset();
    }
    // The wait window's script: while the call works, the main window waits with the
    // hourglass and the wait window goes on ticking; then the call is let go.
    void expect_slowed_wait()
    {
        m_ui.on_modal("ArchiveWait", [this](ui::Form& wait) {
            ASSERT_TRUE(SlowedLibrary::running());
            EXPECT_EQ(main().mouse_pointer(), ui::kPointerHourglass);
            for (int tick = 0; tick < 5; ++tick) {
                m_ui.advance_time(kArchiveWaitPollInterval);
                EXPECT_TRUE(wait.loaded()) << "closed at tick " << tick << " while the call works";
            }
            EXPECT_TRUE(SlowedLibrary::running());
            SlowedLibrary::release();
            while (wait.loaded())
                m_ui.advance_time(kArchiveWaitPollInterval);
        });
    }
};

TEST_F(LibraryCallTest, PackWaitsForTheSlowedCallWhileTheWindowHandlesEvents)
{
    list("w", {{"A.TXT", "alpha"}});
    go("A.TXT");
    m_ui.answer_input("SLOW");
    expect_slowed_wait();
    m_ui.answer_message(ui::kIdOk);
    pack_files_with(SlowedLibrary::load);
    EXPECT_EQ(SlowedLibrary::calls(), 1);
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
    EXPECT_EQ(shown().back(), "msgbox 0 ZUV ファイルを圧縮しました");
    EXPECT_EQ(lhasa(drive_c() / "w", "t SLOW.LZH"), 0);
}

TEST_F(LibraryCallTest, AWaitWindowClosedThroughItsFrameComesBackUntilTheCallReturns)
{
    list("w", {{"A.TXT", "alpha"}});
    go("A.TXT");
    m_ui.answer_input("SLOW");
    m_ui.on_modal("ArchiveWait", [](ui::Form& wait) {
        ASSERT_TRUE(SlowedLibrary::running());
        wait.request_close();
    });
    expect_slowed_wait();
    m_ui.answer_message(ui::kIdOk);
    pack_files_with(SlowedLibrary::load);
    EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal ArchiveWait"), 2);
    EXPECT_EQ(shown().back(), "msgbox 0 ZUV ファイルを圧縮しました");
}

TEST_F(LibraryCallTest, AMissingLibraryIsReportedByItsFileName)
{
    const auto missing = [](std::string& error) -> const platform::LhaLibrary* {
        error = "cannot load /opt/zuv/liblha.so: no such file";
        return nullptr;
    };
    list("w", {{"A.LZH", "x"}});
    settings().SoundOn = true;
    go("A.LZH");
    m_ui.answer_input("NEW");
    m_ui.answer_message(ui::kIdOk);
    pack_files_with(missing);
    m_ui.on_modal("Form3", [this](ui::Form& f) { EXPECT_TRUE(m_ui.press_enter(f)); });
    m_ui.answer_message(ui::kIdOk);
    unpack_files_with(missing);
    const std::string report = "msgbox 48 ZUV cannot load /opt/zuv/liblha.so: no such file";
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "play Z:\\zuv\\nyuryo_f.wav", "inputbox ZUV 圧縮ファイル名を入力してください []",
                           "play Z:\\zuv\\hendesu_f.wav", report, "play Z:\\zuv\\nyuryo_f.wav", "modal Form3",
                           "play Z:\\zuv\\hendesu_f.wav", report}));
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
    EXPECT_FALSE(fs::exists(drive_c() / "w" / "NEW.LZH"));
}

}  // namespace
}  // namespace zuv::testing
