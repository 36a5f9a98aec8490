// Extraction onto a drive, which does not tell letter case apart: an existing file or
// directory, at any level of a member's path, whose name differs only in letter case is
// that entry. The newer-only rule applies to it, it keeps its spelling, and no second entry
// is made; of names that differ from each other only in case, the exact one is met first.
#include <sys/stat.h>

#include <functional>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

// Every entry below `dir`: directories as "NAME/", files as "NAME=bytes".
std::vector<std::string> entries_of(const fs::path& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string rel = fs::relative(e.path(), dir).string();
        out.push_back(e.is_directory() ? rel + "/" : rel + "=" + read_file(e.path()));
    }
    // The iterator gives entries in no fixed order. Sorting by bytes puts capitals before small
    // letters, and the expected lists must be written in that order: "Sub/Deep/NEW/" comes before
    // "Sub/Deep/x.txt=new".
    std::sort(out.begin(), out.end());
    return out;
}

// One scenario: prepare fills the output directory, then the members are extracted into it, in
// order, from a single archive. In the table below, result is 0 when no member was passed over, 1
// when one was skipped as not newer, and 2 when one could not be extracted.
struct CaseMeeting {
    std::string name;
    std::function<void(const fs::path& out)> prepare;
    std::vector<CraftedMember> members;
    int result;
    std::string reported;                 // a line of the report
    std::vector<std::string> afterwards;  // entries_of(OUT)
};

// GoogleTest finds this overload by itself and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const CaseMeeting& c, std::ostream* os) { *os << c.name; }

class LetterCase : public LhaTest, public ::testing::WithParamInterface<CaseMeeting> {};

TEST_P(LetterCase, AnEntryOfAnotherCaseIsThatEntry)
{
    const CaseMeeting& c = GetParam();
    fs::create_directories(m_dir / "OUT");
    c.prepare(m_dir / "OUT");
    std::string archive;
    for (const auto& m : c.members)
        archive += level2_member(m);
    // Adding the character '\0' appends one zero byte, the end mark of the archive; adding the
    // literal "\0" would append nothing.
    write_file(m_dir / "IN.LZH", archive + '\0');
    LhaRun r = lha("x IN.LZH OUT\\");
    EXPECT_EQ(r.result, c.result) << r.report;
    // With the newline added, the text must run to the end of a report line.
    EXPECT_NE(r.report.find(c.reported + "\n"), std::string::npos) << r.report;
    // Comparing the whole tree also catches a second entry made under another spelling.
    EXPECT_EQ(entries_of(m_dir / "OUT"), c.afterwards) << r.report;
}

// Writing a file sets its time to now, so the wanted time has to be set last.
void file(const fs::path& path, const std::string& bytes, std::int64_t mtime)
{
    write_file(path, bytes);
    set_mtime(path, mtime);
}

// Seconds since 1970, from oldest to newest. Prepared files carry kMid or kNew, so a kNew member
// beats a kMid file and a kOld member loses to a kNew file.
constexpr std::uint32_t kOld = 1000000000, kMid = 1500000000, kNew = 1700000000;

// A raw_dir of several names is split into several literals because "\xFFDEEP" would take D, E and
// E as further hex digits. In EveryLevelOfThePathMeetsItsEntry the first member replaces
// Sub/Deep/x.txt, the second makes NEW inside the existing Sub/Deep, and the third must find that
// NEW and its IN.TXT under other spellings and be skipped. The report names a member as the
// archive spells it, while the disk keeps the earlier spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterCase,
    ::testing::Values(
        CaseMeeting{"NewerMemberReplacesAFileOfAnotherCase",
                    [](const fs::path& out) { file(out / "readme.txt", "old", kMid); },
                    {{.raw_name = "README.TXT", .data = "new", .mtime = kNew}},
                    0,
                    "README.TXT を展開しました",
                    {"readme.txt=new"}},
        CaseMeeting{"OlderMemberLeavesANewerFileOfAnotherCase",
                    [](const fs::path& out) { file(out / "A.TXT", "newer", kNew); },
                    {{.raw_name = "a.txt", .data = "older", .mtime = kOld}},
                    1,
                    "a.txt を飛ばしました: 既存のファイルのほうが新しいか同じです",
                    {"A.TXT=newer"}},
        CaseMeeting{"DirectoryOfAnotherCaseTakesTheMember",
                    [](const fs::path& out) { file(out / "sub" / "OLD.TXT", "old", kMid); },
                    {{.raw_dir = "SUB\xFF", .raw_name = "NEW.TXT", .data = "new"}},
                    0,
                    "SUB\\NEW.TXT を展開しました",
                    {"sub/", "sub/NEW.TXT=new", "sub/OLD.TXT=old"}},
        CaseMeeting{"EveryLevelOfThePathMeetsItsEntry",
                    [](const fs::path& out) { file(out / "Sub" / "Deep" / "x.txt", "old", kMid); },
                    {{.raw_dir = "SUB\xFF"
                                 "DEEP\xFF",
                      .raw_name = "X.TXT",
                      .data = "new",
                      .mtime = kNew},
                     {.raw_dir = "sub\xFF"
                                 "deep\xFF"
                                 "NEW\xFF",
                      .raw_name = "IN.TXT",
                      .data = "in"},
                     {.raw_dir = "SUB\xFF"
                                 "Deep\xFF"
                                 "new\xFF",
                      .raw_name = "in.txt",
                      .data = "again",
                      .mtime = kOld}},
                    1,
                    "SUB\\Deep\\new\\in.txt を飛ばしました: 既存のファイルのほうが新しいか同じです",
                    {"Sub/", "Sub/Deep/", "Sub/Deep/NEW/", "Sub/Deep/NEW/IN.TXT=in", "Sub/Deep/x.txt=new"}},
        CaseMeeting{"DirectoryMemberOfAnotherCaseMakesNoSecondDirectory",
                    [](const fs::path& out) { fs::create_directories(out / "sub"); },
                    {{.raw_dir = "SUB\xFF", .method = "-lhd-", .unix_mode = 040755}},
                    0,
                    "IN.LZH: 展開 0 個、飛ばした 0 個、失敗 0 個",
                    {"sub/"}},
        CaseMeeting{"AFileOfAnotherCaseIsNoDirectory",
                    [](const fs::path& out) { file(out / "sub", "a file", kMid); },
                    {{.raw_dir = "SUB\xFF", .raw_name = "X.TXT", .data = "x"}},
                    2,
                    "SUB\\X.TXT は展開しませんでした: sub はディレクトリではありません",
                    {"sub=a file"}},
        CaseMeeting{"ADirectoryOfAnotherCaseIsNoFile",
                    [](const fs::path& out) { fs::create_directories(out / "name"); },
                    {{.raw_name = "NAME", .data = "x", .mtime = kNew}},
                    2,
                    "NAME は展開しませんでした: 同じ名前でファイルでないもの (ディレクトリなど) "
                    "があります",
                    {"name/"}},
        CaseMeeting{"TheExactNameIsMetBeforeATwin",
                    [](const fs::path& out) {
                        // The member equals the second file exactly, although README.TXT comes
                        // first in byte order ('R' is 0x52, 'r' is 0x72). Having both files needs
                        // a host file system that tells case apart.
                        file(out / "README.TXT", "upper", kMid);
                        file(out / "readme.txt", "lower", kMid);
                    },
                    {{.raw_name = "readme.txt", .data = "new lower", .mtime = kNew}},
                    0,
                    "readme.txt を展開しました",
                    {"README.TXT=upper", "readme.txt=new lower"}},
        CaseMeeting{"OfTwinsOfAnotherCaseTheFirstInByteOrderIsMet",
                    [](const fs::path& out) {
                        // Neither file is spelled README.TXT, so byte order decides: 'R' sorts
                        // before 'r', ReadMe.txt takes the new bytes, and readme.txt stays as it
                        // was.
                        file(out / "ReadMe.txt", "mixed", kMid);
                        file(out / "readme.txt", "lower", kMid);
                    },
                    {{.raw_name = "README.TXT", .data = "new", .mtime = kNew}},
                    0,
                    "README.TXT を展開しました",
                    {"ReadMe.txt=new", "readme.txt=lower"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lha_test
