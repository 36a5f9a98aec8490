// Benchmark of liblha.so against the peers measured in the same run. The corpus is made
// first (bench/bench_corpus.h): Japanese text in CP932 (the Japanese message catalogues of
// the machine), binaries (a shared library and an executable), a font, a generated text and
// 2 MB of random bytes. It is packed with our "a", with jlha (default -lh5-) and with gzip
// -6 on the concatenated corpus, and our archive is unpacked with our "x" and with `lhasa x`.
// Each run is repeated and the median wall and CPU times (user + system, of every thread,
// or of the peer's processes) kept. Goals: our archive within 0.3 % of the smallest -lh5-
// archive of the corpus (0.9793 of jlha's); our pack at most 2 x the CPU time of gzip -6
// and 0.8 x its wall time; our unpack at most 0.5 x the wall time of `lhasa x`. The packed
// size of every member in both archives (read back through liblhasa) shows which files win
// and which lose against jlha.
//
// Usage: bench_lha [RUNS [DIR]]   (5 runs by default; liblha.so is taken from beside the
// program; with DIR, the corpus files are also copied there, for per-file studies)
#include <lhasa.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_corpus.h"
#include "platform/lha_library.h"
#include "platform/shared_library.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) { return zuv::bench::read_whole_file(p.string()); }

void write_file(const fs::path& p, const std::string& bytes)
{
    zuv::bench::write_whole_file(p.string(), bytes);
}

// Packed size and method of every member of an archive, by upper-cased name.
struct Packed {
    std::uint64_t bytes = 0;
    std::string method;
};

std::map<std::string, Packed> members(const fs::path& archive)
{
    std::map<std::string, Packed> out;
    std::string name = archive.string();
    LHAInputStream* stream = lha_input_stream_from(name.data());
    if (stream == nullptr)
        return out;
    LHAReader* reader = lha_reader_new(stream);
    while (LHAFileHeader* h = lha_reader_next_file(reader)) {
        std::string member = h->filename ? h->filename : "";
        for (auto& c : member)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out[member] = {h->compressed_length, h->compress_method};
    }
    lha_reader_free(reader);
    lha_input_stream_free(stream);
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// User + system time of this process (every thread) and of its waited-for children.
double cpu_seconds()
{
    double sum = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage u;
        getrusage(who, &u);
        sum += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return sum;
}

// Each call of time_once adds one sample to both lists.
struct Times {
    std::vector<double> wall, cpu;
};

void time_once(Times& times, const std::function<void()>& before, const std::function<void()>& work)
{
    before();
    double c0 = cpu_seconds();
    auto t0 = std::chrono::steady_clock::now();
    work();
    times.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    times.cpu.push_back(cpu_seconds() - c0);
}

const char* verdict(bool met) { return met ? "met" : "NOT met"; }

void shell(const std::string& command)
{
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench_lha: failed: %s\n", command.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string tmpl = (fs::temp_directory_path() / "bench-lha-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        return 1;
    fs::path root = tmpl;
    setenv("ZUV_DRIVES", ("C=" + root.string()).c_str(), 1);
    decltype(zuv::platform::LhaLibrary::run) lha = nullptr;
    try {
        lha = zuv::platform::lha_library().run;
    } catch (const zuv::platform::LibraryError& e) {
        std::fprintf(stderr, "bench_lha: %s\n", e.what());
        return 1;
    }

    // The corpus.
    fs::path corpus = root / "CORPUS";
    fs::create_directories(corpus);
    const std::vector<zuv::bench::CorpusItem> items = zuv::bench::archive_corpus();
    std::string names, concatenated;
    std::uint64_t total = 0;
    std::printf("corpus:\n");
    for (const auto& item : items) {
        write_file(corpus / item.name, item.bytes);
        names += " " + item.name;
        concatenated += item.bytes;
        total += item.bytes.size();
        std::printf("  %-14s %10zu bytes\n", item.name.c_str(), item.bytes.size());
    }
    std::printf("  %-14s %10llu bytes, %d runs each, median times\n\n", "total",
                static_cast<unsigned long long>(total), runs);
    write_file(root / "CORPUS.CAT", concatenated);
    if (argc > 2) {
        fs::create_directories(argv[2]);
        for (const auto& item : items)
            write_file(fs::path(argv[2]) / item.name, item.bytes);
    }
    fs::current_path(corpus);

    std::vector<char> report(8000);
    auto ours_pack = [&] {
        if (lha(("a ..\\OURS.LZH" + names).c_str(), report.data(), 8000) != 0) {
            std::fprintf(stderr, "bench_lha: our a failed:\n%s", report.data());
            std::exit(1);
        }
    };
    auto ours_unpack = [&] {
        if (lha("x ..\\OURS.LZH ..\\OUT\\", report.data(), 8000) != 0) {
            std::fprintf(stderr, "bench_lha: our x failed:\n%s", report.data());
            std::exit(1);
        }
    };
    Times t_ours, t_jlha, t_gzip, t_x, t_lhasa;
    std::string quiet = " >/dev/null 2>&1";
    for (int i = 0; i < runs; ++i) {
        time_once(
            t_ours, [&] { fs::remove(root / "OURS.LZH"); }, ours_pack);
        time_once(
            t_jlha, [&] { fs::remove(root / "JLHA.LZH"); },
            [&] { shell("jlha aq ../JLHA.LZH" + names + quiet); });
        time_once(
            t_gzip, [] {},
            [&] {
                shell("gzip -6 -c '" + (root / "CORPUS.CAT").string() + "' > '" +
                      (root / "CORPUS.GZ").string() + "'");
            });
        time_once(
            t_x, [&] { fs::remove_all(root / "OUT"); }, ours_unpack);
        time_once(
            t_lhasa,
            [&] {
                fs::remove_all(root / "LHASA");
                fs::create_directories(root / "LHASA");
            },
            [&] { shell("cd '" + (root / "LHASA").string() + "' && lhasa xfq ../OURS.LZH" + quiet); });
    }
    // Both unpacks must give back the corpus.
    for (const auto& item : items)
        if (read_file(root / "OUT" / item.name) != item.bytes ||
            read_file(root / "LHASA" / item.name) != item.bytes) {
            std::fprintf(stderr, "bench_lha: %s did not come back unchanged\n", item.name.c_str());
            return 1;
        }

    auto size = [&](const char* name) { return static_cast<double>(fs::file_size(root / name)); };
    double s_ours = size("OURS.LZH"), s_jlha = size("JLHA.LZH"), s_gzip = size("CORPUS.GZ");
    auto wall = [](const Times& t) { return median(t.wall); };
    auto cpu = [](const Times& t) { return median(t.cpu); };
    const auto ours_members = members(root / "OURS.LZH");
    const auto jlha_members = members(root / "JLHA.LZH");
    std::printf("%-14s %10s %10s %6s %10s %6s %8s\n", "member", "bytes", "ours", "", "jlha", "", "ours/jlha");
    for (const auto& item : items) {
        const auto o = ours_members.find(item.name);
        const auto j = jlha_members.find(item.name);
        if (o == ours_members.end() || j == jlha_members.end())
            continue;
        std::printf("%-14s %10zu %10llu %6s %10llu %6s %8.4f\n", item.name.c_str(), item.bytes.size(),
                    static_cast<unsigned long long>(o->second.bytes), o->second.method.c_str(),
                    static_cast<unsigned long long>(j->second.bytes), j->second.method.c_str(),
                    static_cast<double>(o->second.bytes) / static_cast<double>(j->second.bytes));
    }
    std::printf("\n");
    std::printf("%-22s %12s %8s %10s %10s\n", "", "bytes", "of input", "wall s", "cpu s");
    auto row = [&](const char* what, double bytes, const Times& t) {
        if (bytes > 0)
            std::printf("%-22s %12.0f %7.2f%% %10.3f %10.3f\n", what, bytes, 100 * bytes / total, wall(t),
                        cpu(t));
        else
            std::printf("%-22s %12s %8s %10.3f %10.3f\n", what, "", "", wall(t), cpu(t));
    };
    row("pack: ours (a)", s_ours, t_ours);
    row("pack: jlha -lh5-", s_jlha, t_jlha);
    row("pack: gzip -6", s_gzip, t_gzip);
    row("unpack: ours (x)", 0, t_x);
    row("unpack: lhasa x", 0, t_lhasa);
    std::printf("\n");
    const double size_ratio = s_ours / s_jlha;
    const double cpu_ratio = cpu(t_ours) / cpu(t_gzip);
    const double pack_wall = wall(t_ours) / wall(t_gzip);
    const double unpack_wall = wall(t_x) / wall(t_lhasa);
    // No -lh5- archive of this corpus comes below 0.9793 of jlha's (an exhaustive encoder
    // without time limit reached that); ours is to stay within 0.3 % of it.
    std::printf("size ours / jlha              %.4f  (goal <= 0.982, the -lh5- bound 0.9793 + 0.3 %%: %s)\n",
                size_ratio, verdict(size_ratio <= 0.9793 * 1.003));
    std::printf("size ours / gzip -6           %.4f\n", s_ours / s_gzip);
    std::printf("pack cpu ours / gzip -6       %.3f  (goal <= 2: %s)\n", cpu_ratio, verdict(cpu_ratio <= 2));
    std::printf("pack wall ours / gzip -6      %.3f  (goal <= 0.8: %s)\n", pack_wall,
                verdict(pack_wall <= 0.8));
    std::printf("pack wall ours / jlha         %.3f  (jlha includes the Java start-up)\n",
                wall(t_ours) / wall(t_jlha));
    std::printf("unpack wall ours / lhasa x    %.3f  (goal <= 0.5: %s)\n", unpack_wall,
                verdict(unpack_wall <= 0.5));
    std::printf("unpack cpu ours / lhasa x     %.3f\n", cpu(t_x) / cpu(t_lhasa));

    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root);
    return 0;
}
