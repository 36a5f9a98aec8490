// The watch of one directory: what counts as a change of its entries, that a question
// never blocks, and that watching another directory forgets the first.
#include "platform/directory_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/temp_drives.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

// Runs one watch over a temporary directory through a table of actions and asks after each one
// whether the directory's own entries changed. The cases share that directory and depend on their
// order: the file made by the first is read, appended to, renamed and removed by those after it.
// At the end the same watch is moved to a second directory and then offered two targets that it
// must refuse.
TEST(DirectoryWatch, EntriesMadeRemovedRenamedOrWrittenCountReadsDoNot)
{
    TempDrives drives;
    const fs::path dir = fs::path(drives.root()) / "w";
    const fs::path other = fs::path(drives.root()) / "other";
    fs::create_directories(dir / "SUB");
    fs::create_directories(other);
    std::ofstream(dir / "OLD.TXT") << "old";

    std::unique_ptr<DirectoryWatch> watch = open_directory_watch();
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(watch->watch(dir.string()));
    // SUB and OLD.TXT were made before the watch began, so they must not be told as changes.
    EXPECT_FALSE(watch->changed());

    struct Case {
        const char* what;
        std::function<void()> act;
        bool counts;
    } cases[] = {
        {"a file made", [&] { std::ofstream(dir / "NEW.TXT") << "new"; }, true},
        {"a file read",
         [&] {
             std::ifstream in(dir / "NEW.TXT");
             std::string s;
             in >> s;
         },
         false},
        {"a file written", [&] { std::ofstream(dir / "NEW.TXT", std::ios::app) << "more"; }, true},
        {"a file renamed", [&] { fs::rename(dir / "NEW.TXT", dir / "RENAMED.TXT"); }, true},
        {"a file removed", [&] { fs::remove(dir / "RENAMED.TXT"); }, true},
        {"a directory made", [&] { fs::create_directory(dir / "NEWDIR"); }, true},
        {"a file in a subdirectory", [&] { std::ofstream(dir / "SUB" / "X") << "x"; }, false},
        {"a file moved in",
         [&] {
             // The file is written outside the watched directory, so only the rename into it can
             // account for the change.
             std::ofstream(other / "IN.TXT") << "in";
             fs::rename(other / "IN.TXT", dir / "IN.TXT");
         },
         true},
        {"nothing", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(watch->changed(), c.counts);
        // The second question follows no action, so it also shows that nothing is left pending to
        // spoil the next case.
        EXPECT_FALSE(watch->changed()) << "a change is told once";
    }

    // Another directory: what happened in the first before is forgotten, and it no longer
    // counts.
    std::ofstream(dir / "BEFORE.TXT") << "x";
    // BEFORE.TXT was written without asking afterwards, so a change is still pending when the
    // watch moves.
    ASSERT_TRUE(watch->watch(other.string()));
    EXPECT_FALSE(watch->changed());
    std::ofstream(dir / "AFTER.TXT") << "x";
    EXPECT_FALSE(watch->changed());
    std::ofstream(other / "HERE.TXT") << "x";
    EXPECT_TRUE(watch->changed());

    EXPECT_FALSE(watch->watch((dir / "OLD.TXT").string())) << "a file is no directory";
    EXPECT_FALSE(watch->watch((dir / "GONE").string()));
}

}  // namespace
}  // namespace zuv::platform
