// GETLONGNAME through the built library: the name on disk of the entry the find record
// describes, beside the 8.3 name or alias the record holds, and whether that entry is a
// symbolic link; after the end of an enumeration, and for a record restored by SETFFBLK
// after a nested walk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;

struct HostName {
    int result;
    std::string name;
};

HostName long_name(int size = 256)
{
    std::string buffer(static_cast<std::size_t>(size), '#');
    const int r = dirkit().get_long_name(buffer.data(), static_cast<std::int16_t>(size), 0);
    return {r, r == -1 ? buffer : std::string(buffer.c_str())};
}

// C:\LONG: 8.3 names, long names, an 8.3 name on disk that looks like an alias, names
// whose bytes are not CP932 (one not even UTF-8), and symbolic links.
fs::path make_long_tree()
{
    const fs::path dir = fresh_dir("LONG");
    for (const char* f : {"Quarterly report 2026.txt", "REPORT~1.TXT", "Report file.txt", "lower.txt",
                          "MEMO.TXT", "データ一覧.txt", "emoji \xF0\x9F\x98\x80.txt", "caf\xE9.txt"})
        make_file(dir / f);
    fs::create_directories(dir / "Long Folder" / "Inner directory");
    make_file(dir / "Long Folder" / "Inner directory" / "Deep file name.txt");
    fs::create_directory_symlink("Long Folder", dir / "LINKDIR");
    fs::create_symlink("MEMO.TXT", dir / "Link to memo.txt");
    return dir;
}

TEST(LongName, GivesTheNameOnDiskOfEveryEntryFound)
{
    make_long_tree();
    struct Case {
        const char* host;
        int link;
    };
    const Case cases[] = {
        {".", 0},
        {"..", 0},
        {"Quarterly report 2026.txt", 0},
        {"REPORT~1.TXT", 0},
        {"Report file.txt", 0},
        {"lower.txt", 0},
        {"MEMO.TXT", 0},
        {"データ一覧.txt", 0},
        {"emoji \xF0\x9F\x98\x80.txt", 0},
        {"caf\xE9.txt", 0},
        {"Long Folder", 0},
        {"LINKDIR", 1},
        {"Link to memo.txt", 1},
    };
    std::map<std::string, int> expected, found;
    for (const Case& c : cases)
        expected[c.host] = c.link;
    std::map<std::string, std::string> alias_of;
    for (Found f = find_first(0, "C:\\LONG\\*.*"); f.result != -1; f = find_next()) {
        const HostName h = long_name();
        EXPECT_NE(h.result, -1) << f.line;
        found[h.name] = h.result;
        alias_of[h.name] = name_of(f.line);
    }
    EXPECT_EQ(found, expected);
    // The 8.3 names as they stand are given back unchanged; aliases lead to their names.
    EXPECT_EQ(alias_of["MEMO.TXT"], "MEMO.TXT");
    EXPECT_EQ(alias_of["lower.txt"], "lower.txt");
    EXPECT_EQ(alias_of["REPORT~1.TXT"], "REPORT~1.TXT");
    EXPECT_EQ(alias_of["Report file.txt"], "REPORT~2.TXT");
    EXPECT_EQ(alias_of["Quarterly report 2026.txt"], "QUARTE~1.TXT");
    EXPECT_EQ(alias_of["Long Folder"], "LONGFO~1");
}

TEST(LongName, NeedsRoomForTheWholeName)
{
    make_long_tree();
    const std::string name = "Quarterly report 2026.txt";
    ASSERT_EQ(find_first(0, "C:\\LONG\\QUARTE~1.TXT").result, 0);
    const int exact = static_cast<int>(name.size()) + 1;
    struct Case {
        int size;
        int result;
    };
    for (const Case c : {Case{exact, 0}, Case{exact - 1, -1}, Case{1, -1}, Case{0, -1}, Case{-5, -1}}) {
        SCOPED_TRACE(c.size);
        const HostName h = long_name(std::max(c.size, 1));
        if (c.size < 1) {
            char untouched[4] = "##";
            EXPECT_EQ(dirkit().get_long_name(untouched, static_cast<std::int16_t>(c.size), 0), -1);
            EXPECT_STREQ(untouched, "##");
            continue;
        }
        EXPECT_EQ(h.result, c.result);
        EXPECT_EQ(h.name, c.result == -1 ? std::string(static_cast<std::size_t>(c.size), '#') : name);
    }
}

TEST(LongName, NoEntryOnceTheEnumerationHasEnded)
{
    make_long_tree();
    ASSERT_EQ(find_first(0, "C:\\LONG\\MEMO.TXT").result, 0);
    EXPECT_EQ(long_name().name, "MEMO.TXT");
    EXPECT_EQ(find_next().result, -1);
    EXPECT_EQ(long_name().result, -1);
    EXPECT_EQ(find_next().result, -1);
    EXPECT_EQ(long_name().result, -1);

    // Nothing matched; bytes the library never wrote.
    EXPECT_EQ(find_first(0, "C:\\LONG\\NONE.*").result, -1);
    EXPECT_EQ(long_name().result, -1);
    ffblk zeroes{};
    ASSERT_NE(find_first(0, "C:\\LONG\\*.*").result, -1);
    dirkit().set_ffblk(&zeroes, 0);
    EXPECT_EQ(long_name().result, -1);
}

TEST(LongName, ARecordRestoredAfterANestedWalkDescribesItsEntryAgain)
{
    make_long_tree();
    std::vector<std::string> seen;
    for (Found f = find_first(10, "C:\\LONG\\*.*"); f.result != -1; f = find_next()) {
        const HostName before = long_name();
        seen.push_back(before.name);
        if (name_of(f.line) == "." || name_of(f.line) == "..")
            continue;
        ffblk save;
        dirkit().get_ffblk(&save, 0);
        std::vector<std::string> inner;
        walk("C:\\LONG\\" + name_of(f.line) + "\\", "*.*", inner);
        EXPECT_FALSE(inner.empty());
        EXPECT_EQ(long_name().result, -1) << "the nested walk ran to its end";
        dirkit().set_ffblk(&save, 0);
        const HostName after = long_name();
        EXPECT_EQ(after.result, before.result);
        EXPECT_EQ(after.name, before.name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "LINKDIR", "Long Folder"}));
}

}  // namespace
}  // namespace dirkit_test
