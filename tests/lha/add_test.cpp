// Adding to archives ("a"): the default extension, members of the same name replaced in
// place while every other member is copied byte for byte, wildcards, names that cannot be
// added, and failures (an unreadable file, a full disk) that leave the old archive as it was.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "lha/archive_members.h"
#include "lha/lha_harness.h"
#include "lha/member_names.h"
#include "platform/small_tmpfs.h"

namespace lha_test {
namespace {

TEST_F(LhaTest, AddCreatesArchiveWithDefaultExtension)
{
    write_file(m_dir / "A.TXT", "a");
    struct Case {
        std::string given;
        // The extension is looked for in the last path component alone: the dot in
        // "SUB.DIR\\INNER" belongs to the directory, so the archive still becomes INNER.LZH, while
        // OTHER.ARC keeps the extension it was given.
        std::string file;
    } cases[] = {{"NEW", "NEW.LZH"}, {"OTHER.ARC", "OTHER.ARC"}, {"SUB.DIR\\INNER", "SUB.DIR/INNER.LZH"}};
    fs::create_directories(m_dir / "SUB.DIR");
    for (const auto& c : cases) {
        LhaRun r = lha("a " + c.given + " A.TXT");
        EXPECT_EQ(r.result, 0) << r.report;
        EXPECT_EQ(paths_of(members_of(m_dir / c.file)), Paths{"A.TXT"}) << c.given;
    }
}

TEST_F(LhaTest, AddReplacesSameNameAndCopiesOtherMembersByteForByte)
{
    write_file(m_dir / "A.TXT", text_bytes(20000, 31));
    write_file(m_dir / "B.TXT", text_bytes(20000, 32));
    write_file(m_dir / "C.TXT", text_bytes(20000, 33));
    ASSERT_EQ(lha("a ARC A.TXT B.TXT C.TXT").result, 0);
    auto before = members_of(m_dir / "ARC.LZH");
    ASSERT_EQ(before.size(), 3u);

    write_file(m_dir / "B.TXT", "new contents of b");
    write_file(m_dir / "D.TXT", "d");
    // A DOS name finds its file whatever the case; the member takes the name on disk.
    LhaRun r = lha("a arc.lzh b.txt D.TXT");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_NE(r.report.find("B.TXT を置き換えました"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("D.TXT を追加しました"), std::string::npos) << r.report;
    auto after = members_of(m_dir / "ARC.LZH");
    // The replaced member keeps its place and the new one goes to the end. This must be an ASSERT,
    // because the indexes below rely on four members in this order.
    ASSERT_EQ(paths_of(after), (Paths{"A.TXT", "B.TXT", "C.TXT", "D.TXT"}));
    // raw holds header and data, so a neighbour whose header was merely written anew would fail
    // here even if its contents still extracted correctly.
    EXPECT_TRUE(after[0].raw == before[0].raw);
    EXPECT_TRUE(after[2].raw == before[2].raw);
    EXPECT_FALSE(after[1].raw == before[1].raw);

    fs::create_directories(m_dir / "OUT");
    ASSERT_EQ(lha("x ARC OUT\\").result, 0);
    EXPECT_EQ(read_file(m_dir / "OUT" / "B.TXT"), "new contents of b");
    EXPECT_EQ(read_file(m_dir / "OUT" / "A.TXT"), read_file(m_dir / "A.TXT"));
}

TEST_F(LhaTest, AddReplacesEveryMemberOfTheName)
{
    CraftedMember first{.raw_name = "A.TXT", .data = "first"};
    CraftedMember other{.raw_name = "B.TXT", .data = "other"};
    CraftedMember again{.raw_name = "A.TXT", .data = "again"};
    std::string b = level2_member(other);
    // The archive is put together by hand because "a" stores a name given twice only once. The
    // trailing '\0' is the end mark.
    write_file(m_dir / "DUP.LZH", level2_member(first) + b + level2_member(again) + '\0');
    write_file(m_dir / "A.TXT", "new");
    ASSERT_EQ(lha("a DUP A.TXT").result, 0);
    auto after = members_of(m_dir / "DUP.LZH");
    // The new file takes the place of the first A.TXT and the second one is dropped. Replacing
    // only the first match would give A.TXT, B.TXT, A.TXT, and appending the new file would give
    // B.TXT, A.TXT.
    ASSERT_EQ(paths_of(after), (Paths{"A.TXT", "B.TXT"}));
    EXPECT_TRUE(after[1].raw == b);
}

TEST_F(LhaTest, AddToForeignArchiveKeepsItsMembersAsTheyWere)
{
    // A missing jlha fails the test instead of skipping it.
    ASSERT_TRUE(have_tool("jlha"));
    write_file(m_dir / "OLD.TXT", text_bytes(30000, 34));
    ASSERT_EQ(run_in(m_dir, "jlha a1q JL.LZH OLD.TXT"), 0);
    auto before = members_of(m_dir / "JL.LZH");
    ASSERT_EQ(before.size(), 1u);
    write_file(m_dir / "NEW.TXT", text_bytes(30000, 35));
    ASSERT_EQ(lha("a JL.LZH NEW.TXT").result, 0);
    auto after = members_of(m_dir / "JL.LZH");
    ASSERT_EQ(paths_of(after), (Paths{"OLD.TXT", "NEW.TXT"}));
    EXPECT_TRUE(after[0].raw == before[0].raw);
    std::string out;
    // A second, independent program tests the result, so an archive that only our own reader
    // accepts would not pass.
    EXPECT_EQ(run_in(m_dir, "lhasa t JL.LZH", &out), 0) << out;
}

TEST_F(LhaTest, AddExpandsWildcardsAndStoresRelativePaths)
{
    write_file(m_dir / "ONE.TXT", "1");
    write_file(m_dir / "TWO.TXT", "2");
    write_file(m_dir / "THREE.DOC", "3");
    write_file(m_dir / "SUB" / "DEEP" / "IN.TXT", "in");
    write_file(m_dir / "SUB" / "DEEP" / "ALSO.BIN", "also");
    fs::create_directories(m_dir / "ELSE");
    write_file(drive_c() / "ROOTFILE.TXT", "root");
    LhaRun r = lha("a ARC *.TXT sub\\deep\\*.* C:\\ROOTFILE.TXT");
    EXPECT_EQ(r.result, 0) << r.report;
    auto paths = paths_of(members_of(m_dir / "ARC.LZH"));
    // Sorted because the order in which a wildcard yields its files is not part of what is
    // checked.
    std::sort(paths.begin(), paths.end());
    // Components are stored as they stand on disk; a file outside the current directory
    // goes under its path below the drive root.
    EXPECT_EQ(paths,
              (Paths{"ONE.TXT", "ROOTFILE.TXT", "SUB\\DEEP\\ALSO.BIN", "SUB\\DEEP\\IN.TXT", "TWO.TXT"}));
    // This file lies outside the test's current directory, so it is removed here by hand.
    fs::remove(drive_c() / "ROOTFILE.TXT");
}

TEST_F(LhaTest, AddLeavesOutWhatItCannotAddAndSaysSo)
{
    write_file(m_dir / "A.TXT", "a");
    fs::create_directories(m_dir / "FOLDER");
    struct Case {
        std::string command;
        // The result is 1 when something was left out but A.TXT still went in, and 2 when nothing
        // could be added, in which case no archive may appear on disk.
        int result;
        std::string reported;
        bool archive_made;
    } cases[] = {
        {"a W1 A.TXT FOLDER", 1, "FOLDER を飛ばしました: ディレクトリです", true},
        {"a W2 A.TXT NOSUCH.TXT", 1, "NOSUCH.TXT を飛ばしました: ファイルが見つかりません", true},
        {"a W3 A.TXT *.XYZ", 1, "*.XYZ を飛ばしました: 一致するファイルがありません", true},
        {"a W4 FOLDER", 2, "W4.LZH: 追加するファイルがありません", false},
        {"a W5 ..", 2, "W5.LZH: 追加するファイルがありません", false},
        {"a W6", 2, "使い方: a 書庫 ファイル...", false},
    };
    for (const auto& c : cases) {
        LhaRun r = lha(c.command);
        EXPECT_EQ(r.result, c.result) << c.command << "\n" << r.report;
        EXPECT_NE(r.report.find(c.reported), std::string::npos) << c.command << "\n" << r.report;
        // Cuts the archive name out of the command, "a W1 A.TXT" giving "W1", so the names in the
        // table must be exactly two characters long.
        std::string archive = c.command.substr(2, 2) + ".LZH";
        EXPECT_EQ(fs::exists(m_dir / archive), c.archive_made) << c.command;
        if (c.archive_made) {
            EXPECT_EQ(paths_of(members_of(m_dir / archive)), Paths{"A.TXT"}) << c.command;
        }
    }
}

TEST_F(LhaTest, AddNeverPutsTheArchiveIntoItselfNorAFileTwice)
{
    write_file(m_dir / "A.TXT", "a");
    ASSERT_EQ(lha("a ALL.LZH A.TXT").result, 0);
    // By now ALL.LZH exists and matches *.* itself, and A.TXT is named three times: by the
    // wildcard, as it stands and in lower case. Result 0 means that neither the archive nor the
    // repeats count as files left out.
    LhaRun r = lha("a ALL.LZH *.* A.TXT a.txt");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(paths_of(members_of(m_dir / "ALL.LZH")), Paths{"A.TXT"});
}

TEST_F(LhaTest, AddTakesQuotedNamesWithBlanks)
{
    write_file(m_dir / "MY FILE.TXT", "blank");
    // The runs of blanks between the arguments are deliberate: they must not produce empty names,
    // while the blank inside the quotes stays part of the name.
    LhaRun r = lha("a  \"MY ARCHIVE\"   \"MY FILE.TXT\"");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(paths_of(members_of(m_dir / "MY ARCHIVE.LZH")), Paths{"MY FILE.TXT"});
}

TEST_F(LhaTest, AddOfUnreadableFileLeavesOldArchive)
{
    write_file(m_dir / "A.TXT", "a");
    write_file(m_dir / "SECRET.TXT", "secret");
    ASSERT_EQ(lha("a ARC A.TXT").result, 0);
    std::string before = read_file(m_dir / "ARC.LZH");
    fs::permissions(m_dir / "SECRET.TXT", fs::perms::none);
    // The ordinary user may write the archive; only the file to add is out of reach.
    fs::permissions(m_dir / "ARC.LZH", fs::perms(0666));
    // Root reads every file: take the rights of an ordinary user for the call.
    fs::permissions(drive_c(), fs::perms(0755));
    fs::permissions(m_dir, fs::perms::all);
    bool root = ::geteuid() == 0;
    if (root) {
        // Only the effective user changes, so the process can become root again after the call.
        // Nothing between the two switches may leave the test, or what follows would run without
        // root's rights.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    LhaRun r = lha("a ARC A.TXT SECRET.TXT");
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    // Unlike a file that does not exist, which is skipped with result 1, an unreadable one gives
    // up the whole operation, although A.TXT could have been added.
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_NE(r.report.find("SECRET.TXT を読み込めません: アクセスが拒否されました"), std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("書庫は元のままです"), std::string::npos) << r.report;
    EXPECT_TRUE(read_file(m_dir / "ARC.LZH") == before);
    // The three files are A.TXT, SECRET.TXT and ARC.LZH.
    EXPECT_EQ(tree_of(m_dir).size(), 3u) << "a temporary file was left";
}

TEST_F(LhaTest, AddOnAFullDiskLeavesOldArchive)
{
    // A small tmpfs, mounted in a mount namespace of this test process alone.
    fs::path disk = m_dir / "DISK";
    fs::create_directories(disk);
    // The order matters: the mounts are made private only once unshare has succeeded, so the
    // change stays within the new namespace. Without MS_PRIVATE a mount made here could still
    // spread to the namespace it was copied from.
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    zuv::platform::SmallTmpfs small(disk.string(), "size=256k");
    if (!small.ready())
        GTEST_SKIP() << small.reason();
    write_file(disk / "SMALL.TXT", text_bytes(10000, 36));
    // The file lies outside the small disk, which could not hold it. Random bytes hardly compress,
    // so the 400000 bytes cannot fit into 256k (262144 bytes) as a member either.
    write_file(m_dir / "BIG.BIN", random_bytes(400000, 37));
    fs::current_path(disk);
    ASSERT_EQ(lha("a ARC SMALL.TXT").result, 0);
    std::string before = read_file(disk / "ARC.LZH");
    LhaRun r = lha("a ARC ..\\BIG.BIN");
    // Leaves the tmpfs before small goes out of scope, since a current directory on a mount keeps
    // it busy.
    fs::current_path(m_dir);
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_NE(
        r.report.find("ARC.LZH: 新しい書庫を書き込めません: ディスクがいっぱいです。書庫は元のままです"),
        std::string::npos)
        << r.report;
    EXPECT_TRUE(read_file(disk / "ARC.LZH") == before);
    // The two files are SMALL.TXT and ARC.LZH.
    EXPECT_EQ(tree_of(disk).size(), 2u) << "a temporary file was left";
}

TEST_F(LhaTest, AddRefusesToRewriteADamagedArchive)
{
    write_file(m_dir / "A.TXT", "a");
    // The first byte is not zero, so the file cannot pass for an empty archive that starts with
    // its end mark.
    write_file(m_dir / "BAD.LZH", std::string("\x30", 1) + std::string(40, 'x'));
    std::string before = read_file(m_dir / "BAD.LZH");
    LhaRun r = lha("a BAD.LZH A.TXT");
    EXPECT_EQ(r.result, 2) << r.report;
    EXPECT_TRUE(read_file(m_dir / "BAD.LZH") == before);
}

TEST_F(LhaTest, ReportFitsEveryBufferSize)
{
    write_file(m_dir / "日本語.TXT", "x");
    // The report begins "日本語.TXT を追加しました": these sizes cut before, inside and after
    // each three-byte character. The harness checks the NUL within the size and that nothing
    // is written beyond it (with size 0, nothing at all).
    for (int size : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21}) {
        // Each size gets an archive of its own (R0, R1 and so on), so the file is always added; in
        // an existing archive it would be replaced and the report would begin differently.
        LhaRun r = lha("a R" + std::to_string(size) + " 日本語.TXT", size);
        EXPECT_EQ(r.result, 0);
        // With no room even for the NUL the report is empty, and the next check, 0 < 0, would
        // fail.
        if (size == 0)
            continue;
        EXPECT_LT(r.report.size(), static_cast<std::size_t>(size));
        // A size of n leaves n - 1 bytes for text, and backing out of a split character costs at
        // most two more. With size 6 there is room for 5 bytes, of which the first character's 3
        // are kept: 3 + 3 >= 6.
        EXPECT_GE(r.report.size() + 3, static_cast<std::size_t>(size)) << "cut too early";
        EXPECT_TRUE(zuv::lha::is_valid_utf8(r.report)) << "cut inside a character at " << size;
        // The full sentence takes 35 bytes, so even the largest size, 21, cuts within it and the
        // report must be a prefix of it.
        EXPECT_TRUE(std::string("日本語.TXT を追加しました").starts_with(r.report)) << r.report;
    }
}

}  // namespace
}  // namespace lha_test
