// Lists generated directories of 1,000, 10,000 and 100,000 files (each with a comment in
// its zuvi.dat) through ListDirectory, headless, and times `ls -l` on the same directory
// in the same run. Prints per size the median of both, their ratio, and the peak memory.
//   bench_listing [ROOT]   (default: a fresh directory under /tmp, removed afterwards;
//                          a given ROOT is kept, and a later run reuses its directories)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/form4.h"
#include "listing/list_directory.h"
#include "listing/listing_state.h"
#include "listing/row_key.h"
#include "platform/dos_fs.h"
#include "support/fresh_state.h"
#include "ui/ui_backend.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Nothing is drawn: the listing runs against the models alone.
class HeadlessUi : public zuv::ui::UiBackend {
public:
    int message_box(const std::string&, int, const std::string&) override { return 1; }
    std::string input_box(const std::string&, const std::string&, const std::string&) override { return ""; }
    void run_modal(zuv::ui::Form&) override {}
    void show_form(zuv::ui::Form&) override {}
    void hide_form(zuv::ui::Form&) override {}
    void do_events() override {}
    void refresh(zuv::ui::Form&) override {}
};

void make_directory(const fs::path& dir, int files)
{
    if (fs::exists(dir / "zuvi.dat"))   // made by an earlier run on the same ROOT
        return;
    fs::create_directories(dir);
    std::ofstream comments(dir / "zuvi.dat", std::ios::binary);
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "F%06d.TXT", i);
        std::ofstream(dir / name) << "x";
        comments << zuv::RowKey(name) << " comment of file " << i << "\r\n";
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double time_ls(const fs::path& dir)
{
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execlp("ls", "ls", "-l", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peak_kib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool own_root = argc < 2;
    fs::path root = own_root ? fs::temp_directory_path() / ("zuv-bench-listing-" + std::to_string(getpid()))
                             : fs::path(argv[1]);
    HeadlessUi ui;
    zuv::ui::install_backend(&ui);
    zuv::platform::DriveMap map;
    map.add({'C', root.string(), zuv::platform::kDriveFixed, ""});

    std::printf("%-8s %14s %14s %8s %12s\n", "files", "ZUV ms", "ls -l ms", "ratio", "peak KiB");
    for (int files : {1000, 10000, 100000}) {
        const fs::path dir = root / ("d" + std::to_string(files));
        make_directory(dir, files);
        fs::current_path(dir);
        zuv::platform::install_dos(map);
        zuv::form1.destroy();
        zuv::form4.destroy();
        zuv::testing::reset_all_state();
        zuv::form1.get();   // the start-up lists the directory once

        std::vector<double> ours, peer;
        for (int run = 0; run < 7; ++run) {
            const auto start = Clock::now();
            zuv::ListDirectory("*.*");
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            peer.push_back(time_ls(dir));
        }
        if (zuv::listing().NumRows != files + 1) {   // zuvi.dat is listed too
            std::fprintf(stderr, "listing gave %d rows, expected %d\n", zuv::listing().NumRows, files + 1);
            return 1;
        }
        const double m_ours = median(ours), m_peer = median(peer);
        std::printf("%-8d %14.2f %14.2f %8.2f %12ld\n", files, m_ours, m_peer, m_ours / m_peer, peak_kib());
    }
    zuv::form1.destroy();
    zuv::form4.destroy();
    fs::current_path("/");
    if (own_root)
        fs::remove_all(root);
    return 0;
}
