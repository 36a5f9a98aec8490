// The enumeration engine inside the library, driven directly: what it keeps in memory over
// a long walk, and how a parked enumeration whose entries were dropped continues.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "dirkit/dirkit_loader.h"
#include "dirkit/enumerations.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;
using zuv::dirkit::Enumerations;
using zuv::dirkit::Expect;

// The search window's walk, on an engine of its own.
void walk(Enumerations& e, ffblk& a, const std::string& d, long& directories, std::size_t& most_slots)
{
    ++directories;
    for (bool ok = e.first(a, d + "*.*", Expect::kAll); ok; ok = e.next(a, false)) {
    }
    for (bool ok = e.first(a, d + "*.*", Expect::kDirectories); ok; ok = e.next(a, true)) {
        const std::string name = a.ff_name;
        if (name == "." || name == ".." || a.ff_attrib != 0x10)
            continue;
        ffblk save = a;
        e.saved(a);
        walk(e, a, d + name + "\\", directories, most_slots);
        most_slots = std::max(most_slots, e.slots_in_use());
        e.replaced(a, save);
        a = save;
    }
}

TEST(Enumerations, AWalkKeepsSlotsForItsNestingNotForItsLength)
{
    const fs::path dir = fresh_dir("MANY");
    const int parents = static_cast<int>(Enumerations::kMaxFinished) + 40;
    char name[16];
    for (int i = 0; i < parents; ++i) {
        std::snprintf(name, sizeof name, "P%03d", i);
        fs::create_directories(dir / name / "A");
        fs::create_directories(dir / name / "B");
        make_file(dir / name / "FILE.TXT");
    }
    Enumerations e;
    ffblk a{};
    long directories = 0;
    std::size_t most_slots = 0;
    walk(e, a, "C:\\MANY\\", directories, most_slots);
    EXPECT_EQ(directories, 1 + 3 * parents);
    // Three levels are parked at most, besides the pool of finished ones.
    EXPECT_LE(most_slots, Enumerations::kMaxFinished + 3);
    EXPECT_LE(e.slots_in_use(), Enumerations::kMaxFinished + 1);
}

TEST(Enumerations, AParkedEnumerationReadAgainContinuesAfterItsLastName)
{
    // Two directories whose entries together exceed what is kept for parked enumerations.
    const std::size_t files = Enumerations::kEntryBudget / 2 + 100;
    char name[16];
    for (const char* d : {"BIG1", "BIG2"}) {
        const fs::path dir = fresh_dir(d);
        for (std::size_t i = 0; i < files; ++i) {
            std::snprintf(name, sizeof name, "F%05zu", i);
            make_file(dir / name);
        }
    }
    Enumerations e;
    ffblk a{};
    ASSERT_TRUE(e.first(a, "C:\\BIG1\\*.*", Expect::kAll));
    for (const char* expected : {"..", "F00000", "F00001"}) {
        ASSERT_TRUE(e.next(a, false));
        ASSERT_STREQ(a.ff_name, expected);
    }
    ffblk park = a;
    e.saved(a);

    // The directory changes behind the parked enumeration: the next name goes, one comes
    // in just after the last name reported.
    fs::remove(drive_c() / "BIG1" / "F00002");
    make_file(drive_c() / "BIG1" / "F00001A");
    ASSERT_TRUE(e.first(a, "C:\\BIG2\\*.*", Expect::kAll));
    e.replaced(a, park);
    a = park;
    // Its entries were dropped: the directory is read again for the entry it described.
    const zuv::dirkit::Listing* listing = nullptr;
    const zuv::dirkit::ListedEntry* described = e.described(a, listing);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->host_name, "F00001");
    ASSERT_TRUE(e.next(a, false));
    EXPECT_STREQ(a.ff_name, "F00001A");
    ASSERT_TRUE(e.next(a, false));
    EXPECT_STREQ(a.ff_name, "F00003");
}

}  // namespace
}  // namespace dirkit_test
