// The archive fixture: one C: for the test program, the wait window, lhasa.
#include "archive_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "archive/archive_wait_window.h"
#include "platform/lha_library.h"
#include "platform/program_start.h"

namespace zuv::testing {

namespace {

// Quoted for the shell.
std::string shell_quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        // A quote cannot stand inside single quotes: the string is closed, an escaped quote added
        // and a new string opened, so a'b becomes 'a'\''b'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

fs::path ArchiveTest::drive_c()
{
    // Made at the first call and kept for the process, so the path is the same in all tests.
    static platform::TempDrives root;
    static const fs::path c = root.mkdir("c");
    return c;
}

void ArchiveTest::SetUp()
{
    AppTest::SetUp();
    // The contents go but the directory stays, because the library still refers to it.
    for (const auto& entry : fs::directory_iterator(drive_c()))
        fs::remove_all(entry.path());
    platform::DriveMap map;
    map.add({'C', drive_c().string(), platform::kDriveFixed, ""});
    map.add({'Z', app_dir().parent_path().string(), platform::kDriveFixed, ""});
    fs::current_path(drive_c());
    platform::install_dos(map);
}

void ArchiveTest::TearDown()
{
    archive_wait.destroy();
    AppTest::TearDown();
}

void ArchiveTest::list(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& files)
{
    const fs::path host = drive_c() / dir;
    fs::create_directories(host);
    for (const auto& [name, bytes] : files)
        write_file(host / name, bytes);
    // The files are written before the start so that the listing finds them; the logs are cleared
    // after it so that a test sees what it caused itself.
    start_main(host);
    m_services.log().clear();
    m_ui.clear_log();
}

int ArchiveTest::row_of(const std::string& name)
{
    for (int r = 0; r < listing().NumRows(); ++r)
        if (listing().FileName(r) == name)
            return r;
    // The failure does not stop the test, which goes on with row 0.
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

void ArchiveTest::go(const std::string& name)
{
    grid().set_row(row_of(name));
    grid().set_col(1);
}

void ArchiveTest::mark(const std::vector<std::string>& names)
{
    for (const auto& name : names)
        listing().set_mark(row_of(name), true);
}

void ArchiveTest::mark_only(const std::vector<std::string>& names)
{
    for (int r = 0; r < listing().NumRows(); ++r)
        listing().set_mark(r, false);
    mark(names);
}

void ArchiveTest::expect_wait()
{
    m_ui.on_modal("ArchiveWait", [this](ui::Form& wait) {
        // Runs while the modal window is up. The loop has no turn limit of its own; it ends when
        // the window is unloaded.
        while (wait.loaded())
            m_ui.advance_time(kArchiveWaitPollInterval);
    });
}

std::vector<std::string> ArchiveTest::shown() const
{
    std::vector<std::string> lines;
    // rfind from position 0 is a test for a prefix; pointer changes match none of them.
    for (const auto& e : events())
        if (e.rfind("msgbox", 0) == 0 || e.rfind("inputbox", 0) == 0 || e.rfind("play", 0) == 0 ||
            e.rfind("modal", 0) == 0 || e == "beep")
            lines.push_back(e);
    return lines;
}

int ArchiveTest::make_archive(const std::string& source,
                              const std::vector<std::pair<std::string, std::string>>& files,
                              const std::string& archive)
{
    const fs::path dir = drive_c() / source;
    fs::create_directories(dir);
    fs::create_directories(drive_c() / "w");
    std::string command = "a " + archive;
    for (const auto& [name, bytes] : files) {
        write_file(dir / name, bytes);
        command += " " + platform::quote_argument(name);
    }
    // The library is given bare names, so it must run inside the source directory; the old
    // directory is restored before returning.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    std::string report(8000, '\0');
    const int result = platform::lha_library().run(command.c_str(), report.data(), 8000);
    fs::current_path(before);
    return result;
}

int ArchiveTest::lhasa(const fs::path& dir, const std::string& arguments, std::string* output)
{
    // The directory is quoted, but the arguments reach the shell as written, so a caller quotes
    // names itself. A failed cd gives a non-zero status without running lhasa.
    const std::string command = "cd " + shell_quote(dir.string()) + " && lhasa " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output)
        *output = text;
    // -1 stands for a pipe that did not open or a shell ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zuv::testing
