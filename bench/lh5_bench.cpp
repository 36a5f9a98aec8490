// Benchmark of the -lh5- encoder. Builds a corpus in a temporary directory (Japanese text
// in CP932, a shared library, an executable, a font, a generated text, random bytes) and,
// in the same run, compresses every file with our encoder (counted as stored when it does
// not shrink, as the archiver then stores it), with jlha (its member's packed size, read
// back through liblhasa) and with gzip -6. Prints sizes, median times
// and the ratios ours/jlha (size) and ours/gzip (time). Every stream we make is decoded
// by liblhasa and compared before its figures count.
#include "lha/lh5/lh5_encoder.h"
#include "tests/lha/lh5_memory.h"
#include "tests/lha/lhasa_memory.h"

#include <lhasa.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
// An odd number, so that the median is a time really measured.
constexpr int kRuns = 3;

Bytes read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const Bytes& b)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Returns the status from std::system, 0 when the command succeeded. Only the jlha call looks at
// it; the other steps show a failure through an empty or absent file.
int run(const std::string& command) { return std::system(command.c_str()); }

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The seed is fixed and the numbers are taken straight from mt19937, whose sequence the C++
// standard defines, so every run gets the same text. Of twelve draws for the separator, one gives
// a newline, one a comma with a space and ten a plain space; about one word in forty is followed
// by a number.
Bytes generated_text(std::size_t n)
{
    static const char* words[] = {"the",   "file",   "archive", "of",      "directory", "and",
                                  "a",     "search", "window",  "comment", "to",        "listing",
                                  "drive", "is",     "copy",    "in"};
    std::mt19937 gen(42);
    Bytes b;
    while (b.size() < n) {
        const char* w = words[gen() % std::size(words)];
        b.insert(b.end(), w, w + std::strlen(w));
        const unsigned r = gen() % 12;
        b.push_back(r == 0 ? '\n' : r == 1 ? ',' : ' ');
        if (r == 1)
            b.push_back(' ');
        if (gen() % 40 == 0) {
            const std::string num = std::to_string(gen() % 100000);
            b.insert(b.end(), num.begin(), num.end());
            b.push_back(' ');
        }
    }
    // The last word, separator or number may have gone past n, so the text is cut to exactly n
    // bytes.
    b.resize(n);
    return b;
}

// One row of the table: sizes in bytes, times in seconds. A jlha size of 0 means that no packed
// size could be had, and the printing code tests for it before dividing.
struct Figures {
    std::string name;
    std::size_t size = 0;
    std::size_t ours = 0;
    std::size_t jlha = 0;
    std::size_t gzip = 0;
    double ours_s = 0;
    double ours_cpu = 0;
    double gzip_s = 0;
};

// Takes a copy, so the caller's order is left alone. The list must not be empty; for an even count
// the upper of the two middle values is returned.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The stream is handed over even when the encoder reports failure, so the caller has to look at
// the return value as well.
bool encode(const Bytes& input, Bytes& stream)
{
    zuv::lha::test::Encoded e = zuv::lha::test::encode_memory(input);
    stream = std::move(e.stream);
    return e.result.ok;
}

// The original size tells the decoder how many bytes to produce. The comparison covers length and
// content, so a short result fails too.
bool decodes_to(const Bytes& stream, const Bytes& original)
{
    return zuv::lha::test::lhasa_decode("-lh5-", stream, original.size()).data == original;
}

// Packs one file and reads the compressed length from the first header of the new archive. Returns
// 0 when jlha fails, the archive can't be opened or it has no member.
std::size_t jlha_packed_size(const std::string& dir, const std::string& file)
{
    const std::string archive = dir + "/jlha.lzh";
    // An archive left from the previous file would otherwise be added to, and the first header
    // could then belong to another member.
    std::remove(archive.c_str());
    // The cd happens in the shell that std::system starts, so this process keeps its own working
    // directory.
    if (run("cd " + quoted(dir) + " && jlha aq jlha.lzh " + quoted(file) + " >/dev/null 2>&1") != 0)
        return 0;
    std::string path = archive;
    LHAInputStream* in = lha_input_stream_from(path.data());
    if (!in)
        return 0;
    LHAReader* reader = lha_reader_new(in);
    LHAFileHeader* h = lha_reader_next_file(reader);
    // The header belongs to the reader, so the length is copied out before the reader is freed.
    // The reader in turn goes before the stream it reads from.
    const std::size_t packed = h ? h->compressed_length : 0;
    lha_reader_free(reader);
    lha_input_stream_free(in);
    return packed;
}

}  // namespace

// With a directory argument, the corpus is made there and kept.
int main(int argc, char** argv)
{
    char tmpl[] = "/tmp/lh5-bench-XXXXXX";
    const bool keep = argc > 1;
    if (!keep && !mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    // With an argument, mkdtemp is never called and the template goes unused.
    const std::string dir = keep ? argv[1] : tmpl;
    run("mkdir -p " + quoted(dir));

    // iconv -c drops characters that CP932 can't hold, and head stops at 400 KiB. Without Japanese
    // manual pages the redirection still leaves an empty file, which the main loop skips.
    run("for f in /usr/share/man/ja/man*/*.gz; do zcat \"$f\"; done 2>/dev/null"
        " | iconv -c -f UTF-8 -t CP932 2>/dev/null | head -c 409600 > " +
        quoted(dir + "/ja_cp932.txt"));
    struct Source {
        const char* name;
        std::string from;
    };
    const Source copies[] = {
        {"libQt6Widgets.so.6", "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6"},
        {"cmake", "/usr/bin/cmake"},
        {"ipag.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
    };
    // The -L copies the file behind a symbolic link, as a shared library's name often is one. A
    // source that isn't installed just leaves no copy, and its row is skipped later.
    for (const auto& c : copies)
        run("cp -L " + quoted(c.from) + " " + quoted(dir + "/" + c.name));
    write_file(dir + "/generated.txt", generated_text(1 << 20));
    Bytes random(2 << 20);
    std::mt19937 gen(7);
    // Each byte is the low eight bits of one generator output; the fixed seed makes the 2 MiB the
    // same in every run.
    for (auto& b : random)
        b = static_cast<std::uint8_t>(gen());
    write_file(dir + "/random.bin", random);

    const char* names[] = {"ja_cp932.txt", "libQt6Widgets.so.6", "cmake",
                           "ipag.ttf",     "generated.txt",      "random.bin"};
    std::vector<Figures> all;
    bool sound = true;
    for (const char* name : names) {
        const std::string path = dir + "/" + name;
        // A file that can't be opened reads as empty, so this one test covers both missing and
        // empty corpus files.
        const Bytes input = read_file(path);
        if (input.empty()) {
            std::printf("%-20s missing, skipped\n", name);
            continue;
        }
        Figures f;
        f.name = name;
        f.size = input.size();
        Bytes stream;
        std::vector<double> times;
        std::vector<double> cpu;
        for (int k = 0; k < kRuns; ++k) {
            const auto t0 = Clock::now();
            // std::clock adds up the processor time of all threads in the process, so with several
            // threads at work this figure can exceed the wall time.
            const std::clock_t c0 = std::clock();
            // The encode call stands left of the && so that it still runs, and is still timed,
            // after an earlier failure has made the flag false.
            sound = encode(input, stream) && sound;
            cpu.push_back(double(std::clock() - c0) / CLOCKS_PER_SEC);
            times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
        f.ours_s = median(times);
        f.ours_cpu = median(cpu);
        // A member that does not shrink is stored (-lh0-), as the archiver does.
        f.ours = std::min(stream.size(), input.size());
        // This checks the stream of the last timed run. A mismatch clears the flag, which turns
        // the exit status to 1.
        if (!decodes_to(stream, input)) {
            std::printf("%-20s OUR STREAM DOES NOT DECODE\n", name);
            sound = false;
        }
        times.clear();
        for (int k = 0; k < kRuns; ++k) {
            const auto t0 = Clock::now();
            // Reading the input, writing the output and starting the shell all fall within gzip's
            // time, whereas our encoder works from memory to memory.
            run("gzip -6 -c " + quoted(path) + " > " + quoted(dir + "/out.gz"));
            times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
        f.gzip_s = median(times);
        // Each run overwrites out.gz, so the size is that of the last one.
        f.gzip = read_file(dir + "/out.gz").size();
        f.jlha = jlha_packed_size(dir, name);
        all.push_back(f);
    }

    std::printf("%-20s %10s %10s %10s %8s %10s %9s %9s %9s %8s\n", "file", "size", "ours", "jlha", "ours/jl",
                "gzip -6", "ours s", "ours cpu", "gzip s", "time x");
    // The total times are sums of the per-file medians. The total ratios are taken from the sums,
    // so large files weigh more than they would in an average of the rows.
    Figures total;
    total.name = "total";
    for (const auto& f : all) {
        std::printf("%-20s %10zu %10zu %10zu %8.4f %10zu %9.3f %9.3f %9.3f %8.2f\n", f.name.c_str(), f.size,
                    f.ours, f.jlha, f.jlha ? double(f.ours) / double(f.jlha) : 0.0, f.gzip, f.ours_s,
                    f.ours_cpu, f.gzip_s, f.ours_s / f.gzip_s);
        total.size += f.size;
        total.ours += f.ours;
        total.jlha += f.jlha;
        total.gzip += f.gzip;
        total.ours_s += f.ours_s;
        total.ours_cpu += f.ours_cpu;
        total.gzip_s += f.gzip_s;
    }
    std::printf("%-20s %10zu %10zu %10zu %8.4f %10zu %9.3f %9.3f %9.3f %8.2f\n", "total", total.size,
                total.ours, total.jlha, total.jlha ? double(total.ours) / double(total.jlha) : 0.0,
                total.gzip, total.ours_s, total.ours_cpu, total.gzip_s, total.ours_s / total.gzip_s);
    // The percentage is the distance of the ratio from 1: totals of 98 for ours and 100 for jlha
    // would print 2.00 % smaller.
    std::printf("size: ours %.2f %% %s than jlha -lh5- (the archive's goals are bench_lha's)\n",
                100.0 * std::abs(1.0 - double(total.ours) / double(total.jlha)),
                total.ours < total.jlha ? "smaller" : "larger");
    std::printf("time: ours %.2f x gzip -6 (gzip time includes starting the process;"
                " ours uses up to %u threads, its CPU time is %.2f x gzip's wall time)\n",
                total.ours_s / total.gzip_s, std::min(16u, std::thread::hardware_concurrency()),
                total.ours_cpu / total.gzip_s);
    // Only the directory made by mkdtemp is deleted; one named on the command line stays, with the
    // last out.gz and jlha.lzh beside the corpus.
    if (!keep)
        run("rm -rf " + quoted(dir));
    return sound ? 0 : 1;
}
