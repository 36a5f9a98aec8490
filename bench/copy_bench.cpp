// Times the program's copy against `cp -p` on the same tree in the same run:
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

#include "platform/dos_fs.h"

using namespace zuv::platform;
namespace fs = std::filesystem;

namespace {

// The copy being measured: every DOS path of `files` into the DOS directory `target_dir`,
// under its own name. The one place to change to measure another copy of the program.
bool copy_step(const std::vector<std::string>& files, const std::string& target_dir)
{
    for (const std::string& file : files) {
        std::string name = file.substr(file.rfind('\\') + 1);
        if (!dos().copy_file(file, target_dir + "\\" + name)) {
            std::fprintf(stderr, "copy of %s failed\n", file.c_str());
            return false;
        }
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
    std::vector<std::string> dos_files;   // C:\...
    std::string cp_sources;               // the shell words naming the same files
    std::string check_name;               // a file compared after every copy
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
    DriveMap map;
    map.add({'C', root, kDriveFixed, ""});
    install_dos(map);
    sync();
    std::printf("%d runs; one file of %zu MB, %d files of 4 KB; %s\n", runs, big_mb, small_files, root.c_str());

    bool ok = true;
    for (Measure* m : {&big, &small}) {
        std::string source_dir = root + "/" + m->what;
        for (int run = 0; run < runs && ok; ++run) {
            for (int side = 0; side < 2 && ok; ++side) {
                bool ours = (run + side) % 2 == 0;
                std::string out = std::string(ours ? "ours" : "peer") + std::to_string(run);
                fs::create_directory(root + "/" + out);
                double t = ours ? seconds([&] { ok = copy_step(m->dos_files, "C:\\" + out); })
                                : seconds([&] {
                                      std::string cmd = "cp -p " + m->cp_sources + " " + quoted(root + "/" + out);
                                      ok = std::system(cmd.c_str()) == 0;
                                  });
                ok = ok && same_files(source_dir + "/" + m->check_name, root + "/" + out + "/" + m->check_name);
                (ours ? m->ours : m->peer).push_back(t);
                fs::remove_all(root + "/" + out);
                sync();
            }
        }
        if (!ok)
            break;
        double a = median(m->ours), b = median(m->peer);
        std::printf("%-6s zuv copy_file %8.3f s   cp -p %8.3f s   ratio %.2f\n", m->what, a, b, a / b);
    }
    fs::remove_all(root);
    if (!ok)
        std::fprintf(stderr, "a copy failed or differs from its source\n");
    return ok ? 0 : 1;
}
