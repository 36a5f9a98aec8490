// Member names on their way to disk and into the report: a CP932 lead byte always takes its
// trail byte, so a trail byte 0x5C is never a separator (also for codes the codec does not
// know), and control characters of names show in the report as "?", so that no name can
// end the report early or forge lines of its own.
#include <algorithm>

#include "lha/lha_harness.h"
#include "platform/text_codec.h"

namespace lha_test {
namespace {

const std::string kEnd(1, '\0');

class Names : public LhaTest {
protected:
    void SetUp() override
    {
        LhaTest::SetUp();
        fs::create_directories(m_dir / "OUT");
    }
};

TEST_F(Names, TrailByte5CNeverSplitsAName)
{
    struct Case {
        const char* what;
        std::string raw;  // the name's component, CP932
    } cases[] = {
        {"0xED5C", "\xED\x5C.txt"},
        {"0xEE5C", "\xEE\x5C.txt"},
        {"0x815C", "\x81\x5C.txt"},
        {"unassigned lead 0x85", "\x85\x5C.txt"},
        {"unassigned lead 0xEB", "A\xEB\x5C"},
        {"user-defined lead 0xF0", "\xF0\x5C\xF0\x5C.txt"},
        {"lead 0xFC", "\xFC\x5C.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string on_disk = zuv::platform::cp932_to_utf8(c.raw);
        struct Form {
            const char* what;
            std::string member;
            std::string path;
        } forms[] = {
            {"level 0", level0_member(c.raw, "0"), on_disk},
            {"level 0 in a directory", level0_member("DIR\\" + c.raw, "1"), "DIR/" + on_disk},
            {"level 2", level2_member({.raw_name = c.raw, .data = "2"}), on_disk},
            {"level 2 directory", level2_member({.raw_dir = c.raw + "\xFF", .raw_name = "IN", .data = "3"}),
             on_disk + "/IN"},
        };
        for (const auto& f : forms) {
            fs::remove_all(m_dir / "OUT");
            write_file(m_dir / "IN.LZH", f.member + kEnd);
            LhaRun r = lha("x IN.LZH OUT\\");
            EXPECT_EQ(r.result, 0) << f.what << "\n" << r.report;
            std::string data = f.member.substr(f.member.size() - 1);
            EXPECT_EQ(tree_of(m_dir / "OUT"),
                      (std::vector<std::pair<std::string, std::string>>{{f.path, data}}))
                << f.what;
        }
    }
}

// Every line of a report: no control character in it, and the last line the summary.
void expect_clean_lines(const std::string& report, const std::string& summary_start)
{
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), '\n');
    std::string last;
    for (std::size_t at = 0; at < report.size();) {
        std::size_t end = std::min(report.find('\n', at), report.size());
        std::string line = report.substr(at, end - at);
        for (std::size_t i = 0; i < line.size(); ++i) {
            auto c = static_cast<unsigned char>(line[i]);
            EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "control character in: " << line;
            if (c == 0xC2 && i + 1 < line.size()) {
                auto d = static_cast<unsigned char>(line[i + 1]);
                EXPECT_FALSE(d >= 0x80 && d <= 0x9F) << "C1 control in: " << line;
            }
        }
        EXPECT_FALSE(line.starts_with("FORGED")) << "a forged line: " << line;
        last = line;
        at = end + 1;
    }
    EXPECT_TRUE(last.starts_with(summary_start)) << report;
}

TEST_F(Names, ControlCharactersOfNamesShowAsQuestionMarks)
{
    CraftedMember lines{.raw_name = "LINE\r\nFORGED.TXT を展開しました", .data = "a", .code_page = 65001};
    CraftedMember nul{.raw_name = std::string("NUL\0AFTER", 9), .data = "b"};
    CraftedMember escape{.raw_name = "ESC\x1B[2JDEL\x7F", .data = "c"};
    CraftedMember c1{.raw_name = "NEL\xC2\x85"
                                 "FORGED: 正常です",
                     .data = "d",
                     .code_page = 65001};
    CraftedMember last{.raw_name = "LAST.TXT", .data = "e"};
    write_file(m_dir / "IN.LZH", level2_member(lines) + level2_member(nul) + level2_member(escape) +
                                     level2_member(c1) + level2_member(last) + kEnd);
    struct Case {
        std::string command;
        std::string summary;
        std::vector<std::string> shown;
    } cases[] = {
        {"l IN.LZH",
         "IN.LZH: 格納ファイル 5 個",
         {"LINE??FORGED.TXT を展開しました\n", "NUL?AFTER\n", "ESC?[2JDEL?\n", "NEL?FORGED: 正常です\n",
          "LAST.TXT\n"}},
        {"t IN.LZH",
         "IN.LZH: 正常 5 個",
         {"LINE??FORGED.TXT を展開しました: 正常です", "NUL?AFTER: 正常です", "ESC?[2JDEL?: 正常です",
          "NEL?FORGED: 正常です: 正常です"}},
        {"x IN.LZH OUT\\",
         "IN.LZH: 展開 4 個",
         {"LINE??FORGED.TXT を展開しました を展開しました", "NUL?AFTER は展開しませんでした",
          "ESC?[2JDEL? を展開しました", "NEL?FORGED: 正常です を展開しました", "LAST.TXT を展開しました"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        LhaRun r = lha(c.command);
        expect_clean_lines(r.report, c.summary);
        for (const auto& text : c.shown)
            EXPECT_NE(r.report.find(text), std::string::npos) << text << "\n" << r.report;
    }
    // The names on disk stay as they are.
    EXPECT_TRUE(fs::exists(m_dir / "OUT" / "LINE\r\nFORGED.TXT を展開しました"));
}

}  // namespace
}  // namespace lha_test
