// Times the program's copy, CopyFiles run headless (a small UI backend answers the
// target-directory dialog with the target and the count message with OK), against
// `cp -p` on the same tree in the same run:
//   big:   one file of 512 MB into another directory of the same file system;
//   small: 10,000 files of 4 KB into another directory.
// Each measure is the median of RUNS runs; the two sides alternate, every run copies into
// a fresh directory, and the copies are removed and the disk synced between runs (untimed).
// The tree lives under $TMPDIR (default /tmp) and is removed at the end.
// Usage: bench_copy [RUNS] [BIG_MB] [SMALL_FILES] (defaults 5, 512, 10000).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fileops/copy_files.h"
#include "fileops/target_dir_dialog.h"
#include "forms/form1.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "platform/dos_fs.h"
#include "ui/ui_backend.h"

using namespace zuv::platform;
namespace fs = std::filesystem;

namespace {

// The user of the benchmark: Form3 gets the target and OK, every message box OK; any other
// box is a failure of the run.
class BenchUi : public zuv::ui::UiBackend {
public:
    std::string target;
    std::vector<std::string> messages;

    int message_box(const std::string& prompt, int, const std::string&) override
    {
        messages.push_back(prompt);
        return 1;
    }
    std::string input_box(const std::string&, const std::string&, const std::string&) override { return ""; }
    void run_modal(zuv::ui::Form& form) override
    {
        auto* dialog = dynamic_cast<zuv::Form3*>(&form);
        if (dialog) {
            dialog->Text1.set_text(target);
            dialog->Command1.user_click();
        }
        form.unload();
    }
    void show_form(zuv::ui::Form&) override {}
    void hide_form(zuv::ui::Form&) override {}
    void do_events() override {}
    void refresh(zuv::ui::Form&) override {}
};

BenchUi bench_ui;

// Lists the source directory in the main window and marks every file row (none for one
// file: the current row is copied). Untimed.
void list_and_mark(const std::string& source_dir, bool mark_all)
{
    (void)dos().change_directory(source_dir);
    zuv::ListDirectory("*.*");
    auto& grid = zuv::form1->Grid1;
    auto& s = zuv::listing();
    for (int r = 0; mark_all && r < s.NumRows(); ++r)
        s.set_mark(r, true);
    grid.set_row(0);
    grid.set_col(1);
}

// The copy being measured: the listed files into the DOS directory `target_dir` by
// CopyFiles, which must end with its count message.
bool copy_step(std::size_t files, const std::string& target_dir)
{
    bench_ui.target = target_dir;
    bench_ui.messages.clear();
    zuv::CopyFiles("C:");
    const std::string done = std::to_string(files) + " 個のファイルをコピーしました";
    if (bench_ui.messages != std::vector<std::string>{done}) {
        std::fprintf(stderr, "CopyFiles did not copy all %zu files (%s)\n", files,
                     bench_ui.messages.empty() ? "no message" : bench_ui.messages.back().c_str());
        return false;
    }
    return true;
}

template <class F>
double seconds(F work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void write_file(const std::string& path, std::size_t size, unsigned seed)
{
    std::vector<char> block(1 << 20);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t done = 0; done < size;) {
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>((seed + done + i * 2654435761u) >> 7);
        std::size_t n = std::min(block.size(), size - done);
        out.write(block.data(), static_cast<std::streamsize>(n));
        done += n;
    }
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

bool same_files(const std::string& a, const std::string& b)
{
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

struct Measure {
    const char* what;
    std::vector<std::string> dos_files;  // C:\...
    std::string cp_sources;              // the shell words naming the same files
    std::string check_name;              // a file compared after every copy
    std::vector<double> ours, peer;
};

}  // namespace

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::size_t big_mb = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 512;
    int small_files = argc > 3 ? std::atoi(argv[3]) : 10000;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zuv-copy-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return 1;
    std::string root = pattern;
    fs::create_directories(root + "/big");
    fs::create_directories(root + "/small");
    write_file(root + "/big/big.bin", big_mb << 20, 1);
    Measure big{"big", {"C:\\big\\big.bin"}, quoted(root + "/big/big.bin"), "big.bin", {}, {}};
    Measure small{"small", {}, quoted(root + "/small") + "/*", "f9.dat", {}, {}};
    for (int i = 0; i < small_files; ++i) {
        std::string name = "f" + std::to_string(i) + ".dat";
        write_file(root + "/small/" + name, 4096, static_cast<unsigned>(i));
        small.dos_files.push_back("C:\\small\\" + name);
    }
    fs::create_directories(root + "/app");
    setenv("ZUV_APPDIR", (root + "/app").c_str(), 1);
    DriveMap map;
    map.add({'C', root, kDriveFixed, ""});
    install_dos(map);
    zuv::ui::install_backend(&bench_ui);
    (void)dos().change_directory("C:\\");
    zuv::form1.get();
    sync();
    std::printf("%d runs; one file of %zu MB, %d files of 4 KB; %s\n", runs, big_mb, small_files,
                root.c_str());

    bool ok = true;
    for (Measure* m : {&big, &small}) {
        std::string source_dir = root + "/" + m->what;
        list_and_mark(std::string("C:\\") + m->what, m->dos_files.size() > 1);
        for (int run = 0; run < runs && ok; ++run) {
            for (int side = 0; side < 2 && ok; ++side) {
                bool ours = (run + side) % 2 == 0;
                std::string out = std::string(ours ? "ours" : "peer") + std::to_string(run);
                fs::create_directory(root + "/" + out);
                double t = ours ? seconds([&] { ok = copy_step(m->dos_files.size(), "C:\\" + out); })
                                : seconds([&] {
                                      std::string cmd = "cp -p " + m->cp_sources + " " +
                                                        quoted(root + "/" + out);
                                      ok = std::system(cmd.c_str()) == 0;
                                  });
                ok = ok &&
                     same_files(source_dir + "/" + m->check_name, root + "/" + out + "/" + m->check_name);
                (ours ? m->ours : m->peer).push_back(t);
                fs::remove_all(root + "/" + out);
                sync();
            }
        }
        if (!ok)
            break;
        double a = median(m->ours), b = median(m->peer);
        std::printf("%-6s zuv CopyFiles %8.3f s   cp -p %8.3f s   ratio %.2f\n", m->what, a, b, a / b);
    }
    zuv::form1.destroy();
    zuv::ui::install_backend(nullptr);
    fs::remove_all(root);
    if (!ok)
        std::fprintf(stderr, "a copy failed or differs from its source\n");
    return ok ? 0 : 1;
}
