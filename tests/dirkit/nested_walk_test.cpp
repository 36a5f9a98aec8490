// Walks through the built library that nest deeper than the library keeps directories open
// for (the deeper levels are opened by their whole path), over two chains whose levels have
// the same names: every level is listed, from its own directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dirkit/directory_listing.h"
#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;

TEST(NestedWalk, LevelsBeyondTheOpenDirectoriesAreWalkedByPath)
{
    // Two chains deeper than the directories kept open, side by side, each level with a file
    // of its own and a long-named level half-way.
    const int depth = zuv::dirkit::HeldDirectory::kMostHeld + 8;
    const fs::path top = fresh_dir("DEEP");
    std::vector<std::string> expected;
    for (const char* chain : {"A", "B"}) {
        fs::path host = top / chain;
        std::string dos = std::string("C:\\DEEP\\") + chain + "\\";
        for (int level = 0; level < depth; ++level) {
            const std::string file = chain + std::to_string(level) + ".TXT";
            fs::create_directories(host);
            make_file(host / file);
            expected.push_back(dos + file);
            const std::string next = level == depth / 2 ? "Long level name" : "L" + std::to_string(level);
            host /= next;
            dos += (level == depth / 2 ? "LONGLE~1" : next) + "\\";
        }
    }
    std::vector<std::string> found;
    walk("C:\\DEEP\\", "*.TXT", found);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace dirkit_test
