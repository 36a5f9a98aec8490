// Reading ahead of a walk, inside the library, with a clock ten seconds ahead so that every
// directory of the test counts as settled: a walk gets every directory's own entries from
// the workers, sees the changes made after they read, and leaves nothing open once it goes
// elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "dirkit/directory_listing.h"
#include "dirkit/dirkit_loader.h"
#include "dirkit/read_ahead.h"
#include "platform/dos_fs.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;
using zuv::dirkit::Expect;
using zuv::dirkit::list_matching;
using zuv::dirkit::ReadAhead;

bool has_workers() { return std::thread::hardware_concurrency() > 1; }

// The files of `dir` matching "*.TXT" as "NAME size", "(unreadable)" when it cannot be read.
std::vector<std::string> files_of(const std::string& dir)
{
    const auto listing = list_matching({dir, "*.TXT"}, nullptr, Expect::kAll, ten_seconds_ahead);
    if (!listing)
        return {"(unreadable)"};
    std::vector<std::string> out;
    for (const auto& e : listing->entries) {
        if (!(e.attributes & zuv::platform::kAttrDirectory))
            out.push_back(std::string(e.name) + " " + std::to_string(e.size));
    }
    return out;
}

// The search window's walk through the listings: each directory's files, then its plain
// subdirectories, entered in order. With `settle`, the workers finish what they can before
// the walk goes on, so that every directory planned is read ahead by the time it is entered.
void walk(const std::string& dir, bool settle, std::vector<std::string>& out)
{
    for (const std::string& f : files_of(dir))
        out.push_back(dir + "\\" + f);
    const auto subdirectories = list_matching({dir, "*.*"}, nullptr, Expect::kDirectories, ten_seconds_ahead);
    if (!subdirectories)
        return;
    for (const auto& e : subdirectories->entries) {
        const std::string name = e.name;
        if (e.attributes != zuv::platform::kAttrDirectory || name == "." || name == "..")
            continue;
        if (settle)
            ReadAhead::instance().wait_until_idle();
        walk(dir + "\\" + name, settle, out);
    }
}

std::size_t open_descriptors()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST(ReadAhead, AWalkGetsEachDirectorysOwnEntries)
{
    dirkit();
    // Each directory holds a file named after it, of a size of its own. In RA a hidden
    // directory and a link are left to the walk; RAMANY has more subdirectories than the
    // read-ahead holds at a time.
    const fs::path ra = fresh_dir("RA");
    const std::vector<std::pair<std::string, int>> files = {
        {"A/A.TXT", 1},          {"A/AA/AA.TXT", 2},           {"A/AB/AB.TXT", 3}, {"B/B.TXT", 4},
        {"B/BA/BAA/BAA.TXT", 5}, {"Long Folder/inner.txt", 6}, {".hid/H.TXT", 7}};
    for (const auto& [path, size] : files) {
        fs::create_directories((ra / path).parent_path());
        make_file(ra / path, static_cast<std::uint64_t>(size));
    }
    fs::create_directory_symlink("A", ra / "LINK");
    const fs::path many = fresh_dir("RAMANY");
    std::vector<std::string> many_lines;
    for (int i = 0; i < 60; ++i) {
        const std::string name = "D" + std::to_string(10 + i);
        fs::create_directories(many / name);
        make_file(many / name / (name + ".TXT"), static_cast<std::uint64_t>(100 + i));
        many_lines.push_back("C:\\RAMANY\\" + name + "\\" + name + ".TXT " + std::to_string(100 + i));
    }
    struct Case {
        std::string root;
        std::vector<std::string> lines;
        // Read ahead when the workers are let finish before the walk goes on.
        std::size_t read_ahead;
    };
    const std::vector<Case> cases = {
        {"C:\\RA",
         {"C:\\RA\\A\\A.TXT 1", "C:\\RA\\A\\AA\\AA.TXT 2", "C:\\RA\\A\\AB\\AB.TXT 3", "C:\\RA\\B\\B.TXT 4",
          "C:\\RA\\B\\BA\\BAA\\BAA.TXT 5",
          // The link is walked as the directory it leads to.
          "C:\\RA\\LINK\\A.TXT 1", "C:\\RA\\LINK\\AA\\AA.TXT 2", "C:\\RA\\LINK\\AB\\AB.TXT 3",
          "C:\\RA\\LONGFO~1\\inner.txt 6"},
         // A, AA, AB, B, BA and BAA; the link was not expected (a walk entering it drops what
         // was read ahead, and so the long-named folder after it is read by the walk), but
         // its own AA and AB were.
         8},
        {"C:\\RAMANY", many_lines, 60},
    };
    for (const Case& c : cases) {
        for (const bool settle : {true, false}) {
            SCOPED_TRACE(c.root + (settle ? ", workers ahead" : ", workers racing the walk"));
            const std::size_t before = ReadAhead::instance().handed_over();
            std::vector<std::string> found;
            walk(c.root, settle, found);
            EXPECT_EQ(found, c.lines);
            if (settle && has_workers()) {
                EXPECT_EQ(ReadAhead::instance().handed_over() - before, c.read_ahead);
            }
        }
    }
}

TEST(ReadAhead, ChangesAfterTheReadingAheadAreSeen)
{
    dirkit();
    const fs::path root = fresh_dir("RACHANGE");
    for (const char* f : {"S1/F1.TXT", "S2/F2.TXT", "S3/F3.TXT", "S4/F4.TXT"}) {
        fs::create_directories((root / f).parent_path());
        make_file(root / f);
    }
    for (const char* d : {"S1", "S2", "S3", "S4"})
        set_local_time(root / d, 2020, 1, 1, 0, 0, 0);

    const auto subdirectories = list_matching({"C:\\RACHANGE", "*.*"}, nullptr, Expect::kDirectories,
                                              ten_seconds_ahead);
    ASSERT_TRUE(subdirectories);
    ReadAhead::instance().wait_until_idle();
    // After the workers read them: a file added, a file removed, a directory put in the
    // place of another, and a file that grew (its directory unchanged).
    make_file(root / "S1" / "NEW.TXT");
    fs::remove(root / "S2" / "F2.TXT");
    fs::rename(root / "S3", drive_c() / "RACHANGE_OLD_S3");
    fs::create_directory(root / "S3");
    make_file(root / "S3" / "G3.TXT");
    make_file(root / "S4" / "F4.TXT", 4096);
    set_local_time(root / "S4", 2020, 1, 1, 0, 0, 0);

    EXPECT_EQ(files_of("C:\\RACHANGE\\S1"), (std::vector<std::string>{"F1.TXT 0", "NEW.TXT 0"}));
    EXPECT_EQ(files_of("C:\\RACHANGE\\S2"), (std::vector<std::string>{}));
    EXPECT_EQ(files_of("C:\\RACHANGE\\S3"), (std::vector<std::string>{"G3.TXT 0"}));
    EXPECT_EQ(files_of("C:\\RACHANGE\\S4"), (std::vector<std::string>{"F4.TXT 4096"}));
    fs::remove_all(drive_c() / "RACHANGE_OLD_S3");
}

TEST(ReadAhead, AWalkThatGoesElsewhereLeavesNothingOpen)
{
    dirkit();
    const fs::path root = fresh_dir("RASTOP");
    for (int i = 0; i < 20; ++i)
        fs::create_directories(root / ("SUB" + std::to_string(i)) / "DEEPER");
    (void)files_of("D:\\");
    const std::size_t before = open_descriptors();

    {
        const auto subdirectories = list_matching({"C:\\RASTOP", "*.*"}, nullptr, Expect::kDirectories,
                                                  ten_seconds_ahead);
        ASSERT_TRUE(subdirectories);
        ReadAhead::instance().wait_until_idle();
        if (has_workers()) {
            EXPECT_GT(open_descriptors(), before + 20);
        }
    }
    (void)files_of("D:\\");
    EXPECT_EQ(open_descriptors(), before);
}

}  // namespace
}  // namespace dirkit_test
