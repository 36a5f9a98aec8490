// The report is Japanese: every line the commands write, whatever they met, with the names
// of members and files as they are, one line per member and a summary line, and the result
// codes as before. The lines of "l" that list members are columns of figures, a date and
// the name, and hold no words.
#include <cstdio>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

// Runs the commands on sound, damaged and odd archives and checks the words of their reports. One
// test splits reports with lines_of() and looks for Japanese text in the lines, passing over the
// columns that is_member_line() recognises; the other compares whole reports. The commands of a
// test share one directory, so files written by earlier ones are there for later ones. This single
// zero byte closes a crafted archive.
const std::string kEnd(1, '\0');

// A line of "l" for a member: "   SIZE   PACKED -lh5- 2024-01-01 12:00:00 NAME".
bool is_member_line(const std::string& line)
{
    unsigned long long size = 0, packed = 0;
    char method[4] = {};
    int end = 0;
    // The %n stores a position only if all before it matched, so end stays 0 for other lines. The
    // return value is not needed. The last blank in the format also matches nothing, so the name
    // itself is not checked.
    std::sscanf(line.c_str(), "%llu %llu -%3[a-z0-9]- %*4d-%*2d-%*2d %*2d:%*2d:%*2d %n", &size, &packed,
                method, &end);
    return end > 0;
}

std::vector<std::string> lines_of(const std::string& report)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < report.size();) {
        // The min turns "not found" into the end of the text, so a last line without a newline is
        // kept: "a\nb" gives "a" and "b". A closing newline adds no empty line, as "a\n" leaves at
        // equal to the size.
        std::size_t end = std::min(report.find('\n', at), report.size());
        lines.push_back(report.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

TEST_F(LhaTest, EveryReportLineIsJapanese)
{
    // ASCII names only: any other byte of a line is the library's own text.
    write_file(m_dir / "A.TXT", "a");
    write_file(m_dir / "B.TXT", "b");
    fs::create_directories(m_dir / "SUB1");
    fs::create_directories(m_dir / "OUT");
    write_file(m_dir / "BAD.LZH", "this is a text file, not an archive; long enough for a header");
    // Crafted archives end with a zero byte where a header would start, so this file has an end
    // but no member; the runs below expect result 2 for it, not an empty archive.
    write_file(m_dir / "ZERO.LZH", std::string(4096, '\0'));
    // Puts a different trouble in one member after another, so a single run meets them all. The
    // last member is cut to 30 bytes and no end byte follows it.
    write_file(m_dir / "IN.LZH",
               level2_member({.raw_name = "GOOD.TXT", .data = "good"}) +
                   level2_member({.raw_name = "CRC.TXT", .data = "crc", .crc = 0x1234}) +
                   level2_member({.raw_name = "ODD.BIN", .data = "????", .method = "-zz9-"}) +
                   level2_member({.raw_name = "LINK|/etc/passwd", .method = "-lhd-", .unix_mode = 0120777}) +
                   level2_member({.raw_dir = "..\xFF", .raw_name = "UP.TXT", .data = "up"}) +
                   level0_member("\\ROOT.TXT", "root") +
                   level2_member({.raw_dir = "DIR\xFF", .method = "-lhd-", .unix_mode = 040755}) +
                   level2_member({.raw_name = "CUT.TXT", .data = "cut"}).substr(0, 30));
    // The order matters: the first run creates the ARC.LZH that later ones read. Extracting it
    // gives 0 the first time and 1 the second, because the files are then already in OUT.
    struct Run {
        std::string command;
        int result;
    } runs[] = {
        {"a ARC A.TXT SUB1 NOSUCH.TXT *.XYZ SUB1\\*\\X ARC.LZH", 1},
        {"a ARC A.TXT B.TXT ARC.LZH", 1},
        {"a ARC", 2},
        {"a *.LZH A.TXT", 2},
        {"a NEW SUB1", 2},
        {"a BAD.LZH A.TXT", 2},
        {"a ZERO.LZH A.TXT", 2},
        {"x IN.LZH OUT\\", 2},
        {"x ARC.LZH OUT\\", 0},
        {"x ARC.LZH OUT\\", 1},
        {"l IN.LZH", 2},
        {"t IN.LZH", 2},
        {"l ARC", 0},
        {"t ARC", 0},
        {"x MISSING.LZH OUT\\", 2},
        {"x SUB1 OUT\\", 2},
        {"l ZERO.LZH", 2},
        {"x", 2},
        {"l", 2},
        {"t", 2},
        {"q ARC", 2},
        {"", 2},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        LhaRun r = lha(run.command);
        EXPECT_EQ(r.result, run.result) << r.report;
        // An empty report has no lines, so the loop below would pass without checking anything.
        ASSERT_FALSE(r.report.empty());
        for (const auto& line : lines_of(r.report)) {
            // The blank after the "l" matters: the bare "l" lists nothing, so its lines get no
            // exemption.
            if (run.command.starts_with("l ") && is_member_line(line))
                continue;
            // The cast is needed where char is signed: the byte 0xE3 would be -29 there and fail
            // the comparison.
            EXPECT_TRUE(std::any_of(line.begin(), line.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                << "not Japanese: " << line;
        }
    }
}

TEST_F(LhaTest, ReportLinesSayWhatHappened)
{
    write_file(m_dir / "A.TXT", "a");
    fs::create_directories(m_dir / "SUB1");
    std::string broken = level0_member("ZERO.TXT", "level zero");
    // Flipping the lowest bit puts the stored sum off by one, so "t" and "x" stop at offset 0 with
    // all their counts at zero.
    broken[1] ^= 0x01;  // the header checksum
    write_file(m_dir / "BAD.LZH", broken + kEnd);
    // The member A.TXT is dated 2001 and the A.TXT on disk was just written, so "x" skips it;
    // NEW.TXT has no rival and is extracted. One skipped member makes the result 1.
    write_file(m_dir / "IN.LZH", level2_member({.raw_name = "A.TXT", .data = "old a", .mtime = 1000000000}) +
                                     level2_member({.raw_name = "NEW.TXT", .data = "new"}) + kEnd);
    struct Case {
        std::string command;
        int result;
        std::string report;
    } cases[] = {
        {"a ARC A.TXT SUB1", 1,
         "SUB1 を飛ばしました: ディレクトリです (ディレクトリは追加しません)\n"
         "A.TXT を追加しました (-lh0-, 1 → 1 バイト)\n"
         "ARC.LZH: 追加 1 個、置き換え 0 個、そのまま 0 個\n"},
        {"x IN.LZH", 1,
         "A.TXT を飛ばしました: 既存のファイルのほうが新しいか同じです\n"
         "NEW.TXT を展開しました\n"
         "IN.LZH: 展開 1 個、飛ばした 1 個、失敗 0 個\n"},
        {"t BAD.LZH", 2,
         "BAD.LZH: 書庫が壊れています (オフセット 0): ヘッダーのチェックサムが合いません\n"
         "BAD.LZH: 正常 0 個、異常 0 個\n"},
        {"x BAD.LZH", 2,
         "BAD.LZH: 書庫が壊れています (オフセット 0): ヘッダーのチェックサムが合いません\n"
         "BAD.LZH: 展開 0 個、飛ばした 0 個、失敗 0 個\n"},
        {"l NOSUCH.LZH", 2, "NOSUCH.LZH: ファイルが見つかりません\n"},
    };
    for (const auto& c : cases) {
        LhaRun r = lha(c.command);
        EXPECT_EQ(r.result, c.result) << c.command << "\n" << r.report;
        // Compares the whole text, so an extra line or a changed order fails too. In the first
        // case the skipped SUB1 comes before A.TXT although it was named after it.
        EXPECT_EQ(r.report, c.report) << c.command;
    }
}

}  // namespace
}  // namespace lha_test
