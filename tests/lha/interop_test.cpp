// Interoperation with the other LHA tools of Debian: archives we make are tested and
// extracted to the same bytes by lhasa, bsdtar (libarchive) and 7z, and archives made by
// jlha (header levels 0, 1 and 2, methods -lh5- to -lh7-, Shift-JIS names) are extracted
// to the same bytes by us.
#include "lha/lha_harness.h"
#include "platform/text_codec.h"

namespace lha_test {
namespace {

struct Payload {
    std::string path;  // relative host path, UTF-8
    std::string bytes;
    // The CP932 name holds a trail byte 0x5C ("\\"), which 7z takes for a path separator.
    bool backslash_trail = false;
};

std::string binary_sample() { return read_file(bin_dir() / "liblha.so").substr(0, 1 << 20); }

// A real text of the system (base-files), else a generated one.
std::string licence_text()
{
    std::string text = read_file("/usr/share/common-licenses/GPL-3");
    return text.empty() ? text_bytes(35000, 11) : text;
}

std::vector<Payload> payloads()
{
    return {
        {"EMPTY.TXT", ""},
        {"ONE.BIN", "A"},
        {"TWO.BIN", "AB"},
        {"THREE.BIN", "\x01\xFF\x00"},
        {"RANDOM.BIN", random_bytes(300000, 1)},
        {"RUN.BIN", std::string(200000, 'z')},
        {"W8191.TXT", text_bytes(8191, 2)},
        {"W8192.TXT", text_bytes(8192, 3)},
        {"W8193.TXT", text_bytes(8193, 4)},
        {"MANY.TXT", text_bytes(3 << 20, 5)},
        {"GPL-3.TXT", licence_text()},
        {"SAMPLE.SO", binary_sample()},
        {"日本語の名前.txt", "Japanese name, stored in CP932\r\n"},
        {"表示ソフト.txt", "CP932 name with 0x5C trail bytes\r\n", true},
        {"ünïcödé 한국어.txt", "a name CP932 cannot hold\n"},
        {"SUB/DEEP/NESTED.TXT", text_bytes(5000, 6)},
    };
}

// Builds one archive of every payload with our "a" and returns its host path.
fs::path make_our_archive(const fs::path& dir)
{
    std::string names;
    for (const auto& p : payloads()) {
        write_file(dir / "src" / p.path, p.bytes);
        std::string dos = p.path;
        for (char& c : dos)
            if (c == '/')
                c = '\\';
        names += " \"" + dos + "\"";
    }
    fs::current_path(dir / "src");
    LhaRun r = lha("a ..\\ALL.LZH" + names);
    fs::current_path(dir);
    EXPECT_EQ(r.result, 0) << r.report;
    return dir / "ALL.LZH";
}

// The name a peer gives a member on disk: lhasa and 7z write the stored bytes as they
// are, so a name stored in CP932 appears as its CP932 bytes.
std::string name_on_disk(const std::string& peer, const std::string& utf8)
{
    if (peer == "bsdtar")
        return utf8;
    auto cp932 = zuv::platform::utf8_to_cp932(utf8);
    bool stored_cp932 = cp932 && zuv::platform::cp932_to_utf8(*cp932) == utf8;
    return stored_cp932 ? *cp932 : utf8;
}

struct Peer {
    std::string tool;
    std::string test;     // exits 0 when every CRC is right
    std::string extract;  // extracts the archive "../ALL.LZH" into the working directory
};

void PrintTo(const Peer& p, std::ostream* os) { *os << p.tool; }

class PeerReadsOurArchive : public LhaTest, public ::testing::WithParamInterface<Peer> {};

TEST_P(PeerReadsOurArchive, TestsAndExtractsEveryMemberToTheSameBytes)
{
    const Peer& peer = GetParam();
    ASSERT_TRUE(have_tool(peer.tool)) << peer.tool << " is not installed";
    fs::path archive = make_our_archive(m_dir);
    std::string out;
    EXPECT_EQ(run_in(m_dir, peer.test, &out), 0) << out;
    fs::create_directories(m_dir / "out");
    ASSERT_EQ(run_in(m_dir / "out", peer.extract, &out), 0) << out;
    std::size_t found = 0;
    for (const auto& p : payloads()) {
        if (p.backslash_trail && peer.tool == "7z")
            continue;
        fs::path got = m_dir / "out" / name_on_disk(peer.tool, p.path);
        ASSERT_TRUE(fs::exists(got)) << peer.tool << " did not extract " << p.path;
        EXPECT_TRUE(read_file(got) == p.bytes) << peer.tool << " changed " << p.path;
        ++found;
    }
    // 7z writes the name with the 0x5C trail bytes somewhere else: no count for it.
    if (peer.tool != "7z") {
        EXPECT_EQ(tree_of(m_dir / "out").size(), found) << "unexpected extra files";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peers, PeerReadsOurArchive,
    ::testing::Values(Peer{"lhasa", "lhasa t ALL.LZH", "lhasa xfq ../ALL.LZH"},
                      Peer{"bsdtar", "bsdtar -xOf ALL.LZH > /dev/null", "bsdtar -xf ../ALL.LZH"},
                      Peer{"7z", "7z t ALL.LZH", "7z x -y ../ALL.LZH"}),
    [](const auto& info) { return info.param.tool == "7z" ? std::string("SevenZip") : info.param.tool; });

TEST_F(LhaTest, PeersKeepExactTimeStampsAndModes)
{
    write_file(m_dir / "STAMP.TXT", text_bytes(20000, 7));
    set_mtime(m_dir / "STAMP.TXT", 1234567891);
    fs::permissions(m_dir / "STAMP.TXT", fs::perms(0640));
    ASSERT_EQ(lha("a STAMP STAMP.TXT").result, 0);
    for (std::string extract : {"lhasa xfq ../STAMP.LZH", "bsdtar -xf ../STAMP.LZH"}) {
        fs::remove_all(m_dir / "out");
        fs::create_directories(m_dir / "out");
        ASSERT_EQ(run_in(m_dir / "out", extract), 0) << extract;
        EXPECT_EQ(mtime_of(m_dir / "out" / "STAMP.TXT"), 1234567891) << extract;
        EXPECT_EQ(fs::status(m_dir / "out" / "STAMP.TXT").permissions() & fs::perms::all, fs::perms(0640))
            << extract;
    }
    fs::remove_all(m_dir / "out");
    ASSERT_EQ(lha("x STAMP.LZH OUT\\").result, 0);
    EXPECT_EQ(mtime_of(m_dir / "OUT" / "STAMP.TXT"), 1234567891);
}

struct JlhaCase {
    std::string options;  // the jlha command with its options
    std::string method;
    int level;
};

void PrintTo(const JlhaCase& c, std::ostream* os) { *os << "jlha " << c.options; }

class WeReadJlhaArchive : public LhaTest, public ::testing::WithParamInterface<JlhaCase> {};

TEST_P(WeReadJlhaArchive, ExtractsEveryMemberToTheSameBytes)
{
    ASSERT_TRUE(have_tool("jlha")) << "jlha is not installed";
    const JlhaCase& c = GetParam();
    std::vector<Payload> files = {
        {"DOC.TXT", text_bytes(400000, 8)},
        {"RANDOM.BIN", random_bytes(70000, 9)},
        {"TINY.TXT", "x"},
        {"日本語ソ表.txt", "Shift-JIS name with 0x5C trail bytes\r\n"},
        {"SUB/IN.TXT", text_bytes(3000, 10)},
    };
    std::string names;
    // An even second: level 0 keeps DOS time, in steps of two seconds.
    const std::int64_t stamp = 1600000000;
    for (const auto& f : files) {
        write_file(m_dir / "src" / f.path, f.bytes);
        set_mtime(m_dir / "src" / f.path, stamp);
        names += " '" + f.path + "'";
    }
    // "y" makes jlha store the names in Shift-JIS; Java must be told the names on disk are UTF-8.
    std::string out;
    ASSERT_EQ(run_in(m_dir / "src",
                     "JAVA_TOOL_OPTIONS='-Dsun.jnu.encoding=UTF-8 -Dfile.encoding=UTF-8' jlha " + c.options +
                         "y ../JLHA.LZH" + names,
                     &out),
              0)
        << out;
    std::string archive = read_file(m_dir / "JLHA.LZH");
    ASSERT_GT(archive.size(), 64u);
    EXPECT_EQ(static_cast<int>(archive[20]), c.level);
    EXPECT_NE(archive.find(c.method), std::string::npos) << "jlha did not use " << c.method;

    LhaRun t = lha("t JLHA.LZH");
    EXPECT_EQ(t.result, 0) << t.report;
    LhaRun x = lha("x JLHA.LZH OUT\\");
    ASSERT_EQ(x.result, 0) << x.report;
    for (const auto& f : files) {
        fs::path got = m_dir / "OUT" / f.path;
        ASSERT_TRUE(fs::exists(got)) << "missing " << f.path << "\n" << x.report;
        EXPECT_TRUE(read_file(got) == f.bytes) << "changed " << f.path;
        EXPECT_EQ(mtime_of(got), stamp) << f.path;
    }
    EXPECT_EQ(tree_of(m_dir / "OUT").size(), files.size());
}

INSTANTIATE_TEST_SUITE_P(LevelsAndMethods, WeReadJlhaArchive,
                         ::testing::Values(JlhaCase{"a0o5q", "-lh5-", 0}, JlhaCase{"a0o6q", "-lh6-", 0},
                                           JlhaCase{"a0o7q", "-lh7-", 0}, JlhaCase{"a1o5q", "-lh5-", 1},
                                           JlhaCase{"a1o6q", "-lh6-", 1}, JlhaCase{"a1o7q", "-lh7-", 1},
                                           JlhaCase{"a2o5q", "-lh5-", 2}, JlhaCase{"a2o6q", "-lh6-", 2},
                                           JlhaCase{"a2o7q", "-lh7-", 2}),
                         [](const auto& info) {
                             return "level" + std::to_string(info.param.level) + "_" +
                                    info.param.method.substr(1, 3);
                         });

}  // namespace
}  // namespace lha_test
