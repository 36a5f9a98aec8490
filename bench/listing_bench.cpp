// Lists generated directories of 1,000, 10,000 and 100,000 files (each with a comment in
// its zuvi.dat) through ListDirectory, headless, and times `ls -1` and `ls -l` on the same
// directory in the same run. Prints per size the medians, the ratios against both, and the
// memory: each size is listed by a process of its own (this program run again), whose
// peak resident set is compared with that of a process that lists an empty directory; the
// peak after the second listing (one listing replacing another) against the peak after the
// last shows whether anything grows from listing to listing.
//   bench_listing [ROOT]   (default: a fresh directory under /tmp, removed afterwards;
//                          a given ROOT is kept, and a later run reuses its directories)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "launch/wildcard_dialog.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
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
    if (fs::exists(dir / "zuvi.dat"))  // made by an earlier run on the same ROOT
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

// Runs `ls OPTION DIR` with its output thrown away; milliseconds from its start to its end.
// It is started by posix_spawn, which shares this process's memory until the exec instead
// of copying its page tables: neither side pays for this process's size (a fork would make
// `ls` slower, and this process's next writes fault on every page the fork shared).
double time_ls(const char* option, const fs::path& dir)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>("ls"), const_cast<char*>(option), const_cast<char*>(dir.c_str()),
                          nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed == 0)
        waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peak_kib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

constexpr int kRuns = 7;

// One size, in this process: the start-up listing, then kRuns listings each followed by
// both `ls` runs. Prints one line of figures for the parent to read.
int list_one(const fs::path& root, int files)
{
    HeadlessUi ui;
    zuv::ui::install_backend(&ui);
    zuv::platform::DriveMap map;
    map.add({'C', root.string(), zuv::platform::kDriveFixed, ""});
    const fs::path dir = root / ("d" + std::to_string(files));
    fs::current_path(dir);
    zuv::platform::install_dos(map);
    zuv::testing::reset_all_state();
    zuv::form1.get();  // the start-up lists the directory once
    long after_second = 0;

    std::vector<double> ours, ls1, lsl;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        zuv::ListDirectory("*.*");
        ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ls1.push_back(time_ls("-1", dir));
        lsl.push_back(time_ls("-l", dir));
        if (run == 0)
            after_second = peak_kib();
    }
    const int expected = files == 0 ? 0 : files + 1;  // zuvi.dat is listed too
    if (zuv::listing().NumRows() != expected) {
        std::fprintf(stderr, "listing gave %d rows, expected %d\n", zuv::listing().NumRows(), expected);
        return 1;
    }
    std::printf("%f %f %f %ld %ld\n", median(ours), median(ls1), median(lsl), after_second, peak_kib());
    std::fflush(stdout);
    zuv::form1.destroy();
    zuv::form4.destroy();
    return 0;
}

struct Figures {
    double ours = 0, ls1 = 0, lsl = 0;
    long after_second = 0, after_last = 0;  // peak resident set, KiB
};

// Runs this program again on one size and reads its line of figures.
bool run_child(const char* self, const fs::path& root, int files, Figures& f)
{
    const std::string command = std::string("'") + self + "' --one " + std::to_string(files) + " '" +
                                root.string() + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return false;
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, out) != nullptr;
    const int status = pclose(out);
    if (!got || status != 0)
        return false;
    std::istringstream(line) >> f.ours >> f.ls1 >> f.lsl >> f.after_second >> f.after_last;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--one")
        return list_one(argv[3], std::stoi(argv[2]));
    const bool own_root = argc < 2;
    fs::path root = own_root ? fs::temp_directory_path() / ("zuv-bench-listing-" + std::to_string(getpid()))
                             : fs::path(argv[1]);
    fs::create_directories(root / "d0");
    for (int files : {1000, 10000, 100000})
        make_directory(root / ("d" + std::to_string(files)), files);

    Figures empty;
    if (!run_child(argv[0], root, 0, empty)) {
        std::fprintf(stderr, "the listing of an empty directory failed\n");
        return 1;
    }
    std::printf("medians of %d runs; peak memory in KiB over the %ld KiB of listings of an empty directory,\n"
                "after the second listing and after the last\n",
                kRuns, empty.after_last);
    std::printf("%-8s %10s %10s %10s %9s %9s %12s %12s\n", "files", "ZUV ms", "ls -1 ms", "ls -l ms",
                "/ ls -1", "/ ls -l", "mem 2nd", "mem last");
    for (int files : {1000, 10000, 100000}) {
        Figures f;
        if (!run_child(argv[0], root, files, f)) {
            std::fprintf(stderr, "the listing of %d files failed\n", files);
            return 1;
        }
        std::printf("%-8d %10.2f %10.2f %10.2f %9.2f %9.2f %12ld %12ld\n", files, f.ours, f.ls1, f.lsl,
                    f.ours / f.ls1, f.ours / f.lsl, f.after_second - empty.after_last,
                    f.after_last - empty.after_last);
    }
    if (own_root)
        fs::remove_all(root);
    return 0;
}
