// The read-ahead of directories: readings bounded, used once, dropped when the walk goes
// elsewhere, and never used for a directory that changed after it was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dirkit/directory_listing.h"
#include "dirkit/dirkit_loader.h"
#include "dirkit/read_ahead.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;
using zuv::dirkit::Expect;
using zuv::dirkit::ReadAhead;

// Ten seconds after the real time: every directory of the test looks settled.
timespec later()
{
    timespec t = zuv::dirkit::real_time_now();
    t.tv_sec += 10;
    return t;
}

// C:\<name>\00, 01, ... with the file F<i>.TXT in each.
std::vector<std::string> make_dirs(const std::string& name, int count)
{
    const fs::path top = fresh_dir(name);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const fs::path d = top / std::to_string(100 + i).substr(1);
        fs::create_directory(d);
        make_file(d / ("F" + std::to_string(i) + ".TXT"));
        paths.push_back(d.string());
    }
    return paths;
}

std::vector<std::string> names_of(const std::optional<zuv::dirkit::Reading>& reading)
{
    if (!reading)
        return {"(none)"};
    return reading->names->names;
}

TEST(ReadAhead, ReadingsAreTakenOnceInOrderAndDroppedWhenSkippedOrReplaced)
{
    dirkit();
    const std::vector<std::string> d = make_dirs("AHEAD", 4);
    ReadAhead ahead;
    ahead.start(d, later);
    ahead.wait_idle();
    EXPECT_EQ(ahead.readings_held(), 4u);
    EXPECT_EQ(names_of(ahead.take(d[1])), std::vector<std::string>{"F1.TXT"});
    EXPECT_EQ(names_of(ahead.take(d[0])), std::vector<std::string>{"(none)"}) << "skipped, so dropped";
    EXPECT_EQ(names_of(ahead.take(d[1])), std::vector<std::string>{"(none)"}) << "used once";
    EXPECT_EQ(names_of(ahead.take(drive_c().string())), std::vector<std::string>{"(none)"}) << "not in the list";
    EXPECT_EQ(ahead.readings_held(), 2u);

    ahead.start({d[0]}, later);
    ahead.wait_idle();
    EXPECT_EQ(ahead.readings_held(), 1u);
    EXPECT_EQ(names_of(ahead.take(d[3])), std::vector<std::string>{"(none)"}) << "replaced";
    EXPECT_EQ(names_of(ahead.take(d[0])), std::vector<std::string>{"F0.TXT"});
    ahead.drop();
    EXPECT_EQ(ahead.readings_held(), 0u);
}

TEST(ReadAhead, ReadsNoFurtherAheadThanItsWindow)
{
    dirkit();
    const std::vector<std::string> d = make_dirs("WINDOW", static_cast<int>(ReadAhead::kMostAhead) + 8);
    ReadAhead ahead;
    ahead.start(d, later);
    ahead.wait_idle();
    EXPECT_EQ(ahead.readings_held(), ReadAhead::kMostAhead);
    // Taking the first few lets it read on, up to the window again.
    for (std::size_t i = 0; i < ReadAhead::kMostAhead / 2 + 1; ++i)
        EXPECT_EQ(names_of(ahead.take(d[i])), std::vector<std::string>{"F" + std::to_string(i) + ".TXT"});
    ahead.wait_idle();
    EXPECT_EQ(ahead.readings_held(), ReadAhead::kMostAhead);
}

TEST(ReadAhead, ADirectoryChangedAfterItsReadingIsReadAgain)
{
    dirkit();
    make_dirs("CHANGED", 2);
    const auto listed = [](const std::string& dir, Expect expect) {
        std::vector<std::string> out;
        if (const auto listing = zuv::dirkit::list_matching({dir, "*.*"}, nullptr, expect, later))
            for (const auto& e : listing->entries)
                out.emplace_back(e.name);
        return out;
    };
    // Listing the subdirectories reads them ahead.
    ASSERT_EQ(listed("C:\\CHANGED", Expect::kDirectories), (std::vector<std::string>{".", "..", "00", "01"}));
    zuv::dirkit::read_ahead().wait_idle();
    ASSERT_EQ(zuv::dirkit::read_ahead().readings_held(), 2u);

    make_file(drive_c() / "CHANGED" / "01" / "NEW.TXT");
    EXPECT_EQ(listed("C:\\CHANGED\\00", Expect::kAll), (std::vector<std::string>{".", "..", "F0.TXT"}));
    EXPECT_EQ(zuv::dirkit::read_ahead().readings_held(), 1u) << "the reading of 00 was used";
    EXPECT_EQ(listed("C:\\CHANGED\\01", Expect::kAll), (std::vector<std::string>{".", "..", "F1.TXT", "NEW.TXT"}));
    EXPECT_EQ(zuv::dirkit::read_ahead().readings_held(), 0u);
}

}  // namespace
}  // namespace dirkit_test
