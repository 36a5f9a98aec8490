// Which member a file given to "a" becomes: names differing only in letter case are
// different members, a file replaces only the member of exactly its name, and a file that
// cannot go in (another file already stored under its member name) is named in the report
// with result 1. An archive named through a symbolic link is replaced where the link points.
#include <unistd.h>

#include "lha/archive_members.h"
#include "lha/lha_harness.h"

namespace lha_test {
namespace {

TEST_F(LhaTest, NamesDifferingOnlyInCaseAreDifferentMembers)
{
    write_file(m_dir / "readme", "lower");
    write_file(m_dir / "README", "upper");
    write_file(m_dir / "other.txt", "other");
    struct Case {
        std::string command;
        Paths members;
    } cases[] = {
        {"a ARC2 readme README", {"readme", "README"}},
        {"a ARC3 readme README other.txt", {"readme", "README", "other.txt"}},
        {"a ARC4 read*", {"README", "readme"}},
        {"a ARC5 readme readme", {"readme"}},  // one file named twice goes in once
    };
    for (const auto& c : cases) {
        LhaRun r = lha(c.command);
        EXPECT_EQ(r.result, 0) << c.command << "\n" << r.report;
        std::string archive = c.command.substr(2, 4) + ".LZH";
        Paths got = paths_of(members_of(m_dir / archive));
        std::sort(got.begin(), got.end());
        Paths want = c.members;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.command << "\n" << r.report;
    }

    // A file replaces the member of exactly its name, and only that one.
    auto before = members_of(m_dir / "ARC3.LZH");
    ASSERT_EQ(before.size(), 3u);
    write_file(m_dir / "readme", "lower, changed");
    LhaRun r = lha("a ARC3 readme");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_NE(r.report.find("ARC3.LZH: 追加 0 個、置き換え 1 個、そのまま 2 個"), std::string::npos)
        << r.report;
    auto after = members_of(m_dir / "ARC3.LZH");
    ASSERT_EQ(after.size(), 3u) << r.report;
    EXPECT_EQ(after[0].path, "readme");
    EXPECT_FALSE(after[0].raw == before[0].raw);
    EXPECT_TRUE(after[1].raw == before[1].raw);
    EXPECT_TRUE(after[2].raw == before[2].raw);
    // On a drive, which does not tell letter case apart, the second meets the first's file
    // and is not newer.
    fs::create_directories(m_dir / "OUT");
    r = lha("x ARC3 OUT\\");
    EXPECT_EQ(r.result, 1) << r.report;
    EXPECT_NE(r.report.find("README を飛ばしました: 既存のファイルのほうが新しいか同じです"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"), (std::vector<std::pair<std::string, std::string>>{
                                          {"other.txt", "other"}, {"readme", "lower, changed"}}));
}

TEST_F(LhaTest, SecondFileOfAMemberNameIsNamedAndLeftOut)
{
    // "DIR\A.TXT" below the current directory and "C:\DIR\A.TXT" outside it are both stored
    // as DIR\A.TXT.
    const std::string dir = m_dir.filename().string() + "_DIR";
    write_file(m_dir / dir / "A.TXT", "inside");
    write_file(drive_c() / dir / "A.TXT", "outside");
    LhaRun r = lha("a ARC " + dir + "\\A.TXT C:\\" + dir + "\\A.TXT");
    fs::remove_all(drive_c() / dir);
    EXPECT_EQ(r.result, 1) << r.report;
    EXPECT_NE(r.report.find("C:\\" + dir + "\\A.TXT を飛ばしました: 別のファイルが同じ名前で格納されます"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(paths_of(members_of(m_dir / "ARC.LZH")), Paths{dir + "\\A.TXT"});
}

TEST_F(LhaTest, AddThroughASymbolicLinkWritesWhereItPoints)
{
    write_file(m_dir / "OLD.TXT", "old");
    write_file(m_dir / "NEW.TXT", "new");
    ASSERT_EQ(lha("a TARGET.LZH OLD.TXT").result, 0);
    fs::create_directories(m_dir / "REAL");
    fs::rename(m_dir / "TARGET.LZH", m_dir / "REAL" / "TARGET.LZH");
    struct Case {
        std::string link;
        fs::path points_to;
    } cases[] = {
        {"ABS.LZH", m_dir / "REAL" / "TARGET.LZH"},
        {"REL.LZH", fs::path("REAL") / "TARGET.LZH"},
    };
    for (const auto& c : cases) {
        fs::create_symlink(c.points_to, m_dir / c.link);
        std::string target_before = read_file(m_dir / "REAL" / "TARGET.LZH");
        LhaRun r = lha("a " + c.link + " NEW.TXT");
        EXPECT_EQ(r.result, 0) << r.report;
        EXPECT_TRUE(fs::is_symlink(m_dir / c.link)) << c.link << " was replaced";
        EXPECT_EQ(fs::read_symlink(m_dir / c.link), c.points_to);
        EXPECT_EQ(paths_of(members_of(m_dir / "REAL" / "TARGET.LZH")), (Paths{"OLD.TXT", "NEW.TXT"}));
        EXPECT_FALSE(read_file(m_dir / "REAL" / "TARGET.LZH") == target_before) << c.link;
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "REAL"), fs::directory_iterator()), 1)
            << "a temporary file was left";
        fs::remove(m_dir / c.link);
        // Replaced once more so the next link finds a changed target too.
        write_file(m_dir / "NEW.TXT", "new " + c.link);
    }
}

}  // namespace
}  // namespace lha_test
