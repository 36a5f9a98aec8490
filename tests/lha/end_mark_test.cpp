// The end of an archive: an end mark followed by nothing or by zero bytes ends it, while
// an end mark with other data after it (members hidden behind a stray 0 byte, a file that
// merely starts with 0x00) is damage that "l", "t" and "x" report with its offset, and that
// "a" refuses to rewrite, leaving the file as it was. A file of nothing but zero bytes is
// no archive; an empty one is empty or holds the end mark alone.
#include "lha/lha_harness.h"

namespace lha_test {
namespace {

const std::string kEnd(1, '\0');

std::string after_end_at(const std::string& offset)
{
    return "終わりの印の後にデータがあります (オフセット " + offset + ")";
}

struct EndCase {
    std::string name;
    std::string archive;
    std::size_t members_before;  // members in front of the end mark
    std::string reported;        // "" when the archive is sound
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const std::string kFirst = level0_member("FIRST.TXT", "first member");
const std::string kSecond = level0_member("SECOND.TXT", "second member");
const std::size_t kFirstEnd = kFirst.size();

class EndMark : public LhaTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndMark, DataAfterItIsReportedAndNeverRewritten)
{
    const EndCase& c = GetParam();
    write_file(m_dir / "ARC.LZH", c.archive);
    write_file(m_dir / "NEW.TXT", "new file");
    const bool sound = c.reported.empty();
    for (const char* command : {"l ARC.LZH", "t ARC.LZH", "x ARC.LZH OUT\\"}) {
        LhaRun r = lha(command);
        if (sound) {
            EXPECT_EQ(r.result, 0) << command << "\n" << r.report;
        } else {
            EXPECT_GE(r.result, 1) << command << "\n" << r.report;
            EXPECT_NE(r.report.find(c.reported), std::string::npos) << command << "\n" << r.report;
        }
    }
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), c.members_before);

    LhaRun r = lha("a ARC.LZH NEW.TXT");
    if (sound) {
        EXPECT_EQ(r.result, 0) << r.report;
        EXPECT_NE(r.report.find("ARC.LZH: 追加 1 個、置き換え 0 個、そのまま " +
                                std::to_string(c.members_before) + " 個"),
                  std::string::npos)
            << r.report;
    } else {
        EXPECT_EQ(r.result, 2) << r.report;
        EXPECT_NE(r.report.find(c.reported), std::string::npos) << r.report;
        EXPECT_TRUE(read_file(m_dir / "ARC.LZH") == c.archive) << "the file was changed";
        EXPECT_EQ(tree_of(m_dir).size(), 2u + c.members_before) << "a temporary file was left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndMark,
    ::testing::Values(EndCase{"MembersAfterAStrayZeroByte", kFirst + kEnd + kSecond + kEnd, 1,
                              after_end_at(std::to_string(kFirstEnd + 1))},
                      EndCase{"TextAfterTheEndMark", kFirst + kEnd + "trailing text", 1,
                              after_end_at(std::to_string(kFirstEnd + 1))},
                      EndCase{"DataAfterZeroPadding", kFirst + std::string(300, '\0') + "x", 1,
                              after_end_at(std::to_string(kFirstEnd + 300))},
                      EndCase{"FileStartingWithZeroThatIsNoArchive", kEnd + text_bytes(500, 61), 0,
                              after_end_at("1")},
                      // Only an empty file or the end mark alone is an empty archive; a file of zero bytes
                      // (1 MB, or two) is no archive.
                      EndCase{"OnlyZeroBytes", std::string(1 << 20, '\0'), 0,
                              "ARC.LZH: 書庫ではありません (中身がすべて 0 です)"},
                      EndCase{"TwoZeroBytes", std::string(2, '\0'), 0, "書庫ではありません"},
                      EndCase{"EmptyFile", "", 0, ""}, EndCase{"EndMarkAlone", kEnd, 0, ""},
                      EndCase{"ZeroPaddingAfterTheEndMark", kFirst + kSecond + std::string(700, '\0'), 2, ""},
                      EndCase{"EndMarkAtTheEnd", kFirst + kSecond + kEnd, 2, ""},
                      EndCase{"NoEndMark", kFirst + kSecond, 2, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(LhaTest, AddRefusesFilesThatAreNoArchive)
{
    write_file(m_dir / "NEW.TXT", "new file");
    const std::string cases[] = {
        "this is a text file, not an archive; it is long enough for a header",
        std::string(1, '\0') + "a file that merely starts with a zero byte",
        "\x30",
    };
    for (const auto& bytes : cases) {
        write_file(m_dir / "NOT.LZH", bytes);
        LhaRun r = lha("a NOT.LZH NEW.TXT");
        EXPECT_EQ(r.result, 2) << r.report;
        EXPECT_NE(r.report.find("NOT.LZH: 何も追加しませんでした。書庫は元のままです"), std::string::npos)
            << r.report;
        EXPECT_TRUE(read_file(m_dir / "NOT.LZH") == bytes);
        EXPECT_EQ(tree_of(m_dir).size(), 2u) << "a temporary file was left";
    }
}

}  // namespace
}  // namespace lha_test
