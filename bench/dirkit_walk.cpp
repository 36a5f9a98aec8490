// Benchmark of libdirkit.so: walks a generated tree (about 100,000 files in 10,000
// directories, some with long and Japanese names) the way the search window does - the
// files of each directory with mode 0 and the pattern, the subdirectories with mode 10 and
// "*.*", the find record parked with GETFFBLK/SETFFBLK around each descent - and in the
// same run times `find ROOT -iname PATTERN` on the same tree (and, for comparison, the same
// find printing each match's size and date, which the find record holds). Prints the
// medians of five runs each (wall-clock and CPU time), their ratios, and the process's
// memory: resident size after walking a small part of the tree and after walking all of
// it, and the peak. Then the whole search of the
// search window (the walk, the result list and the long-name paths, headless under the
// scripted UI) against `find -iname` in the same way, with the memory before and after.
//
// Usage: bench_dirkit [TOP_DIRECTORIES]   (default 25: 25 x 20 x 20 leaf directories)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/search_window_run.h"
#include "dirkit/dirkit.h"
#include "platform/dirkit_library.h"
#include "platform/dos_attributes.h"
#include "platform/shared_library.h"

namespace fs = std::filesystem;

namespace {

using DirKit = zuv::platform::DirkitLibrary;

DirKit load_dirkit()
{
    try {
        return zuv::platform::dirkit_library();
    } catch (const zuv::platform::LibraryError& e) {
        std::fprintf(stderr, "bench_dirkit: %s\n", e.what());
        std::exit(1);
    }
}

void touch(const fs::path& p)
{
    int fd = open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(p.c_str());
        std::exit(1);
    }
    close(fd);
}

// TOP x 20 x 20 leaf directories of ten files each; every fifth leaf and one file in ten
// have long names, one in ten a Japanese one.
void generate(const fs::path& root, int top, long& dirs, long& files)
{
    char name[128];
    for (int a = 0; a < top; ++a) {
        std::snprintf(name, sizeof name, "T%02d", a);
        const fs::path pa = root / name;
        for (int b = 0; b < 20; ++b) {
            std::snprintf(name, sizeof name, "Mid%02d", b);
            const fs::path pb = pa / name;
            for (int c = 0; c < 20; ++c) {
                const long leaf = (a * 20L + b) * 20 + c;
                if (c % 5 == 0)
                    std::snprintf(name, sizeof name, "Long directory name %ld", leaf);
                else
                    std::snprintf(name, sizeof name, "L%03d", c);
                const fs::path pc = pb / name;
                fs::create_directories(pc);
                for (int f = 0; f < 10; ++f) {
                    const long n = leaf * 10 + f;
                    switch (f) {
                    case 0: std::snprintf(name, sizeof name, "Quarterly report %ld.txt", n); break;
                    case 1: std::snprintf(name, sizeof name, "データ%ld.txt", n); break;
                    case 2: std::snprintf(name, sizeof name, "MEMO%d.TXT", f); break;
                    case 3:
                    case 4: std::snprintf(name, sizeof name, "f%05ld.txt", n % 100000); break;
                    case 5: std::snprintf(name, sizeof name, "g%d.c", f); break;
                    case 6: std::snprintf(name, sizeof name, "h%d.doc", f); break;
                    default: std::snprintf(name, sizeof name, "data%d.bin", f); break;
                    }
                    touch(pc / name);
                    ++files;
                }
                ++dirs;
            }
            ++dirs;
        }
        ++dirs;
    }
}

struct Walk {
    const DirKit& k;
    std::string pattern;
    long found = 0;
    long directories = 0;

    static std::string name_of(const char* line)
    {
        std::string name(line, std::min<std::size_t>(12, std::char_traits<char>::length(line)));
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n'))
            name.pop_back();
        return name;
    }

    void walk(const std::string& d)
    {
        char line[44];
        ffblk save;
        ++directories;
        for (int r = k.find_first(0, (d + pattern).c_str(), line, 0); r != -1; r = k.find_next(line, 0)) {
            if (r != zuv::platform::kAttrDirectory)
                ++found;
        }
        for (int r = k.find_first(10, (d + "*.*").c_str(), line, 0); r != -1; r = k.find_next(line, 0)) {
            const std::string name = name_of(line);
            if (name != "." && name != ".." && r == zuv::platform::kAttrDirectory) {
                k.get_ffblk(&save, 0);
                walk(d + name + "\\");
                k.set_ffblk(&save, 0);
            }
        }
    }
};

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `find ROOT -iname PATTERN`, with `print` appended (e.g. a -printf that needs each match's
// status); the count of lines it wrote.
long find_count(const fs::path& root, const char* pattern, const std::string& print = "")
{
    const std::string command = "find '" + root.string() + "' -iname '" + pattern + "'" + print;
    FILE* pipe = popen(command.c_str(), "r");
    long lines = 0;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        if (std::char_traits<char>::length(buffer) > 0 &&
            buffer[std::char_traits<char>::length(buffer) - 1] == '\n')
            ++lines;
    pclose(pipe);
    return lines;
}

long resident_kib()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double cpu_seconds(int who, double* user = nullptr)
{
    rusage u{};
    getrusage(who, &u);
    if (user)
        *user = seconds(u.ru_utime);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int top = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    std::string base = (fs::temp_directory_path() / "bench-dirkit-XXXXXX").string();
    if (!mkdtemp(base.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = base;
    long dirs = 0, files = 0;
    const auto t0 = std::chrono::steady_clock::now();
    generate(root, top, dirs, files);
    std::printf("tree: %ld directories, %ld files under %s (made in %.1f s)\n", dirs, files, root.c_str(),
                seconds_since(t0));

    // A directory changed within the last second or two is read afresh by every enumeration
    // (see dirkit/directory_listing.cpp); let the new tree come to rest as a disk's would be.
    sleep(2);

    setenv("ZUV_DRIVES", ("C=" + root.string()).c_str(), 1);
    if (chdir(root.c_str()) != 0)
        return 1;
    const DirKit k = load_dirkit();
    const char* pattern = "*.TXT";

    const long rss_start = resident_kib();
    Walk part{k, pattern};
    part.walk("C:\\T00\\");
    const long rss_part = resident_kib();

    std::vector<double> ours, theirs, ours_cpu, theirs_cpu, ours_user, theirs_user, theirs_stat;
    long our_count = 0, find_found = 0, walked = 0;
    long rss_full = 0;
    for (int run = 0; run < 6; ++run) {  // the first run of each warms up and is not counted
        Walk w{k, pattern};
        double user_before = 0, user_after = 0;
        double cpu = cpu_seconds(RUSAGE_SELF, &user_before);
        auto t = std::chrono::steady_clock::now();
        w.walk("C:\\");
        const double ours_s = seconds_since(t);
        const double ours_cpu_s = cpu_seconds(RUSAGE_SELF, &user_after) - cpu;
        const double ours_user_s = user_after - user_before;
        if (run == 0)
            rss_full = resident_kib();
        cpu = cpu_seconds(RUSAGE_CHILDREN, &user_before);
        t = std::chrono::steady_clock::now();
        find_found = find_count(root, "*.txt");
        const double theirs_s = seconds_since(t);
        const double theirs_cpu_s = cpu_seconds(RUSAGE_CHILDREN, &user_after) - cpu;
        const double theirs_user_s = user_after - user_before;
        // For comparison: find asked for the size and date of each match, which a find
        // record holds and `find -iname` alone never looks up.
        t = std::chrono::steady_clock::now();
        const long stat_found = find_count(root, "*.txt", " -printf '%s %T@\\n'");
        const double stat_s = seconds_since(t);
        if (stat_found != find_found)
            std::fprintf(stderr, "find -printf found %ld, find -iname %ld\n", stat_found, find_found);
        our_count = w.found;
        walked = w.directories;
        if (run > 0) {
            theirs_stat.push_back(stat_s);
            ours.push_back(ours_s);
            theirs.push_back(theirs_s);
            ours_cpu.push_back(ours_cpu_s);
            theirs_cpu.push_back(theirs_cpu_s);
            ours_user.push_back(ours_user_s);
            theirs_user.push_back(theirs_user_s);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    const double m_ours = median(ours), m_find = median(theirs);
    std::printf("pattern %s: DIRKIT walk found %ld files in %ld directories; find -iname found %ld\n",
                pattern, our_count, walked, find_found);
    std::printf("median of %zu runs: DIRKIT walk %.3f s, find %.3f s, ratio %.2f (goal <= 1.00)\n",
                ours.size(), m_ours, m_find, m_ours / m_find);
    const double c_ours = median(ours_cpu), c_find = median(theirs_cpu);
    std::printf("median CPU time: DIRKIT walk %.3f s (user %.3f), find %.3f s (user %.3f), ratio %.2f\n",
                c_ours, median(ours_user), c_find, median(theirs_user), c_ours / c_find);
    std::printf("for comparison: find -iname -printf '%%s %%T@' (size and date of each match) %.3f s; "
                "DIRKIT walk / it %.2f\n",
                median(theirs_stat), m_ours / median(theirs_stat));
    std::printf("resident: %ld KiB before walking, %ld KiB after %ld directories, %ld KiB after %ld "
                "directories (growth %+ld KiB), %ld KiB after all runs; peak %ld KiB\n",
                rss_start, rss_part, part.directories, rss_full, walked, rss_full - rss_part, resident_kib(),
                usage.ru_maxrss);

    // The window's whole search, alternating with find as above.
    std::vector<double> window_runs, window_find;
    long window_found = 0, window_events = 0;
    const long rss_before_window = resident_kib();
    long rss_window_first = 0;
    for (int run = 0; run < 6; ++run) {
        auto t = std::chrono::steady_clock::now();
        const bench::WindowSearch done = bench::run_window_search('C', "*.txt");
        const double window_s = seconds_since(t);
        if (run == 0)
            rss_window_first = resident_kib();
        t = std::chrono::steady_clock::now();
        find_found = find_count(root, "*.txt");
        const double find_s = seconds_since(t);
        window_found = done.results;
        window_events = done.do_events;
        if (run > 0) {
            window_runs.push_back(window_s);
            window_find.push_back(find_s);
        }
    }
    const long rss_after_window = resident_kib();
    bench::close_search_window();
    const double m_window = median(window_runs), m_window_find = median(window_find);
    std::printf("search window (walk, result list, long-name paths): %ld results, events let through "
                "%ld times; find -iname found %ld\n",
                window_found, window_events, find_found);
    std::printf("median of %zu runs: search window %.3f s, find %.3f s, ratio %.2f (goal <= 1.30)\n",
                window_runs.size(), m_window, m_window_find, m_window / m_window_find);
    std::printf("resident: %ld KiB before the window's searches, %ld KiB after the first, %ld KiB "
                "after all six (growth %+ld KiB)\n",
                rss_before_window, rss_window_first, rss_after_window, rss_after_window - rss_window_first);

    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root, ignored);
    return our_count == find_found && window_found == find_found ? 0 : 2;
}
