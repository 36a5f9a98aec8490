// Extraction ("x") of archives from anywhere: damaged and truncated archives, data that
// fails its CRC, unsafe member paths, symbolic links on disk and in the archive, the
// newer-only replacement rule, permission bits, and the decoding of member names.
#include <sys/stat.h>
#include <unistd.h>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

// Building the string from a count and a character keeps the zero byte; the literal "\0" would
// give an empty string. Appended to members it ends the archive, and alone it is an archive
// without members.
const std::string kEnd(1, '\0');

// Tests build an archive in memory, store it with put_archive, run a command through lha(), and
// then compare both sides of the destination: tree_of(OUT) for what came out and outside() for
// what had to stay as it was.
class Extract : public LhaTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it use m_dir. The umask is then
        // fixed, as the permission test expects exact bits: 0777 under umask 022 becomes 0755.
        LhaTest::SetUp();
        ::umask(022);
        fs::create_directories(m_dir / "OUT");
        // This file is the target of the ".." member names and of the link LINKFILE.TXT. Writing
        // through either would change its bytes, which outside() compares.
        write_file(m_dir / "BYSTANDER.TXT", "outside the destination");
    }

    // Call this before taking outside(): IN.LZH lies beside OUT and is part of that list, so
    // storing it later would look like a change made by the command.
    void put_archive(const std::string& bytes) { write_file(m_dir / "IN.LZH", bytes); }

    // Every file below the test directory but outside OUT, with its bytes.
    std::vector<std::pair<std::string, std::string>> outside() const
    {
        auto all = tree_of(m_dir);
        std::erase_if(all, [](const auto& e) { return e.first.starts_with("OUT/"); });
        return all;
    }
};

// A normal archive of two members made by us, for the damage cases.
std::string good_archive(const fs::path& dir)
{
    write_file(dir / "src" / "FIRST.TXT", text_bytes(30000, 21));
    write_file(dir / "src" / "SECOND.TXT", text_bytes(30000, 22));
    // Running inside src lets the command name the files without a directory, so the members are
    // plain FIRST.TXT and SECOND.TXT. "..\GOOD" has no extension, yet the archive is read back as
    // GOOD.LZH.
    fs::current_path(dir / "src");
    // EXPECT is used because ASSERT macros return without a value and so do not compile in a
    // function that returns a string.
    EXPECT_EQ(lha("a ..\\GOOD FIRST.TXT SECOND.TXT").result, 0);
    // Leave src before it is deleted, and return to the directory against which later commands
    // resolve IN.LZH.
    fs::current_path(dir);
    std::string bytes = read_file(dir / "GOOD.LZH");
    fs::remove_all(dir / "src");
    fs::remove(dir / "GOOD.LZH");
    return bytes;
}

// Adds the first member's header size, a little-endian number in bytes 0 and 1, to its packed size
// in bytes 7 to 10. This fits a level-2 header, whose first two bytes count the whole header. With
// 3C 00 and 34 12 00 00 the result is 60 + 4660 = 4720.
std::size_t second_header_offset(const std::string& archive)
{
    std::size_t first_header = static_cast<unsigned char>(archive[0]) |
                               (static_cast<unsigned char>(archive[1]) << 8);
    std::uint32_t packed = 0;
    // Each byte goes through unsigned char first. Where char is signed, a byte such as 0x80 would
    // otherwise widen to 0xFFFFFF80 and spoil the higher bytes of the sum.
    for (int i = 0; i < 4; ++i)
        packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(archive[7 + i])) << (8 * i);
    return first_header + packed;
}

// One way to break the archive from good_archive. apply receives its own copy and returns the
// damaged bytes, so the cases do not affect each other.
struct Damage {
    std::string name;
    std::function<std::string(std::string)> apply;
    std::string reported;  // a text the report must hold
    bool first_extracted;  // the member before the damage still comes out
};

// GoogleTest finds this overload by the parameter's type and prints the case name in its messages
// instead of a dump of the object's bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedArchive : public Extract, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedArchive, FailsWithReportAndLeavesNoBrokenFile)
{
    const Damage& d = GetParam();
    std::string archive = d.apply(good_archive(m_dir));
    put_archive(archive);
    // Taken after the damaged archive is stored, so the comparison below also shows that
    // extraction leaves IN.LZH itself alone.
    auto before = outside();
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_NE(r.report.find(d.reported), std::string::npos) << r.report;
    EXPECT_EQ(fs::exists(m_dir / "OUT" / "FIRST.TXT"), d.first_extracted) << r.report;
    EXPECT_FALSE(fs::exists(m_dir / "OUT" / "SECOND.TXT")) << r.report;
    // No temporary file stays behind either.
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), d.first_extracted ? 1u : 0u);
    EXPECT_EQ(outside(), before);
    // The test command has to reject the same bytes, although it writes no files.
    EXPECT_EQ(lha("t IN.LZH").result, 2);
}

// The cuts at 200 and 30 bytes past the second header's start fall in its data and in the header
// itself. Cutting two bytes from the end takes the end mark and also the last byte of SECOND.TXT's
// data, so that member is incomplete too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchive,
    ::testing::Values(
        Damage{"TruncatedInData", [](std::string a) { return a.substr(0, second_header_offset(a) + 200); },
               "途中で切れています", true},
        Damage{"TruncatedInHeader", [](std::string a) { return a.substr(0, second_header_offset(a) + 30); },
               "途中で切れています", true},
        Damage{"EndMarkMissingAfterCut", [](std::string a) { return a.substr(0, a.size() - 2); },
               "途中で切れています", true},
        Damage{"HeaderByteChanged",
               [](std::string a) {
                   // XOR with a nonzero value is sure to change the byte. The header then no
                   // longer agrees with the CRC that it carries over itself.
                   a[second_header_offset(a) + 40] ^= 0x20;
                   return a;
               },
               "書庫が壊れています", true},
        Damage{"HeaderSizeTooSmall",
               [](std::string a) {
                   // Five bytes cannot hold even the fixed fields of a level-2 header. The value
                   // must not be zero, since a zero size byte would read as the regular end of the
                   // archive.
                   a[second_header_offset(a)] = '\x05';
                   a[second_header_offset(a) + 1] = '\x00';
                   return a;
               },
               "書庫が壊れています", true},
        Damage{"DataByteChanged",
               [](std::string a) {
                   // This byte lies in SECOND.TXT's packed data. The expected text is just the
                   // member name, because a flipped bit may surface as a decoding error or as a
                   // CRC mismatch.
                   a[a.size() - 100] ^= 0x01;
                   return a;
               },
               "SECOND.TXT", true},
        Damage{"FirstHeaderLevelUnknown",
               [](std::string a) {
                   // Byte 20 holds the header level. The damage is in the first header, so no
                   // member comes out, unlike in the other cases.
                   a[20] = '\x07';
                   return a;
               },
               "書庫が壊れています", false}),
    [](const auto& info) { return info.param.name; });

// Byte 1 of a level-0 header is the sum of the header bytes from offset 2 on, modulo 256. Flipping
// its lowest bit puts it off by one while the fields themselves stay intact.
TEST_F(Extract, Level0HeaderChecksumIsChecked)
{
    std::string member = level0_member("ZERO.TXT", "level zero");
    member[1] ^= 0x01;
    put_archive(member + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2);
    EXPECT_NE(r.report.find("IN.LZH: 書庫が壊れています (オフセット 0): ヘッダーのチェックサムが合いません"),
              std::string::npos)
        << r.report;
    EXPECT_TRUE(tree_of(m_dir / "OUT").empty());
}

// The CRC given here replaces the right one. The header is sound, so the reader still knows where
// the next member starts and GOOD.TXT must come out after the failure.
TEST_F(Extract, StoredDataFailingItsCrcLeavesNoFile)
{
    CraftedMember bad{.raw_name = "BAD.TXT", .data = "some data", .crc = 0x1234};
    CraftedMember good{.raw_name = "GOOD.TXT", .data = "good data"};
    put_archive(level2_member(bad) + level2_member(good) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2);
    EXPECT_NE(r.report.find("BAD.TXT: データが壊れています (CRC エラー)"), std::string::npos) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"),
              (std::vector<std::pair<std::string, std::string>>{{"GOOD.TXT", "good data"}}));
}

TEST_F(Extract, MemberShorterThanItsHeaderSaysIsAnError)
{
    // Three stored bytes are announced as ten, so the length check has to fail.
    CraftedMember m{.raw_name = "SHORT.TXT", .data = "abc", .original_size = 10};
    put_archive(level2_member(m) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2);
    EXPECT_NE(r.report.find("SHORT.TXT: データが壊れています (長さが違います)"), std::string::npos)
        << r.report;
    EXPECT_TRUE(tree_of(m_dir / "OUT").empty());
}

struct UnsafeName {
    std::string name;
    std::string member;  // the member's bytes
    std::string reason;
};

void PrintTo(const UnsafeName& u, std::ostream* os) { *os << u.name; }

class UnsafeMember : public Extract, public ::testing::WithParamInterface<UnsafeName> {};

// The harmless member comes after the refused one. Extraction must therefore go on past the
// refusal, and the result must still be 2 at the end.
TEST_P(UnsafeMember, IsRefusedAndNothingOutsideChanges)
{
    const UnsafeName& u = GetParam();
    CraftedMember ok{.raw_name = "OK.TXT", .data = "fine"};
    put_archive(u.member + level2_member(ok) + kEnd);
    auto before = outside();
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_NE(r.report.find(" は展開しませんでした: "), std::string::npos) << r.report;
    EXPECT_NE(r.report.find(u.reason), std::string::npos) << r.report;
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(tree_of(m_dir / "OUT"), (std::vector<std::pair<std::string, std::string>>{{"OK.TXT", "fine"}}));
}

// In a level-2 directory field the byte 0xFF separates the components and also ends the path, so
// dir is either empty or ends in "\xFF".
std::string evil(const std::string& dir, const std::string& name)
{
    return level2_member(CraftedMember{.raw_dir = dir, .raw_name = name, .data = "evil"});
}

// The prefix cases need the check to look at what remains after stripping: "C:..\BYSTANDER.TXT"
// leaves "..\BYSTANDER.TXT". A second drive is not stripped in turn: "C:D:\EVIL.TXT" leaves
// "D:\EVIL.TXT", which is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeMember,
    ::testing::Values(
        UnsafeName{"DotDotInLevel0Name", level0_member("..\\BYSTANDER.TXT", "evil"), "「..」"},
        UnsafeName{"DotDotSlashInLevel0Name", level0_member("OUT/../../BYSTANDER.TXT", "evil"), "「..」"},
        UnsafeName{"DotDotInLevel2Directory", evil("..\xFF", "BYSTANDER.TXT"), "「..」"},
        UnsafeName{"DotDotInLevel2Name", evil("", "../BYSTANDER.TXT"), "「..」"},
        UnsafeName{"DotDotAfterLeadingSeparator", level0_member("\\..\\BYSTANDER.TXT", "evil"), "「..」"},
        UnsafeName{"DotDotAfterDrive", level0_member("C:..\\BYSTANDER.TXT", "evil"), "「..」"},
        UnsafeName{"SecondDriveAfterDrive", level0_member("C:D:\\EVIL.TXT", "evil"), "ドライブ名"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Extract, ExistingSymbolicLinksAreNeverFollowed)
{
    // The link's target lies outside OUT, so a file written through LINKDIR would appear in
    // outside(). Both members carry a time far in the future, so that the newer-only rule cannot
    // be what keeps them from being written.
    fs::create_directories(m_dir / "ELSEWHERE");
    fs::create_directory_symlink(m_dir / "ELSEWHERE", m_dir / "OUT" / "LINKDIR");
    fs::create_symlink(m_dir / "BYSTANDER.TXT", m_dir / "OUT" / "LINKFILE.TXT");
    CraftedMember through_dir{
        .raw_dir = "LINKDIR\xFF", .raw_name = "NEW.TXT", .data = "x", .mtime = 4000000000u};
    CraftedMember onto_link{.raw_name = "LINKFILE.TXT", .data = "y", .mtime = 4000000000u};
    put_archive(level2_member(through_dir) + level2_member(onto_link) + kEnd);
    auto before = outside();
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_NE(
        r.report.find("LINKDIR\\NEW.TXT は展開しませんでした: パスがシンボリックリンク LINKDIR を通ります"),
        std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("LINKFILE.TXT は展開しませんでした: 同じ名前のシンボリックリンクがあります"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(outside(), before);
    // The link must still be a link; replacing it with a regular file would also be wrong, even
    // with BYSTANDER.TXT untouched.
    EXPECT_TRUE(fs::is_symlink(m_dir / "OUT" / "LINKFILE.TXT"));
}

TEST_F(Extract, SymbolicLinkMembersAreSkippedAndReported)
{
    // A link member is a directory-method entry whose mode has the symbolic link type, 0120000,
    // and whose name joins link and target with "|". Skipping it gives result 1, a milder outcome
    // than the 2 of a refusal.
    CraftedMember link{.raw_name = "PASSWD|/etc/passwd", .method = "-lhd-", .unix_mode = 0120777};
    CraftedMember file{.raw_name = "FILE.TXT", .data = "data"};
    put_archive(level2_member(link) + level2_member(file) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 1) << r.report;
    EXPECT_NE(r.report.find("PASSWD|\\etc\\passwd を飛ばしました: シンボリックリンクは展開しません"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), 1u);
    // symlink_status looks at the entry itself. A plain exists() follows links and would miss one
    // whose target is absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / "OUT" / "PASSWD")));
}

// The files on disk are all set to 1500000000. The member at 1000000000 is older and the one at
// 1500000000 is equal, so both are skipped; the one at 1700000000 replaces its file. A skip makes
// the result 1.
TEST_F(Extract, ExistingFileIsReplacedOnlyByANewerMember)
{
    CraftedMember older{.raw_name = "OLD.TXT", .data = "from the archive", .mtime = 1000000000};
    CraftedMember newer{.raw_name = "NEW.TXT", .data = "from the archive", .mtime = 1700000000};
    CraftedMember same{.raw_name = "SAME.TXT", .data = "from the archive", .mtime = 1500000000};
    put_archive(level2_member(older) + level2_member(newer) + level2_member(same) + kEnd);
    for (const char* name : {"OLD.TXT", "NEW.TXT", "SAME.TXT"}) {
        write_file(m_dir / "OUT" / name, "on disk");
        // The time is set after the write, which would otherwise leave the current time on the
        // file.
        set_mtime(m_dir / "OUT" / name, 1500000000);
    }
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 1) << r.report;
    EXPECT_EQ(read_file(m_dir / "OUT" / "OLD.TXT"), "on disk");
    EXPECT_EQ(read_file(m_dir / "OUT" / "SAME.TXT"), "on disk");
    EXPECT_EQ(read_file(m_dir / "OUT" / "NEW.TXT"), "from the archive");
    EXPECT_EQ(mtime_of(m_dir / "OUT" / "NEW.TXT"), 1700000000);
    EXPECT_NE(r.report.find("OLD.TXT を飛ばしました: 既存のファイルのほうが新しいか同じです"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("SAME.TXT を飛ばしました"), std::string::npos) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), 3u);
}

TEST_F(Extract, SpecialModeBitsAreNeverApplied)
{
    CraftedMember suid{.raw_name = "SUID", .data = "#!/bin/sh\n", .unix_mode = 0107777};
    // Umask 022 removes write permission for group and others. 0640 has neither bit, so it must
    // arrive unchanged.
    CraftedMember plain{.raw_name = "PLAIN", .data = "x", .unix_mode = 0100640};
    put_archive(level2_member(suid) + level2_member(plain) + kEnd);
    ASSERT_EQ(lha("x IN.LZH OUT\\").result, 0);
    struct stat st;
    ASSERT_EQ(::stat((m_dir / "OUT" / "SUID").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);  // 0777 less the umask 022, no set-uid/gid/sticky
    ASSERT_EQ(::stat((m_dir / "OUT" / "PLAIN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Extract, DirectoriesAreCreatedAndDefaultsApply)
{
    CraftedMember dir{.raw_dir = "EMPTY\xFF", .method = "-lhd-", .unix_mode = 040755};
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xFFB"
    // would be read as one oversized character.
    CraftedMember deep{.raw_dir = "A\xFF"
                                  "B\xFF",
                       .raw_name = "C.TXT",
                       .data = "deep"};
    put_archive(level2_member(dir) + level2_member(deep) + kEnd);
    // DEST is created when missing; without DEST the current directory is used.
    LhaRun r = lha("x IN.LZH NEWDEST\\");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_TRUE(fs::is_directory(m_dir / "NEWDEST" / "EMPTY"));
    EXPECT_EQ(read_file(m_dir / "NEWDEST" / "A" / "B" / "C.TXT"), "deep");
    fs::current_path(m_dir / "OUT");
    // The archive is named without its extension and through "..", and the files land in the
    // current directory, which is now OUT.
    r = lha("x ..\\IN");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(read_file(m_dir / "OUT" / "A" / "B" / "C.TXT"), "deep");
}

// A directory or file that the file system does not let us make is not a refusal by rule.
TEST_F(Extract, WhatCannotBeMadeIsReportedAsNotCreated)
{
    CraftedMember deep{.raw_dir = "SUB\xFF", .raw_name = "A.TXT", .data = "a"};
    CraftedMember flat{.raw_name = "B.TXT", .data = "b"};
    CraftedMember dir{.raw_dir = "EMPTY\xFF", .method = "-lhd-", .unix_mode = 040755};
    put_archive(level2_member(deep) + level2_member(flat) + level2_member(dir) + kEnd);
    // The rights of an ordinary user, who may not write OUT.
    fs::permissions(m_dir, fs::perms::all);
    // Without write permission on OUT, neither a directory nor a file can be made in it. The
    // directory above was opened to everyone so that the other user id below can still reach
    // IN.LZH.
    fs::permissions(m_dir / "OUT", fs::perms(0555));
    // Root ignores permission bits, so the effective user is changed for the call. Changing just
    // the effective id keeps the way back to 0 open.
    bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    LhaRun r = lha("x IN.LZH OUT\\");
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    fs::permissions(m_dir / "OUT", fs::perms::owner_all);
    EXPECT_EQ(r.result, 2) << r.report;
    // The whole report is compared: one line per member in archive order, then the totals. A file
    // in a missing directory names both the file and the directory that failed.
    EXPECT_EQ(r.report, "SUB\\A.TXT を作成できません: ディレクトリ SUB を作成できません: "
                        "アクセスが拒否されました\n"
                        "B.TXT を作成できません: アクセスが拒否されました\n"
                        "EMPTY を作成できません: ディレクトリ EMPTY を作成できません: "
                        "アクセスが拒否されました\n"
                        "IN.LZH: 展開 0 個、飛ばした 0 個、失敗 3 個\n");
    EXPECT_TRUE(tree_of(m_dir / "OUT").empty());
}

TEST_F(Extract, UnknownMethodFailsThatMemberOnly)
{
    // The method is unknown but the packed size is not, so the reader can step over the data to
    // the next member.
    CraftedMember odd{.raw_name = "ODD.BIN", .data = "????", .method = "-zz9-"};
    CraftedMember fine{.raw_name = "FINE.TXT", .data = "fine"};
    put_archive(level2_member(odd) + level2_member(fine) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2);
    EXPECT_NE(r.report.find("ODD.BIN: 圧縮方式がわかりません"), std::string::npos) << r.report;
    EXPECT_EQ(read_file(m_dir / "OUT" / "FINE.TXT"), "fine");
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), 1u);
}

TEST_F(Extract, ArchivesThatAreNotThere)
{
    write_file(m_dir / "TEXT.LZH", "this is not an archive at all, just some text");
    put_archive(kEnd);
    struct Case {
        std::string command;
        int result;
    } cases[] = {
        {"x MISSING.LZH OUT\\", 2},
        {"x TEXT.LZH OUT\\", 2},
        {"x IN.LZH OUT\\", 0},  // an empty archive: nothing to do
        {"x OUT OUT\\", 2},     // a directory
        {"x", 2},
        {"x IN.LZH OUT\\ MORE", 2},
        {"q IN.LZH", 2},
        {"", 2},
    };
    // Even the empty archive, the one case with result 0, must produce some report text.
    for (const auto& c : cases) {
        LhaRun r = lha(c.command);
        EXPECT_EQ(r.result, c.result) << c.command << "\n" << r.report;
        EXPECT_FALSE(r.report.empty()) << c.command;
    }
    EXPECT_TRUE(tree_of(m_dir / "OUT").empty());
}

struct NameCase {
    std::string name;
    CraftedMember member;
    std::string on_disk;  // UTF-8
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class MemberNameDecoding : public Extract, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MemberNameDecoding, GivesTheNameOnDisk)
{
    // The parameter is constant, so the data is set on a copy. All cases share the same contents
    // and differ in the name alone.
    CraftedMember m = GetParam().member;
    m.data = "named";
    put_archive(level2_member(m) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"),
              (std::vector<std::pair<std::string, std::string>>{{GetParam().on_disk, "named"}}));
}

// "ソ表" in CP932 is 83 5C 95 5C: its trail bytes are "\" and must not split the name.
const std::string kSoHyouCp932 = "\x83\x5C\x95\x5C";

// A code page of 0 stands for none given; the bytes and the OS id then decide. 83 5C cannot start
// valid UTF-8, so it falls back to CP932. C3 A9 is valid UTF-8, but with OS id 'M' it is still
// read as CP932, giving two half-width katakana.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberNameDecoding,
    ::testing::Values(
        NameCase{"Cp932CodePage", {.raw_name = kSoHyouCp932 + ".TXT", .code_page = 932}, "ソ表.TXT"},
        NameCase{"Utf8CodePage", {.raw_name = "한국어.txt", .code_page = 65001}, "한국어.txt"},
        NameCase{"Utf8OnUnixWithoutCodePage", {.raw_name = "日本.txt", .code_page = 0}, "日本.txt"},
        NameCase{"Cp932OnUnixWhenNotUtf8", {.raw_name = kSoHyouCp932, .code_page = 0}, "ソ表"},
        NameCase{"Cp932FromOtherSystems", {.raw_name = "\xC3\xA9", .code_page = 0, .os_id = 'M'}, "ﾃｩ"},
        NameCase{"Cp932DirectoryComponents",
                 {.raw_dir = kSoHyouCp932 + "\xFF", .raw_name = "IN.TXT", .code_page = 932},
                 "ソ表/IN.TXT"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Extract, Level0NameWithCp932TrailBackslashStaysOneName)
{
    // Three 5C bytes occur in this name. The one after DIR is a separator, and the other two are
    // second bytes of characters.
    put_archive(level0_member("DIR\\" + kSoHyouCp932 + ".TXT", "level 0") + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"),
              (std::vector<std::pair<std::string, std::string>>{{"DIR/ソ表.TXT", "level 0"}}));
}

}  // namespace
}  // namespace lha_test
