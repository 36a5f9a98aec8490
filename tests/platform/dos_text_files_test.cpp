// Whole files and text files over real temporary drives: raw reads, atomic writes that keep
// permission bits, CP932 text lines with CR LF, appends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_files.h"
#include "platform/dos_fs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// The tests write whole files and text lines through dos() by DOS path and check the bytes that
// land on the host, or lay down host bytes and read them back through dos(). Before each test the
// fixture maps drive C to a temporary directory and installs the map, and m_c keeps that
// directory's host path. Host files go in through m_drives.write and come out through slurp, so
// neither side relies on the code under test.
class DosTextFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_drives.install();
    }
    // Counts what the host directory holds, so a temporary file left behind by a write shows up as
    // an extra entry.
    std::size_t entries_in_c() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_c), {}));
    }

    TempDrives m_drives;
    std::string m_c;
};

TEST_F(DosTextFiles, ReadLinesEndingInCrLfOrLf)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\r\nthree", {"one", "two", "three"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}},
        {"README  TXT \x93\xfa\x96\x7b\x8c\xea\r\n\x80\xff\r\n", {"README  TXT 日本語", "\u0080\uF8F3"}},
    };
    for (const Case& c : cases) {
        m_drives.write("C/zuvi.dat", c.bytes);
        EXPECT_EQ(dos().read_text_lines("C:\\ZUVI.DAT").value_or({"error"}), c.lines) << c.bytes;
    }
    EXPECT_EQ(dos().read_text_lines("C:\\none.dat").error(), kFileNotFound);
}

TEST_F(DosTextFiles, WriteLinesWithCrLfInCp932)
{
    // U+F781 stands for a lone 0x81 byte and goes back out as that byte; the empty string gives a
    // bare CR LF.
    ASSERT_TRUE(dos().write_text_lines("C:\\zuvi.dat", {"README  TXT 日本語", "", "\uF781"}));
    EXPECT_EQ(slurp(m_c + "/zuvi.dat"), "README  TXT \x93\xfa\x96\x7b\x8c\xea\r\n\r\n\x81\r\n");

    // A line CP932 cannot hold: nothing is written, the old file stays.
    EXPECT_EQ(dos().write_text_lines("C:\\zuvi.dat", {"ok", "caf\xc3\xa9"}).error(), kInvalidCall);
    EXPECT_EQ(slurp(m_c + "/zuvi.dat"), "README  TXT \x93\xfa\x96\x7b\x8c\xea\r\n\r\n\x81\r\n");
    // One entry means the refused write left no temporary file beside the old one.
    EXPECT_EQ(entries_in_c(), 1u);
}

TEST_F(DosTextFiles, ReadWriteRoundTripKeepsEveryByte)
{
    // The second line ends in 0x81, a lead byte with no trail byte. The CR after it must still
    // count as part of the line end, not as the second half of a character.
    std::string bytes = "KEY      TXT \x82\xa0\x82\xa2\x80\xa0\xfd\r\nX\x81\r\n";
    m_drives.write("C/a.dat", bytes);
    Result<std::vector<std::string>> lines = dos().read_text_lines("C:\\a.dat");
    ASSERT_TRUE(lines);
    ASSERT_TRUE(dos().write_text_lines("C:\\a.dat", *lines));
    EXPECT_EQ(slurp(m_c + "/a.dat"), bytes);
}

TEST_F(DosTextFiles, WriteWholeFileReplacesAtomicallyAndKeepsPermissionBits)
{
    std::string host = m_drives.write("C/zuv.ini", "old");
    chmod(host.c_str(), 0666);
    mode_t old_mask = umask(022);  // which a new file's bits would go through
    struct stat before {};
    stat(host.c_str(), &before);
    ASSERT_TRUE(dos().write_whole_file("C:\\ZUV.INI", "new contents"));
    struct stat after {};
    stat(host.c_str(), &after);
    umask(old_mask);
    EXPECT_EQ(slurp(host), "new contents");
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_NE(after.st_ino, before.st_ino);  // a new file renamed into place
    EXPECT_EQ(entries_in_c(), 1u);

    // Through a symbolic link the link stays and its target is replaced.
    ASSERT_EQ(symlink("zuv.ini", (m_c + "/link.ini").c_str()), 0);
    ASSERT_TRUE(dos().write_whole_file("C:\\link.ini", "via link"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_c + "/link.ini"));
    EXPECT_EQ(slurp(host), "via link");

    m_drives.mkdir("C/adir");
    EXPECT_EQ(dos().write_whole_file("C:\\adir", "x").error(), kPathFileAccessError);
    EXPECT_EQ(dos().write_whole_file("C:\\NODIR\\x", "x").error(), kPathNotFound);
    EXPECT_EQ(dos().write_whole_file("Q:\\x", "x").error(), kDeviceUnavailable);
}

TEST_F(DosTextFiles, RawReads)
{
    m_drives.write("C/doc.j", "0123456789");
    EXPECT_EQ(dos().read_file("C:\\DOC.J").value_or(""), "0123456789");
    EXPECT_EQ(dos().read_bytes("C:\\DOC.J", 3, 4).value_or(""), "3456");
    // A read past the end is cut short: offset 8 of ten bytes leaves only "89".
    EXPECT_EQ(dos().read_bytes("C:\\DOC.J", 8, 10).value_or(""), "89");
    // The fallback "x" tells a successful empty read beyond the end from a failed one.
    EXPECT_EQ(dos().read_bytes("C:\\DOC.J", 20, 10).value_or("x"), "");
    EXPECT_EQ(dos().read_file("C:\\none").error(), kFileNotFound);
    EXPECT_EQ(dos().read_bytes("C:\\", 0, 1).error(), kPathFileAccessError);
}

}  // namespace
}  // namespace zuv::platform

namespace zuv::platform {
namespace {

// A file that belongs to its directory: a link in its place is replaced by the written file
// (or refused by the append), and what it points to is never written.
TEST_F(DosTextFiles, OwnFilesAreNeverWrittenThroughALink)
{
    const std::string outside = m_drives.write("C/OUT/target.dat", "outside\r\n");
    const struct {
        const char* what;
        std::string link_to;
    } cases[] = {
        {"a link to a file", outside},
        {"a dangling link", m_c + "/OUT/missing.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_c + "/own.dat");
        std::filesystem::create_symlink(c.link_to, m_c + "/own.dat");
        EXPECT_EQ(dos().append_to_own_file("C:\\own.dat", "more\r\n").error(), kPathFileAccessError);
        ASSERT_TRUE(dos().write_own_file("C:\\own.dat", "own\r\n"));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_c + "/own.dat")));
        EXPECT_EQ(slurp(m_c + "/own.dat"), "own\r\n");
        EXPECT_EQ(slurp(outside), "outside\r\n");
        EXPECT_FALSE(std::filesystem::exists(m_c + "/OUT/missing.dat"));
    }
    // A regular file is appended to and replaced in place, keeping its permission bits.
    const std::string host = m_drives.write("C/plain.dat", "one\r\n");
    chmod(host.c_str(), 0640);
    ASSERT_TRUE(dos().append_to_own_file("C:\\PLAIN.DAT", "two\r\n"));
    EXPECT_EQ(slurp(host), "one\r\ntwo\r\n");
    ASSERT_TRUE(dos().write_own_file("C:\\PLAIN.DAT", "three\r\n"));
    EXPECT_EQ(slurp(host), "three\r\n");
    struct stat st {};
    stat(host.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dos().append_to_own_file("C:\\none.dat", "x").error(), kFileNotFound);
}

TEST_F(DosTextFiles, AppendingToAFifoNeitherWaitsNorWrites)
{
    ASSERT_EQ(mkfifo((m_c + "/fifo.dat").c_str(), 0600), 0);
    EXPECT_EQ(dos().append_to_own_file("C:\\fifo.dat", "x").error(), kPathFileAccessError);
}

}  // namespace
}  // namespace zuv::platform
