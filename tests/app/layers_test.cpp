// The folders of the program include downward only: every `#include "folder/..."` of a
// source file names its own folder or a folder of a lower layer, and nothing outside app/
// and its tests includes a header of app/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/source_tree.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;

// Layer of each folder, the top first; folders of one layer do not include each other.
const std::map<std::string, int> kLayers = {
    {"app", 1},      {"fileops", 2}, {"archive", 2}, {"search", 2}, {"launch", 3},
    {"listing", 4},  {"comments", 5}, {"toolbar", 6}, {"voice", 7},  {"settings", 8},
    {"forms", 9},    {"core", 9},    {"ui", 10},     {"platform", 11},
};

// Every "folder/..." include of the source files below `dir`, as (file, included folder).
std::vector<std::pair<std::string, std::string>> includes_below(const fs::path& dir)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
    std::vector<std::pair<std::string, std::string>> found;
    if (!fs::exists(dir))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                found.emplace_back(entry.path().string(), m[1]);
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
