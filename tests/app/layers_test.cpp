// The folders of the program include downward only: every `#include "folder/..."` of a
// source file names its own folder or a folder of a lower layer, and nothing outside app/
// and its tests includes a header of app/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;

// Layer of each folder, the top first; folders of one layer do not include each other.
const std::map<std::string, int> kLayers = {
    {"app", 1},      {"archive", 2}, {"search", 2},   {"titles", 2},  {"fileops", 3},
    {"launch", 3},   {"listing", 4}, {"comments", 5}, {"toolbar", 6}, {"voice", 7},
    {"settings", 8}, {"forms", 9},   {"core", 9},     {"ui", 10},     {"platform", 11},
};

// The folder of an `#include "folder/..."` line; "" for any other line.
std::string included_folder(const std::string& line)
{
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
        return "";
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return "";
    const auto quote = line.find_first_not_of(" \t", word + 7);
    if (quote == std::string::npos || line[quote] != '"')
        return "";
    const auto slash = line.find('/', quote + 1);
    const auto close = line.find('"', quote + 1);
    if (slash == std::string::npos || slash > close)
        return "";
    return line.substr(quote + 1, slash - quote - 1);
}

// Every "folder/..." include of the source files below `dir`, as (file, included folder).
std::vector<std::pair<std::string, std::string>> includes_below(const fs::path& dir)
{
    std::vector<std::pair<std::string, std::string>> found;
    if (!fs::exists(dir))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (std::string folder = included_folder(line); !folder.empty())
                found.emplace_back(entry.path().string(), std::move(folder));
    }
    return found;
}

TEST(Layers, FoldersIncludeTheirOwnOrLowerLayersOnly)
{
    for (const auto& [folder, layer] : kLayers) {
        for (const auto& [file, included] : includes_below(source_tree() / folder)) {
            const auto other = kLayers.find(included);
            if (included == folder || other == kLayers.end())
                continue;
            EXPECT_GT(other->second, layer)
                << file << " includes " << included << "/ (layer " << other->second
                << ", its own is " << layer << ")";
        }
    }
}

TEST(Layers, OnlyTheProgramAndItsTestsIncludeApp)
{
    for (const char* dir : {"bench", "tests", "dirkit", "lha"})
        for (const auto& [file, included] : includes_below(source_tree() / dir))
            EXPECT_TRUE(included != "app" || file.find("/tests/app/") != std::string::npos)
                << file << " includes a header of app/";
}

}  // namespace
}  // namespace zuv::testing
