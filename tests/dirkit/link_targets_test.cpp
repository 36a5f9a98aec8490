// Symbolic links whose targets cannot be reached, through the built library: a link to a
// missing name and links that loop (to themselves, or to each other) are entries of their
// directory like any other, listed as system entries of size 0 with the link's own date,
// and never reported as directories to descend into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;

fs::path make_link_dir()
{
    const fs::path dir = fresh_dir("LINKS");
    fs::create_symlink("NOWHERE", dir / "DANGLING");
    fs::create_symlink("SELF", dir / "SELF");
    fs::create_symlink("PONG", dir / "PING");
    fs::create_symlink("PING", dir / "PONG");
    fs::create_directory(dir / "SUB");
    return dir;
}

TEST(LinkTargets, UnreachableTargetsAreListedAlike)
{
    make_link_dir();
    struct Case {
        const char* name;
        int mode;
    };
    const Case cases[] = {
        {"DANGLING", 0}, {"SELF", 0}, {"PING", 0}, {"PONG", 0}, {"DANGLING", 10}, {"SELF", 10}, {"PING", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(c.mode));
        const Found found = find_first(c.mode, std::string("C:\\LINKS\\") + c.name);
        EXPECT_EQ(found.result, 0x04);
        if (c.mode == 0) {
            EXPECT_EQ(found.line.substr(0, 12), (std::string(c.name) + "        ").substr(0, 12));
            EXPECT_EQ(found.line.substr(found.line.size() - 12), "          0\n");
        }
    }
}

TEST(LinkTargets, AWholeListingHoldsEveryLinkAndAWalkEntersNone)
{
    make_link_dir();
    std::vector<std::string> all;
    for (Found f = find_first(0, "C:\\LINKS\\*.*"); f.result != -1; f = find_next())
        all.push_back(f.line.substr(0, 12) + " " + std::to_string(f.result));
    EXPECT_EQ(all, (std::vector<std::string>{".            16", "..           16", "DANGLING     4",
                                             "PING         4", "PONG         4", "SELF         4",
                                             "SUB          16"}));

    std::vector<std::string> dirs;
    for (Found f = find_first(10, "C:\\LINKS\\*.*"); f.result != -1; f = find_next())
        dirs.push_back(f.line);
    EXPECT_EQ(dirs, (std::vector<std::string>{".           \n", "..          \n", "SUB         \n"}));
}

}  // namespace
}  // namespace dirkit_test
