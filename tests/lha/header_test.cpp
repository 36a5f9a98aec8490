// The level-2 headers we write, read back by our own reader field by field, the padding
// rule at the 256-byte boundary (checked with the peers too), and the choice of code page.
#include "lha/header_reader.h"
#include "lha/header_writer.h"
#include "lha/lha_harness.h"
#include "lha/member_names.h"

namespace lha_test {
namespace {

using zuv::lha::EncodedName;
using zuv::lha::HeaderStatus;

// Each round puts a one-member archive together by hand and parses it with our reader, so writer
// and reader are checked against each other without any compression.
TEST_F(LhaTest, Level2HeadersReadBackAndNeverLookLikeTheEndMark)
{
    // Name lengths around the sizes where the header's low byte would be 0.
    for (std::size_t length = 190; length <= 220; ++length) {
        // Two values would expose lost bits: 70000 does not fit in 16 bits, and 4000000000 is
        // above 2147483647, so a signed 32-bit time would come back negative.
        zuv::lha::NewMemberFields f;
        f.method = "-lh5-";
        f.compressed_size = 3;
        f.original_size = 70000;
        f.mtime = 4000000000u;
        f.crc = 0xBEEF;
        f.dos_attributes = 0x21;
        f.unix_mode = 0100604;
        f.name = zuv::lha::encode_member_name({"DIR", std::string(length, 'N')});
        std::string header = zuv::lha::build_level2_header(f);
        // A level-2 header starts with its own size, low byte first, and an archive ends at a zero
        // byte where a header would start. A header of 256 bytes would therefore read as the end
        // mark.
        ASSERT_NE(header.size() & 0xFF, 0u) << length;
        // The three data bytes match compressed_size, so h.end() below lands exactly on the final
        // zero byte.
        write_file(m_dir / "H.LZH", header + "abc" + std::string(1, '\0'));

        zuv::lha::ArchiveFile file;
        std::string problem;
        ASSERT_TRUE(file.open((m_dir / "H.LZH").string(), problem)) << problem;
        auto r = zuv::lha::read_header(file, 0);
        ASSERT_EQ(r.status, HeaderStatus::member) << length << ": " << r.problem;
        const auto& h = r.header;
        EXPECT_EQ(h.header_size, header.size());
        EXPECT_EQ(h.method, "-lh5-");
        EXPECT_EQ(h.level, 2);
        EXPECT_EQ(h.os_id, 'U');
        EXPECT_EQ(h.compressed_size, 3u);
        EXPECT_EQ(h.original_size, 70000u);
        EXPECT_EQ(h.mtime, 4000000000);
        EXPECT_EQ(h.crc, 0xBEEF);
        EXPECT_EQ(h.dos_attributes, 0x21);
        EXPECT_EQ(h.unix_mode, 0100604u);
        EXPECT_EQ(h.code_page, 932u);
        EXPECT_EQ(zuv::lha::decode_member_path(h).parts,
                  (std::vector<std::string>{"DIR", std::string(length, 'N')}));
        EXPECT_EQ(zuv::lha::read_header(file, h.end()).status, HeaderStatus::end);
    }
}

TEST_F(LhaTest, PaddedHeaderIsReadByEveryPeer)
{
    // 201 + ".TXT" makes the unpadded header exactly 256 bytes long.
    std::string name = std::string(201, 'P') + ".TXT";
    write_file(m_dir / name, "padded");
    ASSERT_EQ(lha("a PAD " + name).result, 0);
    std::string archive = read_file(m_dir / "PAD.LZH");
    // 0x0101 is 257: the 256 bytes plus one of padding. With any other name length the peers below
    // might be given an unpadded header, and the test would prove nothing about padding.
    ASSERT_EQ(archive.substr(0, 2), std::string("\x01\x01", 2)) << "expected a 257-byte header";
    for (std::string command : {"lhasa t PAD.LZH", "bsdtar -xOf PAD.LZH", "7z t PAD.LZH"}) {
        std::string out;
        EXPECT_EQ(run_in(m_dir, command, &out), 0) << command << "\n" << out;
    }
    // The loop above judges by exit codes; this run compares the extracted bytes too.
    std::string out;
    ASSERT_EQ(run_in(m_dir, "bsdtar -xOf PAD.LZH", &out), 0);
    EXPECT_EQ(out, "padded");
}

TEST(MemberNames, CodePageIsCp932WhenItHoldsTheNameElseUtf8)
{
    // A 0xFF byte closes each directory name, and one code page serves the whole path: 日本 fits
    // CP932 but é does not, so in the last case the directory is stored as UTF-8 too.
    struct Case {
        std::vector<std::string> parts;
        std::uint32_t code_page;
        std::string raw_dir, raw_name;
    } cases[] = {
        {{"PLAIN.TXT"}, 932, "", "PLAIN.TXT"},
        {{"日本", "語.TXT"}, 932, "\x93\xFA\x96\x7B\xFF", "\x8C\xEA.TXT"},
        {{"ｶﾅ.TXT"}, 932, "", "\xB6\xC5.TXT"},
        {{"한국어.txt"}, 65001, "", "한국어.txt"},
        {{"日本", "é.txt"}, 65001, "日本\xFF", "é.txt"},
    };
    for (const auto& c : cases) {
        EncodedName e = zuv::lha::encode_member_name(c.parts);
        EXPECT_EQ(e.code_page, c.code_page) << c.parts.back();
        EXPECT_EQ(e.raw_dir, c.raw_dir) << c.parts.back();
        EXPECT_EQ(e.raw_name, c.raw_name) << c.parts.back();
    }
}

}  // namespace
}  // namespace lha_test
