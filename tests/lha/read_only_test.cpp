// Read-only files are never rewritten, also when the super-user runs the library (who may
// write any file, so the mode bits decide): "a" leaves a read-only archive as it was with
// result 2; "x" leaves a read-only file that a newer member would replace, names it, and
// extracts the other members with result 1.
#include <sys/stat.h>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

using Tree = std::vector<std::pair<std::string, std::string>>;

std::string with_ext(const std::string& name)
{
    return name.find('.') == std::string::npos ? name + ".LZH" : name;
}

unsigned mode_of(const fs::path& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(LhaTest, AddLeavesAReadOnlyArchiveAsItWas)
{
    write_file(m_dir / "A.TXT", "a");
    write_file(m_dir / "NEW.TXT", "new");
    ASSERT_EQ(lha("a ARC.LZH A.TXT").result, 0);
    const std::string before = read_file(m_dir / "ARC.LZH");
    fs::create_symlink("ARC.LZH", m_dir / "LINK.LZH");
    struct Case {
        unsigned mode;
        std::string name;  // as given to "a"
    } cases[] = {{0444, "ARC.LZH"}, {0400, "ARC"}, {0555, "arc.lzh"}, {0444, "LINK.LZH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.mode));
        ::chmod((m_dir / "ARC.LZH").c_str(), c.mode);
        LhaRun r = lha("a " + c.name + " NEW.TXT");
        EXPECT_EQ(r.result, 2) << r.report;
        EXPECT_EQ(r.report, with_ext(c.name) + ": 書き込みが禁止されています。書庫は元のままです\n");
        EXPECT_TRUE(read_file(m_dir / "ARC.LZH") == before);
        EXPECT_EQ(mode_of(m_dir / "ARC.LZH"), c.mode);
        EXPECT_TRUE(fs::is_symlink(m_dir / "LINK.LZH"));
        EXPECT_EQ(tree_of(m_dir).size(), 3u) << "a temporary file was left";
    }
}

struct ReadOnlyCase {
    std::string name;
    std::string on_disk;  // the read-only file's name
    std::string member;   // the newer member's name
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ExtractOntoReadOnly : public LhaTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ExtractOntoReadOnly, LeavesTheFileNamesItAndExtractsTheRest)
{
    const ReadOnlyCase& c = GetParam();
    write_file(m_dir / "OUT" / c.on_disk, "kept");
    set_mtime(m_dir / "OUT" / c.on_disk, 1000000000);
    ::chmod((m_dir / "OUT" / c.on_disk).c_str(), 0444);
    write_file(m_dir / "IN.LZH", level2_member({.raw_name = c.member, .data = "newer", .mtime = 1700000000}) +
                                     level2_member({.raw_name = "OTHER.TXT", .data = "other"}) + '\0');
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, 1) << r.report;
    EXPECT_NE(
        r.report.find(c.member + " を飛ばしました: 既存のファイル " + c.on_disk + " は読み取り専用です\n"),
        std::string::npos)
        << r.report;
    Tree want{{"OTHER.TXT", "other"}, {c.on_disk, "kept"}};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(tree_of(m_dir / "OUT"), want);
    EXPECT_EQ(mode_of(m_dir / "OUT" / c.on_disk), 0444u);
    EXPECT_EQ(mtime_of(m_dir / "OUT" / c.on_disk), 1000000000);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractOntoReadOnly,
                         ::testing::Values(ReadOnlyCase{"SameName", "KEEP.TXT", "KEEP.TXT"},
                                           ReadOnlyCase{"OtherCase", "keep.txt", "KEEP.TXT"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lha_test
