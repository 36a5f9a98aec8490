// The directory reading inside the library, driven directly with a clock of the test's
// own: a reading kept for a directory at rest, and read again after any change, even one
// that puts the modification time back; the last directory listed held open alike however
// often it was listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "dirkit/directory_listing.h"
#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;
using zuv::dirkit::Expect;
using zuv::dirkit::list_matching;

std::vector<std::string> listed(const std::string& directory, Expect expect)
{
    std::vector<std::string> out;
    const auto listing = list_matching({directory, "*.*"}, nullptr, expect, ten_seconds_ahead);
    if (!listing)
        return {"(unreadable)"};
    for (const auto& e : listing->entries)
        out.emplace_back(e.name);
    return out;
}

TEST(DirectoryListing, ASettledDirectoryChangedBetweenReadingsIsReadAgain)
{
    dirkit();  // maps the drives
    const fs::path dir = fresh_dir("CHANGE");
    make_file(dir / "OLD.TXT");
    set_local_time(dir, 2020, 1, 1, 0, 0, 0);
    EXPECT_EQ(listed("C:\\CHANGE", Expect::kAll), (std::vector<std::string>{".", "..", "OLD.TXT"}));

    // A change that even puts the modification time back as it was.
    fs::create_directory(dir / "NEW");
    set_local_time(dir, 2020, 1, 1, 0, 0, 0);
    EXPECT_EQ(listed("C:\\CHANGE", Expect::kAll), (std::vector<std::string>{".", "..", "NEW", "OLD.TXT"}));
    fs::remove(dir / "OLD.TXT");
    set_local_time(dir, 2020, 1, 1, 0, 0, 0);
    EXPECT_EQ(listed("C:\\CHANGE", Expect::kDirectories), (std::vector<std::string>{".", "..", "NEW"}));
}

std::size_t open_descriptors()
{
    const fs::directory_iterator fds("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(fs::begin(fds), fs::end(fds)));
}

TEST(DirectoryListing, ListingOneDirectoryAgainAndAgainHoldsTheSameDescriptors)
{
    dirkit();
    const fs::path dir = fresh_dir("AGAIN");
    make_file(dir / "A.TXT");
    (void)listed("C:\\AGAIN", Expect::kAll);
    const std::size_t after_first = open_descriptors();
    for (int i = 2; i <= 4; ++i) {
        (void)listed("C:\\AGAIN", Expect::kAll);
        EXPECT_EQ(open_descriptors(), after_first) << "after listing " << i;
    }
}

}  // namespace
}  // namespace dirkit_test
