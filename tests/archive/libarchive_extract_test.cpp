// Extraction through libarchive: every kind the peer tools make comes back byte for byte;
// ZIP names as flagged, CP932 or CP437; the safety rules against hostile archives;
// encrypted, truncated and already extracted members left out and named.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "archive/archive_kind.h"
#include "archive/libarchive_extract.h"
#include "archive_bytes.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;

// Gives a test its own directory: src/ holds what the peer tools pack, the archives lie in the
// root beside it, and out/ is the destination. The tests run a tool or write archive bytes, call
// extract() and compare tree(out()) with what should be there.
class LibarchiveExtractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so it needs a string of its own to write to.
        std::string tmpl = (fs::temp_directory_path() / "zuv-unarc-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_root = tmpl;
        fs::create_directories(src());
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path src() const { return m_root / "src"; }
    fs::path out() const { return m_root / "out"; }
    fs::path at(const std::string& name) const { return m_root / name; }

    static void write(const fs::path& p, const std::string& bytes)
    {
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // anything reads the file.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& p)
    {
        // A file that cannot be opened reads as an empty string; tree() is what tells missing from
        // empty.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A peer tool run in `dir`, in a UTF-8 locale.
    static void run(const fs::path& dir, const std::string& command)
    {
        // The locale is exported inside a subshell so that it holds for all parts of a pipeline or
        // a chain, and the redirection covers them all. A failing command ends run() but not the
        // calling test, which goes on.
        const std::string line = "cd '" + dir.string() + "' && (export LC_ALL=C.UTF-8; " + command +
                                 ") >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0) << command;
    }
    // Every regular file below `dir` with its bytes, every directory (as "name/") and link.
    static std::map<std::string, std::string> tree(const fs::path& dir)
    {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string rel = e.path().lexically_relative(dir).string();
            // Links are asked for first, since is_directory() and is_regular_file() follow them.
            // The iterator does not go into linked directories, so nothing outside is listed as if
            // it were inside.
            if (e.is_symlink())
                files[rel] = "(a link)";
            else if (e.is_directory())
                files[rel + "/"] = "";
            else
                files[rel] = e.is_regular_file() ? read(e.path()) : "(not a regular file)";
        }
        return files;
    }
    UnpackOutcome extract(const std::string& archive)
    {
        // The name is passed twice: as the host path to open and as the name that begins the
        // report's lines.
        UnpackProgress progress;
        UnpackOutcome outcome = extract_with_libarchive(at(archive).string(), archive, out().string(),
                                                        progress);
        // Holds for failed extractions too: the size must be set whatever the outcome.
        EXPECT_EQ(progress.archive_size.load(), fs::file_size(at(archive)));
        return outcome;
    }
    // The corpus the peer tools pack: text, Japanese names, a subdirectory, an empty file
    // and incompressible bytes.
    void make_corpus()
    {
        // A fixed seed gives the same bytes in each run.
        std::mt19937 rng(7);
        std::string random(300000, '\0');
        for (char& c : random)
            c = static_cast<char>(rng());
        std::string text;
        for (int i = 0; i < 3000; ++i)
            text += "line " + std::to_string(i) + " 日本語のテキスト\n";
        write(src() / "README.TXT", "hello\r\n");
        write(src() / "日本語.txt", text);
        write(src() / "sub" / "RANDOM.BIN", random);
        write(src() / "sub" / "deep" / "EMPTY.DAT", "");
    }

    fs::path m_root;
};

TEST_F(LibarchiveExtractTest, EveryKindThePeerToolsMakeComesBackByteForByte)
{
    make_corpus();
    struct Kind {
        const char* archive;
        const char* command;  // run in src/, writes ../<archive>
    };
    // The archives go to the parent directory, so they are neither packed into themselves nor left
    // in src/ for the next tool. In the TZST command, zstd --version makes a missing zstd fail the
    // step at once. The CAB command names files alone, so sub/ and sub/deep/ must come from the
    // members' paths.
    const std::vector<Kind> kinds = {
        {"STORED.ZIP", "bsdtar --format zip --options zip:compression=store -cf ../STORED.ZIP *"},
        {"DEFLATED.ZIP", "7z a -tzip -mx=5 ../DEFLATED.ZIP ."},
        {"ARC.7Z", "7z a -t7z ../ARC.7Z ."},
        {"ARC.TGZ", "bsdtar -czf ../ARC.TGZ *"},
        {"ARC.TXZ", "bsdtar -cJf ../ARC.TXZ *"},
        {"ARC.TBZ", "bsdtar -cjf ../ARC.TBZ *"},
        {"ARC.TLZ4", "bsdtar --lz4 -cf ../ARC.TLZ4 *"},
        {"ARC.TAR", "bsdtar -cf ../ARC.TAR *"},
        {"ARC.TZST", "zstd --version && tar --zstd -cf ../ARC.TZST *"},
        {"ARC.ISO", "xorriso -as mkisofs -R -J -o ../ARC.ISO ."},
        {"ARC.CPIO", "find . -mindepth 1 | bsdcpio -o --format newc > ../ARC.CPIO"},
        {"ARC.CAB", "gcab -c -z ../ARC.CAB README.TXT 日本語.txt sub/RANDOM.BIN sub/deep/EMPTY.DAT"},
    };
    const auto expected = tree(src());
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.archive);
        // Without this a file left by the kind before could hide one that was not extracted.
        fs::remove_all(out());
        run(src(), k.command);
        EXPECT_EQ(archive_kind(at(k.archive).string()), ArchiveKind::libarchive);
        const UnpackOutcome outcome = extract(k.archive);
        EXPECT_EQ(outcome.result, 0) << outcome.report;
        // Compared whole, so no warning may stand beside it. The count is of files: README.TXT,
        // 日本語.txt, RANDOM.BIN and EMPTY.DAT; the two directories are not counted.
        EXPECT_EQ(outcome.report, std::string(k.archive) + ": 4 個のファイルを解凍しました");
        EXPECT_EQ(tree(out()), expected);
    }
}

TEST_F(LibarchiveExtractTest, KindIsToldByContentNotByName)
{
    make_corpus();
    // The names contradict the content: a gzipped tar called .LZH here, an LHA archive called .ZIP
    // below.
    run(src(), "bsdtar -czf ../ARC.LZH *");
    // Whichever of the two packers is installed makes the archive; the step fails if neither
    // works.
    run(src(), "lha a ../REAL.ZIP README.TXT || jlha a ../REAL.ZIP README.TXT");
    write(at("TEXT.ZIP"), "just some text, no archive\n");
    // Two zero blocks are a tar with no members, which must still be told from plain text.
    write(at("EMPTY.TAR"), std::string(1024, '\0'));
    EXPECT_EQ(archive_kind(at("ARC.LZH").string()), ArchiveKind::libarchive);
    EXPECT_EQ(archive_kind(at("REAL.ZIP").string()), ArchiveKind::lha);
    EXPECT_EQ(archive_kind(at("TEXT.ZIP").string()), ArchiveKind::lha);  // liblha.so reports it
    EXPECT_EQ(archive_kind(at("GONE.ZIP").string()), ArchiveKind::lha);
    EXPECT_EQ(archive_kind(at("EMPTY.TAR").string()), ArchiveKind::libarchive);
}

TEST_F(LibarchiveExtractTest, ZipNamesAsFlaggedCp932OrCp437)
{
    struct Case {
        const char* what;
        ZipMember member;
        std::string name;
    };
    // The expected names follow one order: the flag means UTF-8, else CP932 if the bytes are valid
    // there, else CP437. In caf\x82.txt the byte 0x82 opens a two-byte CP932 character that a dot
    // cannot finish, so CP437 reads it as é. C3 BC is ü in UTF-8 but also two valid half-width
    // katakana, so without the flag it becomes ﾃｼ.
    const std::vector<Case> cases = {
        // 日本語.txt, and 表 whose second byte is 0x5C, which is no separator.
        {"CP932 without the flag", {"\x93\xfa\x96\x7b\x8c\xea.txt", false, "a"}, "日本語.txt"},
        {"a CP932 trail byte 0x5C", {"\x95\x5c.txt", false, "b"}, "表.txt"},
        {"a CP932 directory", {"\x83\x66\x81\x5b\x83\x5e/\x95\x5c.txt", false, "c"}, "データ/表.txt"},
        {"UTF-8 with the flag", {"日本語ü.txt", true, "d"}, "日本語ü.txt"},
        {"not CP932 and no flag: CP437", {"caf\x82.txt", false, "e"}, "café.txt"},
        {"UTF-8 bytes without the flag that are CP932 too read as CP932",
         {"\xc3\xbc.txt", false, "f"},
         "ﾃｼ.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out());
        write(at("NAMES.ZIP"), zip_bytes({c.member}));
        const UnpackOutcome outcome = extract("NAMES.ZIP");
        EXPECT_EQ(outcome.result, 0) << outcome.report;
        EXPECT_EQ(read(out() / c.name), c.member.data);
    }
    // Names of both kinds in one archive.
    fs::remove_all(out());
    // The flag is per member, so one archive may mix both: the first name is read as CP932, the
    // second as UTF-8.
    write(at("BOTH.ZIP"), zip_bytes({{"\x93\xfa\x96\x7b.txt", false, "1"}, {"日本.dat", true, "2"}}));
    EXPECT_EQ(extract("BOTH.ZIP").result, 0);
    EXPECT_EQ(tree(out()), (std::map<std::string, std::string>{{"日本.txt", "1"}, {"日本.dat", "2"}}));

    // A name longer than the target holds is reported; the others still come out.
    fs::remove_all(out());
    const std::string long_name(120, 'a');  // 280 bytes in all
    write(at("LONG.ZIP"), zip_bytes({{"日本語" + long_name + "日本語" + long_name + ".txt", true, "long"},
                                     {"ok.txt", false, "ok"}}));
    const UnpackOutcome outcome = extract("LONG.ZIP");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_NE(outcome.report.find(".txt: 名前が長すぎて解凍先に作れません"), std::string::npos)
        << outcome.report;
    EXPECT_EQ(tree(out()), (std::map<std::string, std::string>{{"ok.txt", "ok"}}));
}

TEST_F(LibarchiveExtractTest, HostileMembersNeverReachOutsideTheDestination)
{
    fs::create_directories(at("outside"));
    write(at("outside") / "victim.txt", "untouched");
    struct Case {
        const char* what;
        std::vector<TarMember> members;
        std::vector<std::pair<std::string, std::string>> links_before;  // in out/: name, target
        std::map<std::string, std::string> tree;                        // of out/ afterwards
        std::vector<std::string> report_holds;
        // 0 when all members came out, 1 when some did, 2 when none did.
        int result;
    };
    const std::string outside = at("outside").string();
    // Member names use slashes, the report backslashes. Where the archive itself carries the
    // symbolic link, the link is refused and a real directory or file of that name is made in
    // out/. Where the link is already in out/, the member is refused instead; those two members
    // differ from the link in letter case, so the link must be found without regard to case.
    const std::vector<Case> cases = {
        {"a member with \"..\"",
         {file("../outside/victim.txt", "evil"), file("ok.txt", "ok")},
         {},
         {{"ok.txt", "ok"}},
         {"HOSTILE.TAR: ..\\outside\\victim.txt: 「..」を含むため解凍しません"},
         1},
        {"absolute members: the root removed, said once",
         {file("/abs/one.txt", "1"), file("/two.txt", "2"), file("C:\\three.txt", "3")},
         {},
         {{"abs/", ""}, {"abs/one.txt", "1"}, {"two.txt", "2"}, {"three.txt", "3"}},
         {"HOSTILE.TAR: メンバー名の先頭の「\\」とドライブ名を取り除いて解凍しました\r\n"
          "HOSTILE.TAR: 3 個のファイルを解凍しました"},
         0},
        {"a link to a directory outside, then a file through it: the link is not made",
         {link("dir", '2', outside), file("dir/victim.txt", "evil")},
         {},
         {{"dir/", ""}, {"dir/victim.txt", "evil"}},
         {"HOSTILE.TAR: dir: シンボリックリンクのため解凍しません"},
         1},
        {"a link to a file outside, then a file of its name",
         {link("victim.txt", '2', outside + "/victim.txt"), file("victim.txt", "evil")},
         {},
         {{"victim.txt", "evil"}},
         {"HOSTILE.TAR: victim.txt: シンボリックリンクのため解凍しません"},
         1},
        {"a link to a directory outside already in the destination",
         {file("DIR/victim.txt", "evil")},
         {{"dir", outside}},
         {{"dir", "(a link)"}},
         {"HOSTILE.TAR: DIR\\victim.txt: シンボリックリンク dir を通るため解凍しません"},
         2},
        {"a link to a file outside already in the destination",
         {file("VICTIM.TXT", "evil")},
         {{"victim.txt", outside + "/victim.txt"}},
         {{"victim.txt", "(a link)"}},
         {"HOSTILE.TAR: VICTIM.TXT: 同じ名前のシンボリックリンクがあるため解凍しません"},
         2},
        {"hard links out of the destination",
         {link("hard", '1', "../outside/victim.txt"), link("hard2", '1', outside + "/victim.txt")},
         {},
         {},
         {"HOSTILE.TAR: hard: リンク先 ../outside/victim.txt を解凍先の中に置けないため解凍しません",
          "HOSTILE.TAR: hard2: リンク先 ", "victim.txt が解凍されていないため解凍しません"},
         2},
        {"a hard link to a member already extracted",
         {file("a.txt", "data"), link("b.txt", '1', "a.txt")},
         {},
         {{"a.txt", "data"}, {"b.txt", "data"}},
         {"HOSTILE.TAR: 2 個のファイルを解凍しました"},
         0},
        {"device nodes and FIFOs",
         {special("null", '3'), special("pipe", '6'), file("ok.txt", "ok")},
         {},
         {{"ok.txt", "ok"}},
         {"HOSTILE.TAR: null: デバイスファイルなどの特殊なファイルのため解凍しません",
          "HOSTILE.TAR: pipe: デバイスファイルなどの特殊なファイルのため解凍しません"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out());
        // Needed for planting the links, and so that tree() has a directory to read when all
        // members are refused.
        fs::create_directories(out());
        for (const auto& [name, target] : c.links_before)
            fs::create_symlink(target, out() / name);
        write(at("HOSTILE.TAR"), tar_bytes(c.members));
        const UnpackOutcome outcome = extract("HOSTILE.TAR");
        EXPECT_EQ(outcome.result, c.result) << outcome.report;
        // Pieces, not whole reports: the hard2 line contains the temporary directory's path, so
        // the text before and after it is looked for separately.
        for (const std::string& line : c.report_holds)
            EXPECT_NE(outcome.report.find(line), std::string::npos) << outcome.report;
        // The whole tree is compared, so a planted link must still be a link and nothing extra may
        // lie beside it.
        EXPECT_EQ(tree(out()), c.tree);
        EXPECT_EQ(tree(at("outside")), (std::map<std::string, std::string>{{"victim.txt", "untouched"}}));
    }
}

TEST_F(LibarchiveExtractTest, SetUidAndSetGidBitsAreDropped)
{
    write(at("MODES.TAR"), tar_bytes({file("suid", "x", 04755), file("sgid", "y", 02775),
                                      file("sticky", "z", 01777), file("plain", "w", 0640)}));
    // The expected modes depend on the umask, so it is fixed for the extraction and put back
    // before the checks. 02775 loses the set-gid bit to give 0775, and 022 takes the group's write
    // bit: 0755.
    const mode_t mask = umask(022);
    const UnpackOutcome outcome = extract("MODES.TAR");
    umask(mask);
    EXPECT_EQ(outcome.result, 0) << outcome.report;
    const std::map<std::string, mode_t> modes = {
        {"suid", 0755}, {"sgid", 0755}, {"sticky", 0755}, {"plain", 0640}};
    for (const auto& [name, mode] : modes) {
        struct stat st;
        ASSERT_EQ(stat((out() / name).c_str(), &st), 0);
        // The mask keeps the three special bits, so one that survived would make this fail; the
        // sticky bit has to go too.
        EXPECT_EQ(st.st_mode & 07777, mode) << name;
    }
}

TEST_F(LibarchiveExtractTest, EncryptedMembersAreLeftOutAndNamed)
{
    write(src() / "plain.txt", "plain");
    write(src() / "secret.txt", "secret");
    run(src(), "7z a -tzip ../ENC.ZIP plain.txt");
    // This second call adds to the same ZIP, so one archive holds a readable and an encrypted
    // member.
    run(src(), "7z a -tzip -pPASSWORD ../ENC.ZIP secret.txt");
    const UnpackOutcome outcome = extract("ENC.ZIP");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_NE(outcome.report.find("ENC.ZIP: secret.txt: パスワード付きのため解凍できません"),
              std::string::npos)
        << outcome.report;
    EXPECT_EQ(tree(out()), (std::map<std::string, std::string>{{"plain.txt", "plain"}}));

    // 7z: the data encrypted (the member named), and the names encrypted too.
    run(src(), "7z a -t7z -pPASSWORD ../ENC.7Z secret.txt");
    // With -mhe=on the member names are encrypted too, so the report can name no member and says
    // that it stopped at the start.
    run(src(), "7z a -t7z -pPASSWORD -mhe=on ../HIDDEN.7Z secret.txt");
    fs::remove_all(out());
    const UnpackOutcome data = extract("ENC.7Z");
    EXPECT_EQ(data.result, 2);
    EXPECT_NE(data.report.find("ENC.7Z: secret.txt: パスワード付きのため解凍できません"), std::string::npos)
        << data.report;
    const UnpackOutcome names = extract("HIDDEN.7Z");
    EXPECT_EQ(names.result, 2);
    EXPECT_NE(
        names.report.find(
            "HIDDEN.7Z: 書庫が壊れているか読めないため、初めで解凍をやめました（パスワード付きのため解凍できません）"),
        std::string::npos)
        << names.report;
    // Covers both 7z archives, as out/ is not emptied between them.
    EXPECT_FALSE(fs::exists(out() / "secret.txt"));
}

TEST_F(LibarchiveExtractTest, TruncatedArchiveGivesWhatCameBeforeAndSaysWhereItStopped)
{
    std::mt19937 rng(3);
    std::string random(200000, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    const std::string tar = tar_bytes(
        {file("first.txt", "first"), file("second.bin", random), file("third.txt", "3")});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cut keeps the first header, the first data block (5 bytes padded to 512), the second
    // header and 100000 of the 200000 bytes of second.bin.
    const std::vector<Case> cases = {
        {"a plain tar", tar.substr(0, 512 + 512 + 512 + 100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out());
        write(at("CUT.TAR"), c.bytes);
        const UnpackOutcome outcome = extract("CUT.TAR");
        EXPECT_EQ(outcome.result, 1) << outcome.report;
        EXPECT_NE(outcome.report.find(
                      "CUT.TAR: 書庫が壊れているか読めないため、second.bin の途中で解凍をやめました"),
                  std::string::npos)
            << outcome.report;
        // The member cut short leaves no file, not even a temporary one.
        EXPECT_EQ(tree(out()), (std::map<std::string, std::string>{{"first.txt", "first"}}));
    }
    // A ZIP cut in its second member.
    write(src() / "a.txt", "first");
    // Random bytes barely compress, so b.bin fills nearly the whole ZIP and half its length falls
    // within that member.
    write(src() / "b.bin", random);
    run(src(), "bsdtar --format zip -cf ../CUT.ZIP a.txt b.bin");
    // The cut also removes the central directory, which lies at the end, so a.txt can be found
    // only through its local header.
    fs::resize_file(at("CUT.ZIP"), fs::file_size(at("CUT.ZIP")) / 2);
    fs::remove_all(out());
    const UnpackOutcome zip = extract("CUT.ZIP");
    EXPECT_EQ(zip.result, 1) << zip.report;
    EXPECT_NE(zip.report.find("CUT.ZIP: 書庫が壊れているか読めないため"), std::string::npos) << zip.report;
    EXPECT_EQ(tree(out()), (std::map<std::string, std::string>{{"a.txt", "first"}}));
}

TEST_F(LibarchiveExtractTest, ExistingFilesAreReplacedOnlyByNewerMembersAndMatchedWithoutLetterCase)
{
    // The time of the member in NEW.TAR; the cases put the existing file 10 seconds before it, 10
    // after it or at the same second.
    const std::int64_t member_time = 1700000000;
    struct Existing {
        std::string name, bytes;
        std::int64_t mtime;
        bool read_only;
    };
    struct Case {
        const char* what;
        Existing existing;
        std::map<std::string, std::string> tree;
        std::string report_holds;
        int result;
    };
    const std::vector<Case> cases = {
        {"an older file is replaced",
         {"doc.txt", "old", member_time - 10, false},
         {{"doc.txt", "new"}},
         "",
         0},
        {"a newer file is kept",
         {"doc.txt", "mine", member_time + 10, false},
         {{"doc.txt", "mine"}},
         "doc.txt: 既にあるファイルの方が新しいか同じ日時のため置き換えません",
         2},
        {"a file of the same time is kept",
         {"doc.txt", "mine", member_time, false},
         {{"doc.txt", "mine"}},
         "doc.txt: 既にあるファイルの方が新しいか同じ日時のため置き換えません",
         2},
        {"an older file differing in case is replaced and keeps its spelling",
         {"DOC.TXT", "old", member_time - 10, false},
         {{"DOC.TXT", "new"}},
         "",
         0},
        {"a newer file differing in case is kept, with no second entry",
         {"Doc.Txt", "mine", member_time + 10, false},
         {{"Doc.Txt", "mine"}},
         "doc.txt: 既にあるファイルの方が新しいか同じ日時のため置き換えません",
         2},
        {"a read-only older file is left",
         {"doc.txt", "old", member_time - 10, true},
         {{"doc.txt", "old"}},
         "doc.txt: 既にあるファイルが読み取り専用のため置き換えません",
         2},
    };
    write(at("NEW.TAR"), tar_bytes({file("doc.txt", "new", 0644, member_time)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out());
        const fs::path existing = out() / c.existing.name;
        write(existing, c.existing.bytes);
        // Access and modification time, set after the write because writing would move them to
        // now.
        struct timespec times[2] = {{c.existing.mtime, 0}, {c.existing.mtime, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, existing.c_str(), times, 0), 0);
        // The file gets no write bit at all, but the next turn's remove_all can still delete it,
        // since that needs write permission on the directory.
        if (c.existing.read_only)
            fs::permissions(existing, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const UnpackOutcome outcome = extract("NEW.TAR");
        EXPECT_EQ(outcome.result, c.result) << outcome.report;
        EXPECT_NE(outcome.report.find(c.report_holds), std::string::npos) << outcome.report;
        // Shows that DOC.TXT kept its spelling and that no doc.txt was added beside it.
        EXPECT_EQ(tree(out()), c.tree);
    }
    // Directories too: members "Dir/a" and "DIR/b" go into one directory, spelled as made first.
    fs::remove_all(out());
    // All three members have the same default time. dir/A therefore meets the Dir/a just extracted
    // as a file of equal age and is refused, so its bytes stay "a".
    write(at("DIRS.TAR"), tar_bytes({file("Dir/a", "a"), file("DIR/b", "b"), file("dir/A", "A")}));
    const UnpackOutcome dirs = extract("DIRS.TAR");
    EXPECT_EQ(tree(out()),
              (std::map<std::string, std::string>{{"Dir/", ""}, {"Dir/a", "a"}, {"Dir/b", "b"}}));
    EXPECT_NE(dirs.report.find("dir\\A: 既にあるファイルの方が新しいか同じ日時のため置き換えません"),
              std::string::npos)
        << dirs.report;
}

}  // namespace
}  // namespace zuv::testing
