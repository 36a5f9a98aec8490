// The search window under test: drives C: to F: as temporary directories, the main window
// started at C:\, and the search window loaded on demand, with helpers that run a search
// and read the result list.
//
// libdirkit.so keeps the drive map it saw at its first call for the whole process (as the
// program's map stays for the whole run), so every test of this program maps the drives
// onto the same host directories, emptied before each test.
#pragma once

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "search/search_window.h"
#include "support/app_fixture.h"

namespace zuv::testing {

class SearchTest : public AppTest {
protected:
    struct Drives {
        fs::path root = fs::temp_directory_path() / ("zuv-search-test-" + std::to_string(::getpid()));
        ~Drives()
        {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    };

    void SetUp() override
    {
        AppTest::SetUp();
        platform::DriveMap map;
        for (char letter : {'C', 'D', 'E', 'F'}) {
            std::error_code ignored;
            fs::remove_all(drive(letter), ignored);
            fs::create_directories(drive(letter));
            map.add({letter, drive(letter).string(),
                     letter == 'E' ? platform::kDriveRemovable : platform::kDriveFixed, ""});
        }
        map.add({'Z', app_dir().parent_path().string(), platform::kDriveFixed, ""});
        fs::current_path(drive('C'));
        platform::install_dos(map);
    }
    void TearDown() override
    {
        form7.destroy();
        AppTest::TearDown();
    }

    // The host directory of a drive, the same in every test of the process.
    static fs::path drive(char letter)
    {
        static const Drives drives;
        return drives.root / std::string(1, char(std::tolower(letter)));
    }

    // Starts the program (after the files are arranged) and loads the search window with
    // the drive letters of `dlist`.
    Form7& open_window(const std::string& dlist)
    {
        settings().DList = dlist;
        start_main(drive('C'));
        return *form7;
    }
    Form7& window() { return *form7; }
    // The list as the window left it (without loading a window that was closed).
    ui::ListBox& list() { return form7.object().List1; }

    // Types the pattern and presses the search button; returns when the search has ended.
    void search(const std::string& pattern)
    {
        window().Text1.set_text(pattern);
        window().Command1[0].user_click();
    }
    std::vector<std::string> results()
    {
        std::vector<std::string> found;
        for (int i = 0; i < list().list_count(); ++i)
            found.push_back(list().list(i));
        return found;
    }
    // Runs `work` at the n-th letting-through of events from now (1 = the next).
    void at_events(int n, std::function<void()> work)
    {
        if (n <= 1) {
            m_ui.post(std::move(work));
            return;
        }
        m_ui.post([this, n, work = std::move(work)]() mutable { at_events(n - 1, std::move(work)); });
    }
    int count_events(const std::string& line) const
    {
        int n = 0;
        for (const auto& e : events())
            n += e == line;
        return n;
    }
    void touch(char letter, const std::string& relative) { write_file(drive(letter) / relative, "x"); }
};

}  // namespace zuv::testing
