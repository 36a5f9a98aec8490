// Benchmark of unpacking through libarchive (archive kinds other than LHA) against
// `bsdtar -xf` on the same archive, measured side by side in the same run. The corpus is
// that of the LHA benchmark (bench_corpus.h); it is packed by bsdtar into a ZIP (deflate)
// and a tar.xz (and 5,000 files of 1 KB in 50 directories into a ZIP, where the work around
// each member counts most), and each is unpacked by our extraction (the kind told from the content,
// then the members written under our rules) and by bsdtar. Each run is repeated, the
// median wall times kept. Goal: ours at most 1.1 x bsdtar's wall time on each.
//
// Usage: bench_unarc [RUNS]   (7 runs by default)
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/libarchive_extract.h"
#include "bench/bench_corpus.h"

namespace fs = std::filesystem;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double seconds(const std::function<void()>& work)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void shell(const std::string& command)
{
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench_unarc: failed: %s\n", command.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::string tmpl = (fs::temp_directory_path() / "bench-unarc-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        return 1;
    const fs::path root = tmpl;
    const fs::path corpus = root / "CORPUS";
    fs::create_directories(corpus);
    const auto items = zuv::bench::archive_corpus();
    std::uint64_t total = 0;
    std::string names;
    for (const auto& item : items) {
        zuv::bench::write_whole_file((corpus / item.name).string(), item.bytes);
        total += item.bytes.size();
        names += " " + item.name;
    }
    std::printf("corpus: %zu files, %llu bytes; %d runs each, median wall times\n\n", items.size(),
                static_cast<unsigned long long>(total), runs);
    // Besides, many small files, where the work around each member counts most.
    const fs::path many = root / "MANY";
    for (int d = 0; d < 50; ++d) {
        const fs::path dir = many / ("D" + std::to_string(d));
        fs::create_directories(dir);
        for (int f = 0; f < 100; ++f)
            zuv::bench::write_whole_file((dir / ("F" + std::to_string(f) + ".TXT")).string(),
                                         items[0].bytes.substr(static_cast<std::size_t>(f) * 1024, 1024));
    }
    struct Kind {
        const char* archive;
        const char* pack;  // bsdtar options
        bool many;         // of the many small files, else of the corpus
    };
    const std::vector<Kind> kinds = {{"CORPUS.ZIP", "--format zip -cf", false},
                                     {"CORPUS.TAR.XZ", "-cJf", false},
                                     {"MANY.ZIP", "--format zip -cf", true}};
    const std::string quiet = " >/dev/null 2>&1";
    bool all_met = true;
    std::printf("%-14s %12s %10s %10s %8s\n", "archive", "bytes", "ours s", "bsdtar s", "ratio");
    for (const Kind& k : kinds) {
        const fs::path archive = root / k.archive;
        shell("cd '" + (k.many ? many : corpus).string() + "' && bsdtar " + k.pack + " '" + archive.string() +
              "' " + (k.many ? std::string("D*") : names) + quiet);
        std::vector<double> ours, peer;
        const fs::path ours_out = root / "OURS", peer_out = root / "BSDTAR";
        for (int i = 0; i < runs; ++i) {
            fs::remove_all(ours_out);
            fs::remove_all(peer_out);
            fs::create_directories(peer_out);
            // Each measures from a cold start of its work, the page cache warm for both.
            sync();
            ours.push_back(seconds([&] {
                zuv::UnpackProgress progress;
                if (zuv::archive_kind(archive.string()) != zuv::ArchiveKind::libarchive) {
                    std::fprintf(stderr, "bench_unarc: %s not told as a libarchive kind\n", k.archive);
                    std::exit(1);
                }
                const auto outcome = zuv::extract_with_libarchive(archive.string(), k.archive,
                                                                  ours_out.string(), progress);
                if (outcome.result != 0) {
                    std::fprintf(stderr, "bench_unarc: our unpack failed:\n%s\n", outcome.report.c_str());
                    std::exit(1);
                }
            }));
            sync();
            peer.push_back(seconds([&] {
                shell("bsdtar -xf '" + archive.string() + "' -C '" + peer_out.string() + "'" + quiet);
            }));
        }
        if (k.many &&
            (!fs::exists(ours_out / "D49" / "F99.TXT") || !fs::exists(peer_out / "D49" / "F99.TXT"))) {
            std::fprintf(stderr, "bench_unarc: the small files did not come out\n");
            return 1;
        }
        for (const auto& item : items)
            if (!k.many && (zuv::bench::read_whole_file((ours_out / item.name).string()) != item.bytes ||
                            zuv::bench::read_whole_file((peer_out / item.name).string()) != item.bytes)) {
                std::fprintf(stderr, "bench_unarc: %s did not come back unchanged\n", item.name.c_str());
                return 1;
            }
        const double ratio = median(ours) / median(peer);
        all_met = all_met && ratio <= 1.1;
        std::printf("%-14s %12llu %10.4f %10.4f %8.3f  (goal <= 1.1: %s)\n", k.archive,
                    static_cast<unsigned long long>(fs::file_size(archive)), median(ours), median(peer),
                    ratio, ratio <= 1.1 ? "met" : "NOT met");
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root);
    return all_met ? 0 : 2;
}
