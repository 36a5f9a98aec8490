// Times the DOS file system on one directory of 100,000 files (lower-case names, as a
// Linux directory has them) against std::filesystem doing the same work:
//   names:   file_names("*.*") vs. directory_iterator + is_regular_file + sort by upper name;
//   details: files("*.*") (attributes, size, date per entry) vs. iterator + status + size + time;
//   lookups: the listing's 31 size-and-date queries by upper-case name vs. a scan of the
//            directory for each name compared case-insensitively.
// Usage: bench_dos_fs [FILES] (default 100000).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/dos_names.h"

using namespace zuv::platform;
namespace fs = std::filesystem;

namespace {

// Runs the work once and returns its wall time. The lambdas passed in capture by reference, so
// their results come back through the caller's variables rather than through this function.
template <class F>
double seconds(F work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ratio is our time over the peer's, so a value below 1 means the DOS file system was faster.
void report(const char* what, double ours, double peer)
{
    std::printf("%-8s  zuv %8.3f s   std::filesystem %8.3f s   ratio %.2f\n", what, ours, peer, ours / peer);
}

}  // namespace

int main(int argc, char** argv)
{
    int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    // mkdtemp writes the generated name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/zuv-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    std::string root = pattern;
    std::string dir = root + "/big";
    fs::create_directory(dir);
    // Each file holds its own number as text, so none is empty; the lookups below rely on that
    // when they count lengths above zero.
    for (int i = 0; i < count; ++i)
        std::ofstream(dir + "/file " + std::to_string(i) + ".txt") << i;
    // Drive C: stands for the temporary root, so C:\BIG has to reach the lower-case directory
    // "big". The map must be installed before the first call of dos().
    DriveMap map;
    map.add({'C', root, kDriveFixed, ""});
    install_dos(map);
    std::printf("%d files in one directory\n", count);

    std::size_t ours_count = 0;
    std::size_t peer_count = 0;
    // A failed listing becomes an empty one through value_or, so it shows up as a count mismatch
    // at the end instead of stopping the run.
    double ours = seconds([&] { ours_count = dos().file_names("C:\\BIG", "*.*").value_or({}).size(); });
    double peer = seconds([&] {
        std::vector<std::pair<std::string, std::string>> names;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) {
                std::string n = e.path().filename().string();
                names.emplace_back(ascii_upper(n), n);
            }
        // Pairs compare by upper-case name first; the original name only orders files whose
        // upper-case names are equal.
        std::sort(names.begin(), names.end());
        peer_count = names.size();
    });
    report("names", ours, peer);

    ours = seconds([&] { ours_count += dos().files("C:\\BIG", "*.*").value_or({}).size(); });
    peer = seconds([&] {
        std::uintmax_t total = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (!fs::is_regular_file(e.status()))
                continue;
            total += e.file_size() +
                     static_cast<std::uintmax_t>(e.last_write_time().time_since_epoch().count() & 1);
            ++peer_count;
        }
        // Using the total here keeps the size and time queries from being dropped as work without
        // effect.
        if (total == 0)
            std::puts("");
    });
    report("details", ours, peer);

    // The names are spread evenly over the numbering: with 100000 files the step is 3225, giving
    // FILE 0.TXT, FILE 3225.TXT and so on up to FILE 96750.TXT.
    std::vector<std::string> wanted;
    for (int i = 0; i < 31; ++i)
        wanted.push_back(ascii_upper("file " + std::to_string(i * (count / 31)) + ".txt"));
    // Each name found adds two to the count, one for a non-zero length and one for a readable
    // date. The peer adds the same two, so 31 hits give 62 on either side.
    ours = seconds([&] {
        for (const std::string& name : wanted) {
            ours_count += dos().file_length("C:\\BIG\\" + name).value_or(0) > 0;
            ours_count += dos().file_date_time("C:\\BIG\\" + name).ok();
        }
    });
    peer = seconds([&] {
        for (const std::string& name : wanted)
            for (const auto& e : fs::directory_iterator(dir))
                if (ascii_upper(e.path().filename().string()) == name) {
                    peer_count += e.file_size() > 0;
                    peer_count += 1;
                    break;
                }
    });
    report("lookups", ours, peer);
    std::printf("checked entries: zuv %zu, std::filesystem %zu\n", ours_count, peer_count);

    // The drive map is replaced before the tree it points to is deleted.
    install_dos(DriveMap());
    fs::remove_all(root);
    // Both counts run on through all three tests, so a single comparison covers them: with 100000
    // files each should reach 100000 + 100000 + 62 = 200062.
    return ours_count == peer_count ? 0 : 1;
}
