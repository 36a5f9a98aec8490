// The benchmark corpus, made the same way in every run.
#include "bench/bench_corpus.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/text_codec.h"

namespace zuv::bench {

namespace {

namespace fs = std::filesystem;

// Builds the benchmark's input files in memory from system files and from seeded generators. The
// text item is drawn from installed gettext catalogues, the table and the random bytes from
// generators with fixed seeds, so they don't vary between runs. Items taken from the system depend
// on what the machine has installed. le32 does no bounds check; its callers compare against the
// file size first.
std::uint32_t le32(const std::string& s, std::size_t at)
{
    std::uint32_t v = 0;
    // Starts at the highest byte: DE 12 04 95 becomes 0x950412DE.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The translated messages of the Japanese message catalogues, in CP932.
std::string japanese_text(std::size_t want)
{
    std::string utf8;
    std::vector<fs::path> catalogues;
    std::error_code ec;
    // With `ec` given, a missing directory makes the loop run zero times instead of throwing.
    for (const auto& e : fs::directory_iterator("/usr/share/locale/ja/LC_MESSAGES", ec))
        if (e.path().extension() == ".mo")
            catalogues.push_back(e.path());
    // Directory order is unspecified; sorting keeps the text the same from run to run.
    std::sort(catalogues.begin(), catalogues.end());
    for (const auto& path : catalogues) {
        std::string mo = read_whole_file(path.string());
        // The header fields read below end within these 28 bytes, and a file with another magic
        // number or byte order is skipped.
        if (mo.size() < 28 || le32(mo, 0) != 0x950412de)
            continue;
        std::uint32_t count = le32(mo, 8), table = le32(mo, 16);
        // Entry 0 is passed over, as gettext keeps the catalogue header there. Twice `want` is
        // enough UTF-8 because a Japanese character usually takes three bytes there and two in
        // CP932.
        for (std::uint32_t i = 1; i < count && utf8.size() < want * 2; ++i) {
            std::size_t at = table + 8 * static_cast<std::size_t>(i);
            if (at + 8 > mo.size())
                break;
            std::uint32_t length = le32(mo, at), offset = le32(mo, at + 4);
            if (offset + length > mo.size())
                break;
            utf8 += mo.substr(offset, length) + "\r\n";
        }
    }
    std::string cp932 = platform::utf8_to_cp932_lossy(utf8);
    return cp932.substr(0, std::min(cp932.size(), want));
}

std::string generated_text(std::size_t size)
{
    std::mt19937 gen(7);
    auto rng = [&gen] { return static_cast<unsigned>(gen()); };
    std::string s;
    char line[160];
    for (unsigned n = 1; s.size() < size; ++n) {
        std::snprintf(line, sizeof line, "%06u,%04u-%02u-%02u,ITEM%05u,%u.%02u,%s\r\n", n, 1990 + rng() % 10,
                      1 + rng() % 12, 1 + rng() % 28, rng() % 20000, rng() % 10000, rng() % 100,
                      (rng() % 3) ? "OK" : "RETURNED");
        s += line;
    }
    // The last line usually runs past `size`, so the text is cut to the exact length.
    return s.substr(0, size);
}

}  // namespace

std::string read_whole_file(const std::string& path)
{
    // A file that can't be opened yields an empty string, so a corpus item may have no bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_whole_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<CorpusItem> archive_corpus()
{
    std::mt19937 rng(1);
    std::string random(2 << 20, '\0');
    // The cast keeps only the low byte of each 32-bit random value.
    for (auto& c : random)
        c = static_cast<char>(rng());
    return {
        {"JAPANESE.TXT", japanese_text(400 << 10)},
        {"LIBSTDCX.SO", read_whole_file("/usr/lib/x86_64-linux-gnu/libstdc++.so.6")},
        {"BASH", read_whole_file("/usr/bin/bash")},
        {"IPAG.TTF", read_whole_file("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")},
        {"SALES.CSV", generated_text(1 << 20)},
        {"RANDOM.BIN", random},
    };
}

}  // namespace zuv::bench
