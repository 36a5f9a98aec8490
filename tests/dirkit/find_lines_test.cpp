// FINDFIRST and FINDNEXT through the built library: the lines of each output mode, the
// find record's fields, dates and sizes at the edges, and the modes that write nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {

// One entry's local modification time and size, with the exact line expected for it in `mode`,
// newline included.
struct LineCase {
    const char* what;
    int mode;
    int year, month, day, hour, minute, second;
    std::uint64_t size;
    const char* line;
};

TEST(FindLines, EachModeFormatsTheEntryAsItsFormatString)
{
    const auto dir = fresh_dir("LINES");
    // Seconds are kept in steps of two: 9 gives 9 / 2 = 4, shown as 08. The year is printed less
    // 1900, so 2005 shows as 105. Times outside 1980 to 2107 go to the nearest end of that range,
    // and a size of 5 * 2^30 = 5368709120 goes to 4294967295.
    const LineCase cases[] = {
        {"odd seconds round down", 0, 1994, 3, 5, 14, 7, 9, 1234,
         "NAME.EXT     94/03/05 14:07:08       1234\n"},
        {"mode 1", 1, 1994, 3, 5, 14, 7, 9, 1234, "94/03/05 14:07:08       1234 NAME.EXT    \n"},
        {"mode 2", 2, 1994, 3, 5, 14, 7, 9, 1234, "      1234 NAME.EXT     94/03/05 14:07:08\n"},
        {"mode 10", 10, 1994, 3, 5, 14, 7, 9, 1234, "NAME.EXT    \n"},
        {"a 2005 date has a 3-digit year", 0, 2005, 12, 31, 23, 59, 59, 0,
         "NAME.EXT     105/12/31 23:59:58          0\n"},
        {"before 1980", 0, 1975, 6, 1, 12, 0, 0, 7, "NAME.EXT     80/01/01 00:00:00          7\n"},
        {"after 2107", 2, 2110, 1, 1, 0, 0, 0, 7, "         7 NAME.EXT     207/12/31 23:59:58\n"},
        {"largest size", 0, 2000, 1, 1, 0, 0, 0, 4294967295u, "NAME.EXT     100/01/01 00:00:00 4294967295\n"},
        {"sizes above 32 bits are clamped", 0, 2000, 1, 1, 0, 0, 0, 5ull << 30,
         "NAME.EXT     100/01/01 00:00:00 4294967295\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir / "NAME.EXT";
        make_file(file, c.size);
        // Must follow make_file, which moves the modification time to the present.
        set_local_time(file, c.year, c.month, c.day, c.hour, c.minute, c.second);
        const Found found = find_first(c.mode, "C:\\LINES\\NAME.EXT");
        EXPECT_EQ(found.result, 0);
        EXPECT_EQ(found.line, c.line);
    }
}

TEST(FindLines, TheRecordHoldsThePackedEntry)
{
    const auto dir = fresh_dir("RECORD");
    make_file(dir / "NAME.EXT", 1234);
    set_local_time(dir / "NAME.EXT", 1994, 3, 5, 14, 7, 9);
    ASSERT_EQ(find_first(0, "C:\\RECORD\\NAME.EXT").result, 0);
    ffblk record;
    EXPECT_EQ(dirkit().get_ffblk(&record, 0), 1);
    // Packed fields are copied out before they are compared (they need not be aligned).
    const int attrib = record.ff_attrib, time = record.ff_ftime, date = record.ff_fdate;
    const std::uint32_t size = record.ff_fsize;
    EXPECT_EQ(attrib, 0);
    // Hours start at bit 11 and minutes at bit 5, and 9 seconds are stored as 4 units of two:
    // 28672 + 224 + 4 = 28900.
    EXPECT_EQ(time, 14 << 11 | 7 << 5 | 4);
    // Years count from 1980 and start at bit 9, months at bit 5: 7168 + 96 + 5 = 7269.
    EXPECT_EQ(date, (1994 - 1980) << 9 | 3 << 5 | 5);
    EXPECT_EQ(size, 1234u);
    EXPECT_STREQ(record.ff_name, "NAME.EXT");

    uftime stamp;
    // Time fills the low 16 bits and date the high 16, so the union's bit fields split the same
    // entry again: ft_tsec in units of two seconds, ft_year counted from 1980.
    stamp.u = record.ff_ftime | static_cast<std::uint32_t>(record.ff_fdate) << 16;
    EXPECT_EQ(stamp.ft.ft_tsec, 4u);
    EXPECT_EQ(stamp.ft.ft_min, 7u);
    EXPECT_EQ(stamp.ft.ft_hour, 14u);
    EXPECT_EQ(stamp.ft.ft_day, 5u);
    EXPECT_EQ(stamp.ft.ft_month, 3u);
    EXPECT_EQ(stamp.ft.ft_year, 14u);
}

TEST(FindLines, DirectoriesShowSizeZeroAndEntriesTheirAttributes)
{
    const auto dir = fresh_dir("ATTRS");
    std::filesystem::create_directory(dir / "SUB");
    set_local_time(dir / "SUB", 2001, 2, 3, 4, 5, 6);
    make_file(dir / ".hidden", 3);

    // The exact name serves as the pattern, so the first find is the entry itself and the result
    // is its attribute, 0x10 for a directory.
    Found found = find_first(0, "C:\\ATTRS\\SUB");
    EXPECT_EQ(found.result, 0x10);
    EXPECT_EQ(found.line, "SUB          101/02/03 04:05:06          0\n");

    // A hidden host name does not fit 8.3 and shows by its alias.
    found = find_first(10, "C:\\ATTRS\\HIDDEN~?");
    EXPECT_EQ(found.result, 0x02);
    EXPECT_EQ(found.line, "HIDDEN~1    \n");
}

TEST(FindLines, HostEntriesGetTheirDosAttributes)
{
    const auto dir = fresh_dir("KINDS");
    make_file(dir / "PLAIN.TXT");
    make_file(dir / "LOCKED.TXT");
    // No write permission is left, which shows as the read-only attribute 0x01.
    std::filesystem::permissions(dir / "LOCKED.TXT",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
    // Link targets are relative to the link's own directory. NOWHERE does not exist there, so this
    // link is expected with the system attribute 0x04, while LINKDIR below reaches REAL and counts
    // as a directory, 0x10.
    std::filesystem::create_symlink("NOWHERE", dir / "DANGLING");
    std::filesystem::create_directory(dir / "REAL");
    std::filesystem::create_directory_symlink("REAL", dir / "LINKDIR");
    make_file(dir / ".dotfile");
    struct Kind {
        const char* name;
        int mode;
        int attributes;
    };
    const Kind kinds[] = {
        {"PLAIN.TXT", 0, 0x00},
        {"LOCKED.TXT", 0, 0x01},
        {"PIPE", 0, 0x04},
        {"DANGLING", 0, 0x04},
        {"REAL", 0, 0x10},
        {"LINKDIR", 0, 0x10},
        {"DOTFIL~1", 0, 0x02},
        // Mode 10 looks up entries the directory does not call regular files in advance.
        {"PIPE", 10, 0x04},
        {"LINKDIR", 10, 0x10},
        {"LOCKED.TXT", 10, 0x01},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(find_first(k.mode, std::string("C:\\KINDS\\") + k.name).result, k.attributes);
    }
    // In mode 10 only the plain directory and the link to one are reported after "." and "..".
    std::vector<std::string> dirs;
    // Under *.* mode 10 passes over the files and the pipe, although their exact names above still
    // return them with their own attributes.
    for (Found f = find_first(10, "C:\\KINDS\\*.*"); f.result != -1; f = find_next())
        dirs.push_back(f.line);
    EXPECT_EQ(dirs, (std::vector<std::string>{".           \n", "..          \n", "LINKDIR     \n",
                                              "REAL        \n"}));
}

TEST(FindLines, OtherModesReturnTheAttributeAndLeaveTheBuffer)
{
    const auto dir = fresh_dir("MODES");
    make_file(dir / "A.TXT");
    make_file(dir / "B.TXT");
    // find_next takes no mode, so its untouched buffer shows that the mode given to find_first
    // stays in force. A.TXT and B.TXT each return attribute 0, then -1 ends the search.
    for (int mode : {3, 5, 9, 11, -1, 32767}) {
        SCOPED_TRACE(mode);
        char buffer[44];
        // The filling has no ending zero, so the comparison below covers all 44 bytes and a write
        // anywhere in the buffer shows.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(dirkit().find_first(static_cast<std::int16_t>(mode), "C:\\MODES\\*.TXT", buffer, 0), 0);
        EXPECT_EQ(dirkit().find_next(buffer, 0), 0);
        EXPECT_EQ(dirkit().find_next(buffer, 0), -1);
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
    }
}

TEST(FindLines, NoMatchOrABadPathReturnsMinusOneAndWritesNothing)
{
    const auto dir = fresh_dir("MISS");
    make_file(dir / "A.TXT");
    const char* paths[] = {
        "C:\\MISS\\*.DOC",       // nothing matches
        "C:\\MISS\\",            // empty wildcard
        "",                      // empty path
        "C:\\MISS\\A.TXT\\*.*",  // a file as a directory
        "C:\\NOWHERE\\*.*",      // no such directory
        "Q:\\*.*",               // drive not mapped
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // A live enumeration first, so that a failure must also end it.
        ASSERT_EQ(find_first(0, "C:\\MISS\\*.*").result, 0x10);
        char buffer[44];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(dirkit().find_first(0, path, buffer, 0), -1);
        // The earlier search had reported only its first entry, a directory, and A.TXT was still
        // to come. The -1 here therefore shows that the failed find_first ended that search.
        EXPECT_EQ(dirkit().find_next(buffer, 0), -1);
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
    }
}

TEST(FindLines, LongAndJapaneseNamesAreGivenBy8Point3Names)
{
    const auto dir = fresh_dir("NAMES");
    make_file(dir / "日本.txt", 1);              // 6 + 3 bytes: fits 8.3 as it is
    make_file(dir / "日本語のファイル.txt", 2);  // too long: alias
    make_file(dir / "a long name.text", 3);
    // This is the one file whose line is compared in full, so its time must be fixed; the others
    // are compared over 13 columns, which end before the date.
    set_local_time(dir / "日本語のファイル.txt", 2020, 1, 2, 3, 4, 6);
    std::vector<std::string> lines;
    for (Found f = find_first(0, "C:\\NAMES\\*.*"); f.result != -1; f = find_next())
        lines.push_back(f.line);
    // A wrong count stops the test here, since the indexes below could reach past the end.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 13), ".            ");
    EXPECT_EQ(lines[1].substr(0, 13), "..           ");
    // The order follows the 8.3 names: A sorts before the Japanese letters, and the dot of 日本.txt
    // (0x2E) before the tilde of 日本~1.TXT (0x7E).
    EXPECT_EQ(lines[2].substr(0, 13), "ALONGN~1.TEX ");
    // Column widths count UTF-8 bytes: 日本 takes 6 and .txt 4, so two blanks fill the 12-column
    // name and a third separates it from the date.
    EXPECT_EQ(lines[3].substr(0, 13), "日本.txt   ");
    EXPECT_EQ(lines[4], "日本~1.TXT 120/01/02 03:04:06          2\n");

    // The alias is accepted back, and the wildcard matches the 8.3 name, not the long one.
    EXPECT_EQ(find_first(10, "C:\\NAMES\\日本~1.TXT").line, "日本~1.TXT\n");
    // The alias keeps three letters of the extension, so text becomes TEX: *.TEX finds the file,
    // and *.TEXT, which fits only the long name, finds nothing.
    EXPECT_EQ(find_first(10, "C:\\NAMES\\*.TEX").line, "ALONGN~1.TEX\n");
    EXPECT_EQ(find_first(10, "C:\\NAMES\\*.TEXT").result, -1);
}

}  // namespace
}  // namespace dirkit_test
