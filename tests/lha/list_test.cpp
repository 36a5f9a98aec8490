// Listing ("l") and testing ("t"): one line per member with sizes, method, local time and
// name; the test command decodes every member and reports each one.
#include "lha/lh5/crc16.h"
#include "lha/lha_harness.h"

namespace lha_test {
namespace {

TEST_F(LhaTest, ListShowsEveryMemberAndTestChecksEach)
{
    CraftedMember a{.raw_dir = "DIR\xFF", .raw_name = "A.TXT", .data = "hello", .mtime = 1700000000};
    CraftedMember d{.raw_dir = "EMPTY\xFF", .method = "-lhd-", .unix_mode = 040755};
    write_file(m_dir / "L.LZH", level2_member(a) + level2_member(d) + level0_member("OLD.TXT", "level zero") +
                                    std::string(1, '\0'));
    LhaRun l = lha("l L");
    EXPECT_EQ(l.result, 0) << l.report;
    // 1700000000 is 2023-11-15 07:13:20 in Tokyo; level 0 stores local DOS time.
    EXPECT_EQ(l.report, "         5          5 -lh0- 2023-11-15 07:13:20 DIR\\A.TXT\n"
                        "         0          0 -lhd- 2023-11-15 07:13:20 EMPTY\n"
                        "        10         10 -lh0- 2024-01-01 12:00:00 OLD.TXT\n"
                        "L: 格納ファイル 3 個\n");
    LhaRun t = lha("t L.LZH");
    EXPECT_EQ(t.result, 0) << t.report;
    EXPECT_EQ(t.report, "DIR\\A.TXT: 正常です\nOLD.TXT: 正常です\nL.LZH: 正常 2 個、異常 0 個\n");
}

TEST_F(LhaTest, Level3HeadersAreRead)
{
    // Level 3: 32-bit sizes in the header and in its extended header chain.
    auto le = [](std::uint64_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    const std::string data = "level three";
    std::string name_ext = std::string("\x01") + "L3.TXT";
    std::string h = le(4, 2) + "-lh0-" + le(data.size(), 4) + le(data.size(), 4) + le(1700000000, 4) +
                    "\x20\x03" + le(zuv::lha::crc16_update(0, data.data(), data.size()), 2) + "U";
    std::string exts = le(name_ext.size() + 4, 4) + name_ext + le(0, 4);
    std::string header = h + le(h.size() + 4 + exts.size(), 4) + exts;
    write_file(m_dir / "L3.LZH", header + data + std::string(1, '\0'));
    LhaRun x = lha("x L3 OUT\\");
    EXPECT_EQ(x.result, 0) << x.report;
    EXPECT_EQ(read_file(m_dir / "OUT" / "L3.TXT"), data);
}

}  // namespace
}  // namespace lha_test
