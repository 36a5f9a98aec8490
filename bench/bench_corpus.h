// The corpus of the archive benchmarks: Japanese text in CP932 (the Japanese message
// catalogues of the machine), binaries (a shared library and an executable), a font, a
// generated text and 2 MB of random bytes.
#pragma once

#include <string>
#include <vector>

namespace zuv::bench {

struct CorpusItem {
    std::string name;
    std::string bytes;
};

std::vector<CorpusItem> archive_corpus();

std::string read_whole_file(const std::string& path);
void write_whole_file(const std::string& path, const std::string& bytes);

}  // namespace zuv::bench
