// Archives as other LHA tools write them, crafted byte by byte: member paths with a leading
// separator or drive, the level-2 headers of LHa for OS-9/68k, Amiga and MorphOS file
// comments in level-0 and level-1 name fields, MacBinary-wrapped data from classic Mac OS,
// and -lz5- members far larger than the 64 KB the compressed data is read in. Where lhasa
// reads the same layout, it must give the same files.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "lha/lh5/crc16.h"
#include "lha/lha_harness.h"

namespace lha_test {
namespace {

// Besides ending archives, this string supplies the NUL between name and comment in the Amiga
// test.
const std::string kEnd(1, '\0');

// The CRC starts from 0. It serves both for the decoded member data and for whole level-2 headers.
std::uint16_t crc_of(const std::string& bytes)
{
    return zuv::lha::crc16_update(0, bytes.data(), bytes.size());
}

// A level-0 or level-1 member with the name field exactly as given and the OS id after the
// CRC; level 1 ends its (empty) extended header chain there. `data` is stored as it is
// under `method`, `original` is the decoded data (for sizes and the CRC).
std::string level01_member(int level, char os_id, const std::string& name_field, const std::string& data,
                           const std::string& method = "-lh0-", const std::string* original = nullptr)
{
    // Without a separate original the stored bytes are the decoded bytes, as for -lh0-. The CRC
    // and the second size field describe the decoded data, the first size field the stored data.
    const std::string& plain = original ? *original : data;
    std::string b;  // from offset 2
    b += method;
    put32(b, static_cast<std::uint32_t>(data.size()));
    put32(b, static_cast<std::uint32_t>(plain.size()));
    put16(b, 0x6000);  // 12:00:00
    // MS-DOS date layout: years since 1980 from bit 9, month from bit 5, day below. 44 << 9 is
    // 0x5800, and adding 1 << 5 and 1 gives 0x5821. The time 0x6000 is 12 << 11.
    put16(b, 0x5821);  // 2024-01-01
    b += '\x20';
    b += static_cast<char>(level);
    b += static_cast<char>(name_field.size());
    b += name_field;
    put16(b, crc_of(plain));
    b += os_id;
    if (level == 1)
        put16(b, 0);
    unsigned sum = 0;
    for (unsigned char c : b)
        sum += c;
    // Size and checksum cover b alone, neither themselves nor the data, which is why they are put
    // in front last. Level 0 has 23 bytes besides the name and level 1 has 25, so "plain.txt"
    // gives 32 or 34. The size is one byte, which limits names to 232 or 230 bytes.
    return std::string(1, static_cast<char>(b.size())) + static_cast<char>(sum & 0xFF) + b + data;
}

// Each test crafts an archive, runs it through extract(), and compares the files in OUT with the
// expected tree. Most then let lhasa unpack the same IN.LZH into PEER, so that the expectation is
// checked against an independent reader.
class Foreign : public LhaTest {
protected:
    void SetUp() override
    {
        LhaTest::SetUp();
        fs::create_directories(m_dir / "OUT");
        write_file(m_dir / "BYSTANDER.TXT", "outside the destination");
    }

    // Replaces the archive of the previous round. Tests that loop remove OUT beforehand, so that
    // leftovers cannot pass for results, and rely on the command to make it again.
    LhaRun extract(const std::string& archive)
    {
        write_file(m_dir / "IN.LZH", archive);
        return lha("x IN.LZH OUT\\");
    }

    std::vector<std::pair<std::string, std::string>> outside() const
    {
        auto all = tree_of(m_dir);
        // IN.LZH is left out because extract() writes it after the first snapshot has been taken.
        std::erase_if(all, [](const auto& e) { return e.first.starts_with("OUT/") || e.first == "IN.LZH"; });
        return all;
    }
};

using Tree = std::vector<std::pair<std::string, std::string>>;

std::size_t count_of(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    // The search resumes one character later, so overlapping hits count too: "aa" is found twice
    // in "aaa".
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

TEST_F(Foreign, LeadingSeparatorsAndDrivesAreRemovedOnceSaidPerArchive)
{
    // lhasa keeps a drive as a directory "c:", and takes "/" in a level-2 name as "_".
    struct Case {
        std::string member;
        std::string on_disk;
        // False where lhasa gives a different path for the member; such members are kept out of
        // the archive made for the comparison.
        bool peer_agrees;
    } cases[] = {
        {level0_member("\\subdir\\subdir2\\hello.txt", "1"), "subdir/subdir2/hello.txt", true},
        {level0_member("/Untitled/subdir/hello.txt", "2"), "Untitled/subdir/hello.txt", true},
        {level0_member("/tmp/absolute_path.txt", "3"), "tmp/absolute_path.txt", true},
        {level0_member("\\\\\\double.txt", "4"), "double.txt", true},
        {level0_member("C:\\DRIVE.TXT", "5"), "DRIVE.TXT", false},
        {level0_member("c:/lower/DRIVE.TXT", "6"), "lower/DRIVE.TXT", false},
        {level0_member("C:RELATIVE.TXT", "7"), "RELATIVE.TXT", false},
        {level2_member({.raw_dir = "\xFFrooted\xFF", .raw_name = "L2.TXT", .data = "8"}), "rooted/L2.TXT",
         true},
        {level2_member({.raw_name = "/L2NAME.TXT", .data = "9"}), "L2NAME.TXT", false},
    };
    std::string archive, peer_archive;
    Tree expected, peer_expected;
    for (const auto& c : cases) {
        archive += c.member;
        // The members are stored uncompressed with one byte of data, so the last byte of the
        // crafted member is the content of the file.
        std::string data = c.member.substr(c.member.size() - 1);
        expected.emplace_back(c.on_disk, data);
        if (c.peer_agrees) {
            peer_archive += c.member;
            peer_expected.emplace_back(c.on_disk, data);
        }
    }
    archive += level0_member("PLAIN.TXT", "p") + kEnd;
    expected.emplace_back("PLAIN.TXT", "p");
    // The trees are compared as sequences, while the cases stand in archive order, so the expected
    // list has to be sorted first.
    std::sort(expected.begin(), expected.end());
    auto before = outside();
    LhaRun r = extract(archive);
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"), expected) << r.report;
    EXPECT_EQ(outside(), before);
    // Nine members lose a prefix here, yet the notice may appear just once for the archive.
    EXPECT_EQ(count_of(r.report, "IN.LZH: 格納ファイルのパスから先頭の区切りとドライブ名を取り除きました"),
              1u)
        << r.report;
    EXPECT_NE(r.report.find("subdir\\subdir2\\hello.txt を展開しました"), std::string::npos) << r.report;

    // Where the peer strips too, it gives the same files.
    std::sort(peer_expected.begin(), peer_expected.end());
    // Start again from nothing: files of the larger archive would otherwise remain beside those of
    // the peer's archive.
    fs::remove_all(m_dir / "OUT");
    r = extract(peer_archive + kEnd);
    EXPECT_EQ(tree_of(m_dir / "OUT"), peer_expected) << r.report;
    fs::create_directories(m_dir / "PEER");
    std::string out;
    ASSERT_EQ(run_in(m_dir / "PEER", "lhasa xq ../IN.LZH", &out), 0) << out;
    EXPECT_EQ(tree_of(m_dir / "PEER"), peer_expected);

    // An archive of plain paths says nothing of it.
    r = extract(level0_member("PLAIN.TXT", "p") + kEnd);
    EXPECT_EQ(r.report.find("先頭の区切り"), std::string::npos) << r.report;
}

// A level-2 member as LHa for OS-9/68k writes it: the size field 2 bytes short of the
// extended headers. `crc_span` is how many bytes the header CRC covers: the whole header
// (0), the part the size field counts (1), or none that matches (2).
std::string os9_member(const std::string& name, const std::string& data, char os_id, int crc_span)
{
    std::string m = level2_member(
        {.raw_name = name, .data = data, .code_page = 0, .os_id = static_cast<std::uint8_t>(os_id)});
    std::size_t size = static_cast<unsigned char>(m[0]) | (static_cast<unsigned char>(m[1]) << 8);
    std::string header = m.substr(0, size);
    // A zero low byte in the size would read as the end mark, so such a header is padded by one
    // byte. This test needs the unpadded form, and the size reduced by 2 must not end in a zero
    // byte either.
    EXPECT_NE((size - 1) & 0xFF, 0u) << "padded header; pick another name length";
    EXPECT_NE((size - 2) & 0xFF, 0u) << "short size would read as the end mark";
    // The size field alone shrinks; the header keeps its bytes. A 60-byte header says 58, and a
    // reader that believes it would start the data two bytes early.
    header[0] = static_cast<char>((size - 2) & 0xFF);
    header[1] = static_cast<char>((size - 2) >> 8);
    // The header CRC is calculated with its own field, bytes 27 and 28, set to zero, so the old
    // value must be cleared first.
    header[27] = header[28] = '\0';
    std::uint16_t crc = crc_span == 1 ? crc_of(header.substr(0, size - 2)) : crc_of(header);
    // Flips one bit in each byte of the CRC, so it cannot equal that of the whole header.
    if (crc_span == 2)
        crc ^= 0x0101;
    header[27] = static_cast<char>(crc & 0xFF);
    header[28] = static_cast<char>(crc >> 8);
    return header + data;
}

// The two missing bytes are accepted when the OS id is 'K' and the CRC covers the whole header. In
// the other cases the reader cannot tell where the header ends, so after.txt must not come out
// either.
TEST_F(Foreign, Os9HeadersTwoBytesShortAreReadOnlyForOs9)
{
    struct Case {
        const char* what;
        char os_id;
        int crc_span;
        bool read;
    } cases[] = {
        {"OS-9, CRC over the whole header", 'K', 0, true},
        {"OS-9, CRC over the counted part only", 'K', 1, false},
        {"OS-9, CRC wrong", 'K', 2, false},
        {"UNIX", 'U', 0, false},
        {"MS-DOS", 'M', 0, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(m_dir / "OUT");
        std::string archive = os9_member("os9file.txt", "made on OS-9/68k", c.os_id, c.crc_span) +
                              level0_member("after.txt", "after") + kEnd;
        LhaRun r = extract(archive);
        if (c.read) {
            EXPECT_EQ(r.result, 0) << c.what << "\n" << r.report;
            EXPECT_EQ(tree_of(m_dir / "OUT"),
                      (Tree{{"after.txt", "after"}, {"os9file.txt", "made on OS-9/68k"}}))
                << c.what;
        } else {
            EXPECT_EQ(r.result, 2) << c.what << "\n" << r.report;
            EXPECT_NE(r.report.find("書庫が壊れています (オフセット 0)"), std::string::npos) << c.what << "\n"
                                                                                             << r.report;
            EXPECT_TRUE(tree_of(m_dir / "OUT").empty()) << c.what;
        }
        // The peer reads the same members.
        fs::remove_all(m_dir / "PEER");
        fs::create_directories(m_dir / "PEER");
        std::string out;
        // The exit status is not checked, since lhasa also meets the archives that have to be
        // rejected. What counts is that both readers give the same files.
        run_in(m_dir / "PEER", "lhasa xq ../IN.LZH", &out);
        EXPECT_EQ(tree_of(m_dir / "PEER"), tree_of(m_dir / "OUT")) << c.what << "\n" << out;
    }
    // A well-formed level-2 header of OS-9 stays as it is.
    fs::remove_all(m_dir / "OUT");
    // The counterpart to the cases above: the OS id alone must not make the reader add two bytes
    // to a header whose size is right.
    LhaRun r = extract(level2_member({.raw_name = "FINE.TXT", .data = "fine", .os_id = 'K'}) + kEnd);
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(tree_of(m_dir / "OUT"), (Tree{{"FINE.TXT", "fine"}}));
}

TEST_F(Foreign, AmigaCommentsAfterANulAreShownAndNotPartOfTheName)
{
    const std::string comment = "This is a comment on the file.";
    struct Case {
        int level;
        char os_id;
    } cases[] = {{0, 'A'}, {1, 'A'}, {1, 'M'}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " OS " + c.os_id);
        fs::remove_all(m_dir / "OUT");
        // The name field holds name, NUL and comment. Its length byte counts all three, so the
        // reader has to split the field at the NUL itself.
        std::string archive = level01_member(c.level, c.os_id, "metadata.txt" + kEnd + comment,
                                             "file with a comment") +
                              level01_member(c.level, c.os_id, "plain.txt", "no comment") + kEnd;
        LhaRun r = extract(archive);
        EXPECT_EQ(r.result, 0) << r.report;
        EXPECT_EQ(tree_of(m_dir / "OUT"),
                  (Tree{{"metadata.txt", "file with a comment"}, {"plain.txt", "no comment"}}));
        fs::remove_all(m_dir / "PEER");
        fs::create_directories(m_dir / "PEER");
        std::string out;
        ASSERT_EQ(run_in(m_dir / "PEER", "lhasa xq ../IN.LZH", &out), 0) << out;
        EXPECT_EQ(tree_of(m_dir / "PEER"), tree_of(m_dir / "OUT")) << out;

        r = lha("l IN.LZH");
        EXPECT_EQ(r.result, 0) << r.report;
        // The line break in the search text shows that the listed name ends there and that the
        // comment is not attached to it.
        auto name_at = r.report.find("metadata.txt\n");
        auto comment_at = r.report.find(comment);
        EXPECT_NE(name_at, std::string::npos) << r.report;
        EXPECT_NE(comment_at, std::string::npos) << r.report;
        EXPECT_LT(name_at, comment_at) << r.report;
        EXPECT_EQ(count_of(r.report, comment), 1u) << r.report;
        EXPECT_NE(r.report.find("IN.LZH: 格納ファイル 2 個"), std::string::npos) << r.report;
        EXPECT_EQ(lha("v IN.LZH").report, r.report);
        EXPECT_EQ(lha("t IN.LZH").result, 0);
    }
}

// The member time of level01_member (2024-01-01 12:00:00 local) as classic Mac OS counts
// it: seconds since 1904-01-01, local time.
constexpr std::uint32_t kMacTime = 3786955200u;

// A MacBinary header as MacLHA writes it, for a data fork of `data` bytes.
std::string macbinary_header(std::uint32_t data, const std::string& name = "Read Me")
{
    // Starting from zeros matters: the resource fork length at 87, the comment length at 99 and
    // the bytes after the name stay zero, as the plain form requires.
    std::string h(128, '\0');
    h[1] = static_cast<char>(name.size());
    h.replace(2, name.size(), name);
    h.replace(65, 8, "TEXTttxt");
    h[73] = '\x01';  // Finder flags
    // Classic Mac OS numbers are big-endian, unlike the little-endian fields of the LHA header
    // around this data.
    auto be32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    // The data fork length is at 83, the creation date at 91 and the modification date at 95. The
    // dates match the member's own time, which the check compares.
    be32(83, data);
    be32(91, kMacTime);
    be32(95, kMacTime);
    return h;
}

// Rounds up to whole blocks of 128 bytes: 300 becomes 384, while 256 and 0 stay as they are.
std::string pad128(std::string s)
{
    s.resize((s.size() + 127) / 128 * 128, '\0');
    return s;
}

// Most cases alter one property of a header that would otherwise be accepted. If a check fails,
// the member must come out byte for byte as stored, with result 0 and not as an error.
TEST_F(Foreign, MacBinaryIsStrippedOnlyWhenEveryCheckHolds)
{
    const std::string fork = text_bytes(300, 51);
    const std::string header = macbinary_header(300);
    // Works on a copy and overwrites as many bytes as it is given, so the header keeps its 128
    // bytes and the following offsets stay valid.
    auto changed = [&](std::size_t at, std::string bytes) {
        std::string h = header;
        h.replace(at, bytes.size(), bytes);
        return h;
    };
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    struct Case {
        const char* what;
        std::string data;
        // An empty string differs from no value: the case with an empty data fork must give an
        // empty file, not the 128 header bytes.
        std::optional<std::string> fork;  // what comes out; none: the data as it is
        char os_id = 'm';
    } cases[] = {
        {"a padded data fork", header + pad128(fork), fork},
        {"a data fork of whole blocks", macbinary_header(256) + fork.substr(0, 256), fork.substr(0, 256)},
        {"an empty data fork", macbinary_header(0), ""},
        {"a modification date 9 hours off", changed(95, be32(kMacTime - 9 * 3600)) + pad128(fork), fork},
        {"not made on a Mac", header + pad128(fork), {}, 'U'},
        {"old version byte set", changed(0, "\x01") + pad128(fork), {}},
        {"zero byte 74 set", changed(74, "\x01") + pad128(fork), {}},
        {"zero byte 82 set", changed(82, "\x01") + pad128(fork), {}},
        {"empty name", changed(1, std::string(1, '\0')) + pad128(fork), {}},
        {"name too long", changed(1, "\x40") + pad128(fork), {}},
        {"another name", changed(2, "Rxad Me") + pad128(fork), {}},
        {"bytes after the name", changed(30, "x") + pad128(fork), {}},
        {"a resource fork", changed(87, be32(200)) + pad128(fork) + pad128(fork.substr(0, 200)), {}},
        {"a data fork not padded", header + fork, {}},
        {"a block more than the fork", header + pad128(fork) + std::string(128, '\0'), {}},
        {"a Get Info comment", changed(99, "\x01") + pad128(fork), {}},
        {"MacBinary II fields", changed(122, "\x81\x81") + pad128(fork), {}},
        {"a modification date a day off", changed(95, be32(kMacTime + 86400)) + pad128(fork), {}},
        {"shorter than a header", header.substr(0, 100), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = c.fork ? *c.fork : c.data;
        fs::remove_all(m_dir / "OUT");
        // The member name equals the name inside the header, "Read Me". The case "another name"
        // breaks this agreement, and the header is then kept as data.
        LhaRun r = extract(level01_member(1, c.os_id, "Read Me", c.data) + kEnd);
        EXPECT_EQ(r.result, 0) << r.report;
        EXPECT_EQ(tree_of(m_dir / "OUT"), (Tree{{"Read Me", expected}}));
        EXPECT_EQ(lha("t IN.LZH").result, 0);
        // The peer gives the same bytes.
        fs::remove_all(m_dir / "PEER");
        fs::create_directories(m_dir / "PEER");
        std::string out;
        ASSERT_EQ(run_in(m_dir / "PEER", "lhasa xq ../IN.LZH", &out), 0) << out;
        EXPECT_EQ(tree_of(m_dir / "PEER"), (Tree{{"Read Me", expected}}));
    }
}

// A -lz5- encoder: flag bytes (bit set: a literal) and matches of 3 to 18 bytes given by
// their place in the 4096-byte ring, which the decoder starts filling at 0xFEE.
std::string lz5_encode(const std::string& data)
{
    std::string out;
    std::unordered_map<std::uint32_t, std::size_t> last;  // three bytes -> latest position
    // Packs three bytes into one number as the key for finding earlier text. The caller must make
    // sure that i + 2 is still inside the data.
    auto key = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) |
               (static_cast<unsigned char>(data[i + 1]) << 8) |
               (static_cast<unsigned char>(data[i + 2]) << 16);
    };
    auto remember = [&](std::size_t i) {
        if (i + 3 <= data.size())
            last[key(i)] = i;
    };
    std::size_t i = 0;
    while (i < data.size()) {
        // The flag byte precedes the items it describes, so its place is reserved here and filled
        // in once up to eight items are known.
        std::size_t flag_at = out.size();
        out += '\0';
        unsigned flags = 0;
        for (int bit = 0; bit < 8 && i < data.size(); ++bit) {
            std::size_t length = 0, from = 0;
            if (i + 3 <= data.size()) {
                auto it = last.find(key(i));
                // The map gives the latest place of these three bytes. It is used at distances up
                // to 4077, so that even a match of 18 bytes reads ring positions that have not
                // been overwritten yet.
                if (it != last.end() && i - it->second < 4096 - 18) {
                    from = it->second;
                    // The source may run into the text being encoded, since the decoder copies
                    // byte by byte. In "aaaaaaa" the first letter is a literal and the other six
                    // are one match from position 0.
                    while (length < 18 && i + length < data.size() && data[from + length] == data[i + length])
                        ++length;
                }
            }
            if (length >= 3) {
                // Turns a position in the data into a place in the ring: position 0 is at 0xFEE,
                // and position 18 wraps round to 0.
                std::size_t ring = (0xFEE + from) & 0xFFF;
                out += static_cast<char>(ring & 0xFF);
                // The second byte holds the upper four bits of the place and the length less 3, so
                // 3 to 18 fit in four bits. Place 0xFEE with length 18 gives EE FF.
                out += static_cast<char>(((ring >> 4) & 0xF0) | (length - 3));
                // Positions inside the match are recorded as well, so that later text can refer to
                // them.
                for (std::size_t k = 0; k < length; ++k)
                    remember(i + k);
                i += length;
            } else {
                // Items take the bits from the lowest upwards. A match leaves its bit at zero.
                flags |= 1u << bit;
                out += data[i];
                remember(i);
                ++i;
            }
        }
        out[flag_at] = static_cast<char>(flags);
    }
    return out;
}

TEST_F(Foreign, LongLz5MembersExtract)
{
    for (std::size_t size : {std::size_t{70000}, std::size_t{1048576}, std::size_t{1241658}}) {
        SCOPED_TRACE(size);
        fs::remove_all(m_dir / "OUT");
        std::string text = text_bytes(size, 53);
        std::string packed = lz5_encode(text);
        if (size > 1000000) {
            ASSERT_GT(packed.size(), 3u * 65536) << "the data must span several reads";
        }
        // The decoded text is passed separately, because the size and CRC in the header must
        // describe it and not the packed bytes.
        std::string archive = level01_member(0, 'M', "LONG.TXT", packed, "-lz5-", &text) + kEnd;
        write_file(m_dir / "IN.LZH", archive);
        // The peer reads the fixture, so the encoder above is right.
        std::string out;
        ASSERT_EQ(run_in(m_dir, "lhasa t IN.LZH", &out), 0) << out;
        LhaRun r = extract(archive);
        EXPECT_EQ(r.result, 0) << r.report;
        auto tree = tree_of(m_dir / "OUT");
        // Stops here unless there is exactly one file, as the next lines read tree[0].
        ASSERT_EQ(tree.size(), 1u) << r.report;
        EXPECT_EQ(tree[0].first, "LONG.TXT");
        // Comparing inside EXPECT_TRUE keeps a failure from printing over a megabyte of text.
        EXPECT_TRUE(tree[0].second == text);
        EXPECT_EQ(lha("t IN.LZH").result, 0);
    }
}

}  // namespace
}  // namespace lha_test
