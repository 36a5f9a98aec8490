// Queries over real temporary drives: attributes, existence with normal attributes, length,
// date and time, and the enumeration of subdirectories, files and entries.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "platform/dos_fs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Runs the DOS-style queries of dos() against a real temporary directory mapped as drive C. SetUp
// runs anew before each test: it creates plain, hidden and read-only files, directories, a fifo
// and links, and installs the map last. Tests then add what else they need through m_drives, or
// through host calls on m_c, the host path of the drive's root, and ask about it by DOS path.
// Expected values come from fixed tables or from a second query that must agree with the first.
class DosQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_drives.write("C/plain.txt", "12345");
        m_drives.write("C/.hidden", "h");
        m_drives.write("C/readonly.txt", "r");
        // The file must exist before its mode can change; 0444 takes away every write bit, which
        // the read-only attribute is expected to reflect.
        chmod((m_c + "/readonly.txt").c_str(), 0444);
        m_drives.mkdir("C/dir");
        m_drives.mkdir("C/.git");
        m_drives.mkdir("C/locked");
        chmod((m_c + "/locked").c_str(), 0555);
        mkfifo((m_c + "/fifo").c_str(), 0644);
        // Relative targets resolve from the link's own directory, so the links stay within the
        // drive root. No test creates "missing", which keeps the last link dangling.
        symlink("plain.txt", (m_c + "/link-to-file").c_str());
        symlink("dir", (m_c + "/link-to-dir").c_str());
        symlink("missing", (m_c + "/dangling").c_str());
        m_drives.install();
    }

    TempDrives m_drives;
    std::string m_c;
};

TEST_F(DosQueries, AttributeMapping)
{
    struct Case {
        const char* path;
        int attributes;
    };
    // Attribute 0 is a plain file, so the loop turns a failed query into -1 to keep the two apart.
    // PLAIN.TXT has to find plain.txt although host names differ by case. A dangling link has no
    // target to report and counts as a system entry, like the fifo.
    const Case cases[] = {
        {"C:\\plain.txt", 0},
        {"C:\\PLAIN.TXT", 0},
        {"C:\\.hidden", kAttrHidden},
        {"C:\\readonly.txt", kAttrReadOnly},
        {"C:\\dir", kAttrDirectory},
        {"C:\\.git", kAttrDirectory | kAttrHidden},
        {"C:\\locked", kAttrDirectory},  // directories never carry the read-only bit
        {"C:\\fifo", kAttrSystem},
        {"C:\\link-to-file", 0},  // links report their target
        {"C:\\link-to-dir", kAttrDirectory},
        {"C:\\dangling", kAttrSystem},
        {"C:\\", kAttrDirectory},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos().attributes(c.path).value_or(-1), c.attributes) << c.path;
    // The error depends on where the path breaks: a missing last name is kFileNotFound, a missing
    // directory before it is kPathNotFound, and a letter without a drive is kDeviceUnavailable.
    EXPECT_EQ(dos().attributes("C:\\nothing").error(), kFileNotFound);
    EXPECT_EQ(dos().attributes("C:\\nothing\\x").error(), kPathNotFound);
    EXPECT_EQ(dos().attributes("Q:\\x").error(), kDeviceUnavailable);
}

TEST_F(DosQueries, SocketIsASystemEntry)
{
    std::string path = m_c + "/sock";
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict comparison leaves at least one byte after the path. copy() writes no terminator,
    // so that byte, zero from the initialisation of address, ends the name.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    // bind() creates the socket file, so the queries can only come after it.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(dos().attributes("C:\\SOCK").value_or(-1), kAttrSystem);
    EXPECT_FALSE(dos().exists_normal("C:\\SOCK"));
    close(fd);
}

TEST_F(DosQueries, ExistsWithNormalAttributes)
{
    struct Case {
        const char* path;
        bool exists;
    };
    // The read-only bit does not stop a file from counting, while hidden, directory and system
    // entries do not count. A failed lookup, even on an unmapped drive, gives plain false instead
    // of an error. "plain.TXT" has no drive or directory and is resolved against the current ones.
    const Case cases[] = {
        {"C:\\plain.txt", true},    {"plain.TXT", true},      {"C:\\readonly.txt", true},
        {"C:\\link-to-file", true}, {"C:\\.hidden", false},   {"C:\\dir", false},
        {"C:\\fifo", false},        {"C:\\dangling", false},  {"C:\\none", false},
        {"C:\\none\\x", false},     {"Q:\\plain.txt", false}, {"C:\\", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos().exists_normal(c.path), c.exists) << c.path;
}

TEST_F(DosQueries, LengthAndDate)
{
    // The fallback 99 differs from both 5 and 0, so a failed query cannot pass for a length.
    EXPECT_EQ(dos().file_length("C:\\plain.txt").value_or(99), 5u);
    // The link itself would measure 9 bytes, the length of its text "plain.txt"; 5 shows that the
    // target is measured.
    EXPECT_EQ(dos().file_length("C:\\link-to-file").value_or(99), 5u);
    EXPECT_EQ(dos().file_length("C:\\dir").value_or(99), 0u);
    EXPECT_EQ(dos().file_length("C:\\none").error(), kFileNotFound);

    // 5 March 1994 14:07:09 in Tokyo (the tests run with TZ=Asia/Tokyo).
    timespec times[2] = {{762844029, 0}, {762844029, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (m_c + "/plain.txt").c_str(), times, 0), 0);
    // localtime_r is not required to read TZ by itself, so tzset() has to come first.
    tzset();
    std::tm local{};
    time_t t = 762844029;
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 1994 arrives as 94 and 2 and becomes
    // 1994 and 3.
    DosDateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
    EXPECT_EQ(dos().file_date_time("C:\\PLAIN.TXT").value_or({}), expected);
    // The literal date holds only in this time zone; elsewhere the comparison with localtime_r
    // above still applies.
    if (const char* tz = std::getenv("TZ"); tz && std::string(tz) == "Asia/Tokyo") {
        EXPECT_EQ(expected, (DosDateTime{1994, 3, 5, 14, 7, 9}));
    }
    EXPECT_EQ(dos().file_date_time("C:\\none").error(), kFileNotFound);
}

TEST_F(DosQueries, EnumerationSortedByUpperCasedName)
{
    m_drives.write("C/dir/b.txt", "");
    m_drives.write("C/dir/A.TXT", "");
    m_drives.write("C/dir/c.doc", "");
    m_drives.write("C/dir/_under.txt", "");
    m_drives.write("C/dir/.dot.txt", "");
    m_drives.write("C/dir/README", "");
    m_drives.mkdir("C/dir/Zeta");
    m_drives.mkdir("C/dir/alpha");
    m_drives.mkdir("C/dir/.cache");
    symlink("alpha", (m_c + "/dir/to-alpha").c_str());
    mkfifo((m_c + "/dir/pipe.txt").c_str(), 0644);

    DosFileSystem& fs = dos();
    using Names = std::vector<std::string>;
    // Hidden directories and links to directories are listed too. Sorting by upper-cased name puts
    // "to-alpha" before "Zeta", where plain byte order would put the capital Z first.
    EXPECT_EQ(fs.subdirectory_names("C:\\DIR").value_or({}), (Names{".cache", "alpha", "to-alpha", "Zeta"}));
    // "*.*" also matches README, which has no extension, while the hidden file and the fifo are
    // left out. "_" (0x5F) sorts after "Z" (0x5A), so "_under.txt" comes last; comparing in lower
    // case would move it to the front.
    EXPECT_EQ(fs.file_names("C:\\dir", "*.*").value_or({}),
              (Names{"A.TXT", "b.txt", "c.doc", "README", "_under.txt"}));
    EXPECT_EQ(fs.file_names("C:\\dir", "*.TXT").value_or({}), (Names{"A.TXT", "b.txt", "_under.txt"}));
    // Patterns are separated by semicolons, the blank after one is ignored, and case does not
    // matter.
    EXPECT_EQ(fs.file_names("C:\\dir", "*.doc; readme").value_or({}), (Names{"c.doc", "README"}));
    // An empty pattern succeeds with no names; the fallback {"x"} would expose an error.
    EXPECT_EQ(fs.file_names("C:\\dir", "").value_or({"x"}), Names{});

    auto names_of = [](const std::vector<DirEntry>& entries) {
        Names out;
        for (const DirEntry& e : entries)
            out.push_back(e.name);
        return out;
    };
    EXPECT_EQ(names_of(fs.subdirectories("C:\\dir").value_or({})),
              fs.subdirectory_names("C:\\dir").value_or({}));
    EXPECT_EQ(names_of(fs.files("C:\\dir", "*.TXT").value_or({})),
              fs.file_names("C:\\dir", "*.TXT").value_or({}));
    // entries() filters nothing: the hidden file and the fifo, absent from file_names(), appear
    // here among the directories.
    EXPECT_EQ(names_of(fs.entries("C:\\dir").value_or({})),
              (Names{".cache", ".dot.txt", "A.TXT", "alpha", "b.txt", "c.doc", "pipe.txt", "README",
                     "to-alpha", "Zeta", "_under.txt"}));
}

TEST_F(DosQueries, EntriesCarryShortNamesAttributesSizesAndDates)
{
    m_drives.write("C/dir/Long Name Here.text", "abc");
    m_drives.write("C/dir/SHORT.TXT", "abcdef");
    Result<std::vector<DirEntry>> entries = dos().entries("C:\\dir");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    const DirEntry& long_one = (*entries)[0];
    EXPECT_EQ(long_one.name, "Long Name Here.text");
    // The blanks are dropped, the first six letters are kept before "~1", and the extension "text"
    // is cut to three letters.
    EXPECT_EQ(long_one.short_name, "LONGNA~1.TEX");
    EXPECT_EQ(long_one.size, 3u);
    // The short name must also work as a path, leading to the same file as the long one.
    EXPECT_EQ(long_one.modified, dos().file_date_time("C:\\dir\\LONGNA~1.TEX").value_or({}));
    EXPECT_EQ((*entries)[1].short_name, "SHORT.TXT");
    EXPECT_EQ((*entries)[1].size, 6u);

    Result<std::vector<DirEntry>> root = dos().entries("C:\\");
    ASSERT_TRUE(root);
    // The root holds the entries made by SetUp, so this compares listed attributes with single
    // queries for hidden, read-only, directory, fifo and link entries alike.
    for (const DirEntry& e : *root)
        EXPECT_EQ(e.attributes, dos().attributes("C:\\" + e.name).value_or(-1)) << e.name;
}

TEST_F(DosQueries, EntryDetailsAgreeWithTheSingleQueries)
{
    // The last two paths are host paths, which the queries must accept as well as DOS paths.
    for (const std::string& path : std::vector<std::string>{
             "C:\\plain.txt", "C:\\PLAIN.TXT", "C:\\.hidden", "C:\\readonly.txt", "C:\\dir", "C:\\.git",
             "C:\\locked", "C:\\fifo", "C:\\link-to-file", "C:\\link-to-dir", "C:\\dangling", "C:\\",
             m_c + "/plain.txt", m_c + "/dir"}) {
        Result<EntryDetails> details = dos().entry_details(path);
        ASSERT_TRUE(details) << path;
        // The hidden bit is masked out so that "C:\.git" still counts as a directory. A failed
        // query gives -1, whose other bits remain set, so it never equals kAttrDirectory.
        EXPECT_EQ(details->directory, (dos().attributes(path).value_or(-1) & ~kAttrHidden) == kAttrDirectory)
            << path;
        EXPECT_EQ(details->length, dos().file_length(path).value_or(99)) << path;
        EXPECT_EQ(details->modified, dos().file_date_time(path).value_or({})) << path;
    }
    // Fixed values back up the comparisons above, which show only that the queries agree with each
    // other.
    EXPECT_EQ(dos().entry_details("C:\\plain.txt").value_or({}).length, 5u);
    EXPECT_TRUE(dos().entry_details("C:\\link-to-dir").value_or({}).directory);
    EXPECT_EQ(dos().entry_details("C:\\none").error(), kFileNotFound);
    EXPECT_EQ(dos().entry_details(m_c + "/none").error(), kFileNotFound);
    EXPECT_EQ(dos().entry_details("C:\\none\\deeper").error(), kPathNotFound);
}

TEST_F(DosQueries, AliasesAreTheShortNamesOfTheEntriesThatNeedOne)
{
    m_drives.write("C/dir/Long Name Here.text", "");
    m_drives.write("C/dir/Long Name Here.txt2", "");
    m_drives.write("C/dir/LONGNA~1.TEX", "");  // takes the first alias
    m_drives.write("C/dir/SHORT.TXT", "");
    m_drives.write("C/dir/.hidden", "");
    m_drives.mkdir("C/dir/Sub Directory");
    std::unordered_map<std::string, std::string> expected;
    // An entry needs an alias exactly when its short name differs from its name, so SHORT.TXT and
    // LONGNA~1.TEX stay out of the map.
    for (const DirEntry& e : dos().entries("C:\\dir").value_or({}))
        if (e.short_name != e.name)
            expected.emplace(e.name, e.short_name);
    EXPECT_EQ(expected.size(), 4u);  // the long names and ".hidden"
    EXPECT_EQ(dos().aliases("C:\\dir").value_or({}), expected);
    {
        // While the hold lives, repeated calls, here with the directory in another case, must give
        // the same aliases as without it. The block ends the hold before the error query.
        DosFileSystem::ReadingHold hold(dos());
        EXPECT_EQ(dos().aliases("C:\\DIR").value_or({}), expected);
        EXPECT_EQ(dos().aliases("C:\\DIR").value_or({}), expected);
    }
    // The argument names a directory, so a missing last name is kPathNotFound here, not
    // kFileNotFound.
    EXPECT_EQ(dos().aliases("C:\\none").error(), kPathNotFound);
}

// Names that share their first eight letters are ordered by the rest, then by the bytes;
// a shuffled run of such names comes out as a plain comparison orders them.
TEST_F(DosQueries, EnumerationOrdersNamesThatShareABeginning)
{
    m_drives.mkdir("C/many");
    std::vector<std::string> names = {"LONGNAME_b.txt",
                                      "longname_A.txt",
                                      "LONGNAME_a.txt",
                                      "longname",
                                      "LONGNAM",
                                      "longnamE.x",
                                      "LongName",
                                      "a",
                                      "A",
                                      "AB",
                                      "a~1",
                                      "\xe6\x97\xa5\xe6\x9c\xac.txt",
                                      "~tilde",
                                      "zz",
                                      "ZZ",
                                      "_x",
                                      "0123456789",
                                      "01234567"};
    // The fixed seed makes each run produce the same names.
    std::mt19937 random(27);
    const char letters[] = "aAbBzZ09._~";
    for (int i = 0; i < 400; ++i) {
        std::string name = "Share";
        // "Share" plus 3 to 11 letters gives names of 8 to 16 characters, so many agree in their
        // first eight and must be decided by the rest.
        const int length = 3 + int(random() % 9);
        for (int j = 0; j < length; ++j)
            name += letters[random() % (sizeof letters - 1)];
        // A repeated name would be one file on disk but two expected entries, so duplicates are
        // dropped.
        if (std::find(names.begin(), names.end(), name) == names.end() && name.back() != '.')
            names.push_back(name);
    }
    for (const std::string& name : names)
        m_drives.write("C/many/" + name, "");
    auto upper = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return s;
    };
    std::vector<std::string> expected = names;
    // Names equal in upper case fall back to their bytes: "LONGNAME_a.txt" precedes
    // "longname_A.txt" because "L" (0x4C) is below "l" (0x6C). std::string compares bytes as
    // unsigned, so the non-ASCII name sorts after "~tilde".
    std::sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
        const std::string ua = upper(a), ub = upper(b);
        return ua != ub ? ua < ub : a < b;
    });
    std::vector<std::string> listed;
    for (const DirEntry& e : dos().entries("C:\\many").value_or({}))
        listed.push_back(e.name);
    EXPECT_EQ(listed, expected);
    std::vector<std::string> files = expected;
    files.erase(
        std::remove_if(files.begin(), files.end(), [](const std::string& n) { return n.front() == '.'; }),
        files.end());
    EXPECT_EQ(dos().file_names("C:\\many", "*.*").value_or({}), files);
}

TEST_F(DosQueries, EnumerationErrors)
{
    // For the enumerations, a directory argument that is missing or is really a file gives
    // kPathNotFound.
    EXPECT_EQ(dos().files("C:\\none", "*.*").error(), kPathNotFound);
    EXPECT_EQ(dos().file_names("C:\\plain.txt", "*.*").error(), kPathNotFound);
    EXPECT_EQ(dos().subdirectory_names("Q:\\").error(), kDeviceUnavailable);
    EXPECT_EQ(dos().entries("C:\\none\\deeper").error(), kPathNotFound);
}

}  // namespace
}  // namespace zuv::platform
