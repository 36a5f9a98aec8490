// Extraction with the members decoded side by side: the files and the report are those of
// extracting one member after the other, in archive order, also when a member fails, when
// a name comes twice, and when a later member needs a directory where an earlier one put
// a file. The earlier member is made large, so that it is still being written when the
// later one is checked.
#include <sys/stat.h>

#include <cstdio>
#include <map>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

const std::string kEnd(1, '\0');

class ParallelExtract : public LhaTest {
protected:
    void SetUp() override
    {
        LhaTest::SetUp();
        ::umask(022);
        fs::create_directories(m_dir / "OUT");
    }

    void put_archive(const std::string& bytes) { write_file(m_dir / "IN.LZH", bytes); }
};

// Where each of `lines` starts in `report`, which must hold them all in that order.
void expect_in_order(const std::string& report, const std::vector<std::string>& lines)
{
    std::size_t at = 0;
    for (const auto& line : lines) {
        std::size_t found = report.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << report;
        at = found + line.size();
    }
}

TEST_F(ParallelExtract, ManyMembersComeOutWholeAndReportedInArchiveOrder)
{
    fs::create_directories(m_dir / "SRC");
    std::string names;
    std::vector<std::string> lines;
    std::map<std::string, std::string> want;
    for (int i = 0; i < 30; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.DAT", i);
        // Sizes from empty to 1.5 MB, text and noise, so that members finish out of order.
        std::string bytes = i % 3 == 0 ? random_bytes(static_cast<std::size_t>(i) * 7000, i)
                            : i == 4   ? text_bytes(1500000, i)
                                       : text_bytes(static_cast<std::size_t>(i) * 9000, i);
        write_file(m_dir / "SRC" / name, bytes);
        want[name] = bytes;
        names += std::string(" ") + name;
        lines.push_back(std::string(name) + " を展開しました");
    }
    fs::current_path(m_dir / "SRC");
    ASSERT_EQ(lha("a ..\\IN.LZH" + names).result, 0);
    fs::current_path(m_dir);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 0) << r.report;
    expect_in_order(r.report, lines);
    auto got = tree_of(m_dir / "OUT");
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [name, bytes] : got)
        EXPECT_TRUE(want[name] == bytes) << name;
}

TEST_F(ParallelExtract, AFailingMemberIsReportedInItsPlace)
{
    std::string archive;
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "M" + std::to_string(10 + i) + ".TXT";
        CraftedMember m{.raw_name = name, .data = text_bytes(i == 5 ? 3000 : 400000, i)};
        if (i == 5)
            m.crc = 0x1234;
        archive += level2_member(m);
        lines.push_back(i == 5 ? name + ": データが壊れています (CRC エラー)" : name + " を展開しました");
    }
    put_archive(archive + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2) << r.report;
    expect_in_order(r.report, lines);
    expect_in_order(r.report, {"IN.LZH: 展開 11 個、飛ばした 0 個、失敗 1 個"});
    EXPECT_FALSE(fs::exists(m_dir / "OUT" / "M15.TXT"));
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), 11u);
}

TEST_F(ParallelExtract, DamageAfterTheMembersIsReportedAfterThem)
{
    std::string archive;
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "M" + std::to_string(10 + i) + ".TXT";
        archive += level2_member({.raw_name = name, .data = text_bytes(300000, i)});
        lines.push_back(name + " を展開しました");
    }
    const std::string last = level2_member({.raw_name = "CUT.TXT", .data = "x"});
    put_archive(archive + last.substr(0, 10));
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 2) << r.report;
    lines.push_back("途中で切れています");
    lines.push_back("IN.LZH: 展開 10 個、飛ばした 0 個、失敗 0 個");
    expect_in_order(r.report, lines);
}

struct Pair {
    std::string name;
    CraftedMember first, second;
    std::string file;      // the member path on disk that is checked
    std::string want;      // its bytes afterwards
    std::string reported;  // a text the report must hold
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

class MembersMeeting : public ParallelExtract, public ::testing::WithParamInterface<Pair> {};

TEST_P(MembersMeeting, GiveWhatOneByOneGives)
{
    const Pair& p = GetParam();
    put_archive(level2_member(p.first) + level2_member(p.second) + kEnd);
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_NE(r.report.find(p.reported), std::string::npos) << r.report;
    struct stat st;
    ASSERT_EQ(::lstat((m_dir / "OUT" / p.file).c_str(), &st), 0) << r.report;
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_TRUE(read_file(m_dir / "OUT" / p.file) == p.want) << r.report;
    // The second member met the first one's entry: no second entry beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "OUT"), fs::directory_iterator()), 1) << r.report;
}

const std::string kBig = random_bytes(3000000, 77);

INSTANTIATE_TEST_SUITE_P(
    Cases, MembersMeeting,
    ::testing::Values(Pair{"NewerSecondReplacesFirst",
                           {.raw_name = "DUP.TXT", .data = kBig, .mtime = 1000000000},
                           {.raw_name = "DUP.TXT", .data = "second", .mtime = 1700000000},
                           "DUP.TXT",
                           "second",
                           "DUP.TXT を展開しました"},
                      Pair{"OlderSecondIsSkipped",
                           {.raw_name = "DUP.TXT", .data = kBig, .mtime = 1700000000},
                           {.raw_name = "DUP.TXT", .data = "second", .mtime = 1000000000},
                           "DUP.TXT",
                           kBig,
                           "DUP.TXT を飛ばしました: 既存のファイルのほうが新しいか同じです"},
                      Pair{"FileWhereALaterMemberWantsADirectory",
                           {.raw_name = "A", .data = kBig},
                           {.raw_dir = "A\xFF", .raw_name = "B.TXT", .data = "below"},
                           "A",
                           kBig,
                           "A\\B.TXT は展開しませんでした: A はディレクトリではありません"},
                      // A drive does not tell letter case apart: names of another case meet the same entry.
                      Pair{"NewerSecondOfAnotherCaseReplacesFirst",
                           {.raw_name = "dup.txt", .data = kBig, .mtime = 1000000000},
                           {.raw_name = "DUP.TXT", .data = "second", .mtime = 1700000000},
                           "dup.txt",
                           "second",
                           "DUP.TXT を展開しました"},
                      Pair{"OlderSecondOfAnotherCaseIsSkipped",
                           {.raw_name = "dup.txt", .data = kBig, .mtime = 1700000000},
                           {.raw_name = "DUP.TXT", .data = "second", .mtime = 1000000000},
                           "dup.txt",
                           kBig,
                           "DUP.TXT を飛ばしました: 既存のファイルのほうが新しいか同じです"},
                      Pair{"FileOfAnotherCaseWhereALaterMemberWantsADirectory",
                           {.raw_name = "a", .data = kBig},
                           {.raw_dir = "A\xFF", .raw_name = "B.TXT", .data = "below"},
                           "a",
                           kBig,
                           "A\\B.TXT は展開しませんでした: a はディレクトリではありません"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lha_test
