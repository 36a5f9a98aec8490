// Benchmark of liblha.so against the peers measured in the same run. The corpus is made
// first: Japanese text in CP932 (the Japanese message catalogues of the machine), binaries
// (a shared library and an executable), a font, a generated text and 2 MB of random bytes.
// It is packed with our "a", with jlha (default -lh5-) and with gzip -6 on the
// concatenated corpus, and our archive is unpacked with our "x" and with `lhasa x`. Each
// run is repeated and the median wall and CPU times (user + system, of every thread, or of
// the peer's processes) kept. Goals: our archive at most 0.965 of jlha's; our pack at most
// 2 x the CPU time of gzip -6 and 0.8 x its wall time; our unpack at most 0.5 x the wall
// time of `lhasa x`.
//
// Usage: bench_lha [RUNS]   (5 runs by default; liblha.so is taken from beside the program)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lha_library.h"
#include "platform/shared_library.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads from the highest byte down, so 12 04 00 00 gives 0x0412. The cast keeps bytes from 0x80 up
// from being sign-extended. The caller must make sure that four bytes exist at `at`.
std::uint32_t le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The translated messages of the Japanese message catalogues, in CP932.
std::string japanese_text(std::size_t want) {
    std::string utf8;
    std::vector<fs::path> catalogues;
    // With an error code passed in, an absent directory gives an empty walk instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/share/locale/ja/LC_MESSAGES", ec))
        if (e.path().extension() == ".mo")
            catalogues.push_back(e.path());
    // Directory order is not specified; sorting makes the text the same from run to run.
    std::sort(catalogues.begin(), catalogues.end());
    for (const auto& path : catalogues) {
        std::string mo = read_file(path);
        // Only catalogues with a complete 28-byte header and the .mo magic number in little-endian
        // order are read, since le32 assumes that order throughout.
        if (mo.size() < 28 || le32(mo, 0) != 0x950412de)
            continue;
        // Offset 8 holds the number of strings and offset 16 the start of the table of
        // translations; the originals have a table of their own, not used here.
        std::uint32_t count = le32(mo, 8), table = le32(mo, 16);
        // Entry 0 is normally the catalogue's own header, so the messages start at 1. Japanese
        // takes three bytes in UTF-8 and two in CP932, so twice `want` leaves a margin: 819200
        // bytes shrink to about 546000, still above 409600.
        for (std::uint32_t i = 1; i < count && utf8.size() < want * 2; ++i) {
            // Each table entry is a length and an offset of four bytes each. With the table at
            // 100, entry 3 is at 124.
            std::size_t at = table + 8 * static_cast<std::size_t>(i);
            if (at + 8 > mo.size())
                break;
            std::uint32_t length = le32(mo, at), offset = le32(mo, at + 4);
            if (offset + length > mo.size())
                break;
            utf8 += mo.substr(offset, length) + "\r\n";
        }
    }
    std::string cp932 = zuv::platform::utf8_to_cp932_lossy(utf8);
    // The cut counts bytes, so the last two-byte character may be halved; for a compression corpus
    // only the size matters.
    return cp932.substr(0, std::min(cp932.size(), want));
}

// Makes numbered sales records with a fixed seed, so the program packs the same text each time it
// runs. Days stop at 28, which keeps every date valid in any month.
std::string generated_text(std::size_t size) {
    std::mt19937 gen(7);
    auto rng = [&gen] { return static_cast<unsigned>(gen()); };
    std::string s;
    char line[160];
    for (unsigned n = 1; s.size() < size; ++n) {
        std::snprintf(line, sizeof line, "%06u,%04u-%02u-%02u,ITEM%05u,%u.%02u,%s\r\n", n,
                      1990 + rng() % 10, 1 + rng() % 12, 1 + rng() % 28, rng() % 20000,
                      rng() % 10000, rng() % 100, (rng() % 3) ? "OK" : "RETURNED");
        s += line;
    }
    // The last record may overshoot `size` and is cut in the middle.
    return s.substr(0, size);
}

// Takes a copy to sort and needs at least one sample; main ensures that by never running fewer
// than one round.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// User + system time of this process (every thread) and of its waited-for children.
double cpu_seconds() {
    double sum = 0;
    // std::system waits for its shell, and the shell for the program it started, so a peer's time
    // has reached the children's figure when the call returns. One function can therefore measure
    // both our library, which runs in this process, and the peers.
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage u;
        getrusage(who, &u);
        // The kernel gives whole seconds and microseconds apart: 1 s and 250000 us add up to 1.25.
        sum += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return sum;
}

// Each call of time_once adds one sample to both lists.
struct Times {
    std::vector<double> wall, cpu;
};

// `before` runs ahead of both clocks, so clearing away the previous round's output is not charged
// to `work`.
void time_once(Times& times, const std::function<void()>& before,
               const std::function<void()>& work) {
    before();
    double c0 = cpu_seconds();
    auto t0 = std::chrono::steady_clock::now();
    work();
    times.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    times.cpu.push_back(cpu_seconds() - c0);
}

const char* verdict(bool met) { return met ? "met" : "NOT met"; }

// Ends the whole benchmark at the first failed command, since the time of a failed peer would make
// the ratios meaningless.
void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench_lha: failed: %s\n", command.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, and max raises that to one round, so the medians
    // always have a sample.
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // A string rather than a path, because mkdtemp writes the final name into it.
    std::string tmpl = (fs::temp_directory_path() / "bench-lha-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        return 1;
    fs::path root = tmpl;
    // Maps drive C to the temporary root. It is set ahead of the lha_library() call so that the
    // mapping is already in the environment by then.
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
    struct Item {
        std::string name;
        std::string bytes;
    };
    std::mt19937 rng(1);
    std::string random(2 << 20, '\0');
    for (auto& c : random)
        c = static_cast<char>(rng());
    // The contents stay in memory for the whole run, because the unpacked files are compared with
    // them at the end.
    std::vector<Item> items = {
        {"JAPANESE.TXT", japanese_text(400 << 10)},
        {"LIBSTDCX.SO", read_file("/usr/lib/x86_64-linux-gnu/libstdc++.so.6")},
        {"BASH", read_file("/usr/bin/bash")},
        {"IPAG.TTF", read_file("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")},
        {"SALES.CSV", generated_text(1 << 20)},
        {"RANDOM.BIN", random},
    };
    // Each name is added with a blank in front, so the list can be appended as it is to a command.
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
    // gzip makes one stream per file; packing the corpus as one file gives a single size to set
    // beside the archives.
    write_file(root / "CORPUS.CAT", concatenated);
    // The pack commands name the members without a directory and reach the archives through "..",
    // so they depend on this working directory.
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
    // Packing comes first because both unpacks read the OURS.LZH of the same round. Taking every
    // program in turn spreads a change in the machine's load over all of them instead of favouring
    // one.
    for (int i = 0; i < runs; ++i) {
        // The old archive goes first, so that each round creates one instead of updating it.
        time_once(t_ours, [&] { fs::remove(root / "OURS.LZH"); }, ours_pack);
        time_once(t_jlha, [&] { fs::remove(root / "JLHA.LZH"); },
                  [&] { shell("jlha aq ../JLHA.LZH" + names + quiet); });
        time_once(t_gzip, [] {}, [&] {
            shell("gzip -6 -c '" + (root / "CORPUS.CAT").string() + "' > '" +
                  (root / "CORPUS.GZ").string() + "'");
        });
        time_once(t_x, [&] { fs::remove_all(root / "OUT"); }, ours_unpack);
        time_once(t_lhasa,
                  [&] {
                      // lhasa unpacks into its working directory, which must exist and be empty so
                      // that no round overwrites files.
                      fs::remove_all(root / "LHASA");
                      fs::create_directories(root / "LHASA");
                  },
                  [&] { shell("cd '" + (root / "LHASA").string() + "' && lhasa xfq ../OURS.LZH" + quiet); });
    }
    // Both unpacks must give back the corpus.
    for (const auto& item : items)
        if (read_file(root / "OUT" / item.name) != item.bytes ||
            read_file(root / "LHASA" / item.name) != item.bytes) {
            // Only the last round's output is still on disk, so that is the round compared, for
            // both programs.
            std::fprintf(stderr, "bench_lha: %s did not come back unchanged\n", item.name.c_str());
            return 1;
        }

    auto size = [&](const char* name) { return static_cast<double>(fs::file_size(root / name)); };
    double s_ours = size("OURS.LZH"), s_jlha = size("JLHA.LZH"), s_gzip = size("CORPUS.GZ");
    auto wall = [](const Times& t) { return median(t.wall); };
    auto cpu = [](const Times& t) { return median(t.cpu); };
    std::printf("%-22s %12s %8s %10s %10s\n", "", "bytes", "of input", "wall s", "cpu s");
    // A size of 0 marks an unpack row, whose two size columns stay blank.
    auto row = [&](const char* what, double bytes, const Times& t) {
        if (bytes > 0)
            std::printf("%-22s %12.0f %7.2f%% %10.3f %10.3f\n", what, bytes, 100 * bytes / total,
                        wall(t), cpu(t));
        else
            std::printf("%-22s %12s %8s %10.3f %10.3f\n", what, "", "", wall(t), cpu(t));
    };
    row("pack: ours (a)", s_ours, t_ours);
    row("pack: jlha -lh5-", s_jlha, t_jlha);
    row("pack: gzip -6", s_gzip, t_gzip);
    row("unpack: ours (x)", 0, t_x);
    row("unpack: lhasa x", 0, t_lhasa);
    std::printf("\n");
    // Below 1 means that ours is smaller: 960 bytes against 1000 give 0.96 and meet the goal of
    // 0.965.
    const double size_ratio = s_ours / s_jlha;
    // These are ratios of medians, not medians of per-round ratios.
    const double cpu_ratio = cpu(t_ours) / cpu(t_gzip);
    const double pack_wall = wall(t_ours) / wall(t_gzip);
    const double unpack_wall = wall(t_x) / wall(t_lhasa);
    std::printf("size ours / jlha              %.4f  (goal <= 0.965: %s)\n", size_ratio,
                verdict(size_ratio <= 0.965));
    std::printf("size ours / gzip -6           %.4f\n", s_ours / s_gzip);
    std::printf("pack cpu ours / gzip -6       %.3f  (goal <= 2: %s)\n", cpu_ratio,
                verdict(cpu_ratio <= 2));
    std::printf("pack wall ours / gzip -6      %.3f  (goal <= 0.8: %s)\n", pack_wall,
                verdict(pack_wall <= 0.8));
    std::printf("pack wall ours / jlha         %.3f  (jlha includes the Java start-up)\n",
                wall(t_ours) / wall(t_jlha));
    std::printf("unpack wall ours / lhasa x    %.3f  (goal <= 0.5: %s)\n", unpack_wall,
                verdict(unpack_wall <= 0.5));
    std::printf("unpack cpu ours / lhasa x     %.3f\n", cpu(t_x) / cpu(t_lhasa));

    // Steps out of the corpus first, so that the process does not stand in a directory being
    // removed.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root);
    // A missed goal is only printed; the exit status reports failures to run or to restore the
    // corpus.
    return 0;
}
