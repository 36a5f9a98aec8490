// The main window over a small working directory, for the command tests: C:\WORK with the
// subdirectory SUB and the files A.TXT, B.TXT and README, subdirectories listed. Ends of
// the program are counted instead of quitting.
#pragma once

#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "app/shutdown.h"
#include "comments/comment_dialog.h"
#include "support/app_fixture.h"

namespace zuv::testing {

class CommandsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        reset_main_window_state();
        set_program_end([this] { ++m_program_ends; });
    }
    void TearDown() override
    {
        form2.destroy();
        set_program_end(nullptr);
        AppTest::TearDown();
    }

    void subdirectories(bool on)
    {
        write_file(app_dir() / "zuv.ini",
                   std::string("[ZUV.INI]\r\nSubDir = ") + (on ? "True" : "False") + "\r\n");
    }
    // Rows: 0 "..", 1 [SUB], 2 A.TXT, 3 B.TXT, 4 README.
    void start_in_work()
    {
        subdirectories(true);
        fs::create_directories(work() / "SUB");
        write_file(work() / "A.TXT", "aaa");
        write_file(work() / "B.TXT", "bb");
        write_file(work() / "README", "r");
        start_main(work());
        m_services.log().clear();
        m_ui.clear_log();
    }
    fs::path work() const { return drive_root('C') / "WORK"; }

    std::vector<std::string> marks()
    {
        std::vector<std::string> m;
        for (int r = 0; r < listing().NumRows(); ++r)
            m.push_back(cell(r, 0));
        return m;
    }
    int beeps() const
    {
        int n = 0;
        for (const auto& e : events())
            n += e == "beep";
        return n;
    }
    void go(int row, int col)
    {
        grid().set_row(row);
        grid().set_col(col);
    }
    void press(int key_ascii) { grid().user_keystroke(0, 0, key_ascii); }

    int m_program_ends = 0;
};

}  // namespace zuv::testing
