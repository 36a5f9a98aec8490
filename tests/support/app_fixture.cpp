// The program-under-test fixture.
#include "support/app_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fresh_state.h"

namespace zuv::testing {

// Builds and removes the surroundings of a test: temporary directories standing for drives, the
// environment variables and the program's state. SetUp resets the state and maps drive C, and a
// test may map other drives afterwards. start_main comes last, since it loads the main window over
// the files, drives and settings it finds.
void AppTest::SetUp()
{
    m_old_cwd = fs::current_path();
    m_temp.emplace();
    m_root = m_temp->root();
    fs::create_directories(app_dir());
    setenv("ZUV_APPDIR", app_dir().c_str(), 1);
    unsetenv("windir");
    reset_all_state();
    map_drives({{'C', platform::kDriveFixed, ""}});
}

void AppTest::TearDown()
{
    // The windows go first, while the directories they show still exist.
    form1.destroy();
    form4.destroy();
    m_temp.reset();
    fs::current_path(m_old_cwd);
    unsetenv("ZUV_APPDIR");
}

void AppTest::map_drives(const std::vector<DriveSpec>& drives)
{
    platform::DriveMap map;
    for (const auto& d : drives) {
        fs::create_directories(drive_root(d.letter));
        map.add({d.letter, drive_root(d.letter).string(), d.type, d.label});
    }
    // The program directory lies on a drive of its own, so that AppDir is a DOS path.
    map.add({'Z', m_root.string(), platform::kDriveFixed, ""});
    // The list must name at least one drive, as the first becomes the current one.
    fs::current_path(drive_root(drives.front().letter));
    platform::install_dos(map);
}

void AppTest::start_main(const fs::path& dir, int screen_width, std::string command_line)
{
    fs::current_path(dir);
    auto map = platform::dos().drive_map();
    // Installed again so that the DOS side starts from the directory just entered.
    platform::install_dos(map);
    m_services.screen().set_size_twips(screen_width, 1024 * 15);
    program().CommandLine = std::move(command_line);
    form1.get();
}

void AppTest::write_file(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string AppTest::read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool AppTest::played(const std::string& clip) const
{
    // Compares the end of the entry, so "A.WAV" matches "play C:\X\A.WAV". The size test keeps the
    // subtraction from going below zero.
    for (const auto& e : events())
        if (e.size() > clip.size() && e.rfind("play ", 0) == 0 &&
            e.compare(e.size() - clip.size(), clip.size(), clip) == 0)
            return true;
    return false;
}

}  // namespace zuv::testing
