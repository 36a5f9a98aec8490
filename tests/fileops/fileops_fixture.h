// The program under test for the file operations: drives C: and D: over temporary
// directories, the listed directory C:\W, the trash and the desktop's trash in temporary
// places, and helpers that mark rows, pick the current row, answer Form3 and date files.
#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fileops/fileops_state.h"
#include "fileops/target_dir_dialog.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {

class FileOpsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        map_drives({{'C', platform::kDriveFixed, ""}, {'D', platform::kDriveFixed, ""}});
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_old_data = old;
        setenv("XDG_DATA_HOME", (drive_root('C') / ".data").c_str(), 1);
        unsetenv("TRASH");
        fs::create_directories(work());
    }
    void TearDown() override
    {
        form3.destroy();
        unsetenv("TRASH");
        if (m_old_data)
            setenv("XDG_DATA_HOME", m_old_data->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        AppTest::TearDown();
    }

    fs::path work() const { return drive_root('C') / "W"; }
    fs::path desktop_trash() const { return drive_root('C') / ".data" / "Trash"; }

    // Writes the files (name, bytes) into C:\W and lists it; the voice is on.
    void start_in_work(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [name, bytes] : files)
            write_file(work() / name, bytes);
        start_main(work());
        settings().SoundOn = true;
        m_services.log().clear();
        m_ui.clear_log();
    }

    void current(int row)
    {
        grid().set_row(row);
        grid().set_col(1);
    }
    void mark(int row) { listing().set_mark(row, true); }
    // Form3's next opening takes `dir` (as if typed) and OK, or is cancelled when "".
    void pick_target(std::string dir)
    {
        m_ui.on_modal("Form3", [dir](ui::Form& f) {
            auto& d = static_cast<Form3&>(f);
            if (dir.empty()) {
                d.Command2.user_click();
                return;
            }
            d.Text1.set_text(dir);
            d.Command1.user_click();
        });
    }
    // Dates a host file `minutes` after a point a day ago.
    static void date(const fs::path& p, int minutes)
    {
        static const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(p, base + std::chrono::minutes(minutes));
    }
    // The message boxes' prompts in order.
    std::vector<std::string> prompts() const
    {
        std::vector<std::string> out;
        for (const auto& b : m_ui.boxes())
            out.push_back(b.prompt);
        return out;
    }
    static std::string cp932(const std::string& utf8) { return *platform::utf8_to_cp932(utf8); }

private:
    std::optional<std::string> m_old_data;
};

}  // namespace zuv::testing
