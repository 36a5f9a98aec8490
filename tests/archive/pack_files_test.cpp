// Packing: the command line for the current or the marked rows, archives checked by lhasa
// and by extracting them, the outcome shown only as success when the library did it all,
// and the prompt's cancel.
#include "archive/pack_files.h"
#include "archive_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Drives packing through a scripted user interface: a test lists files, chooses the current row or
// marks rows, queues the answers to the dialogs and then calls PackFiles. The answers must be
// queued before the call, in the order the dialogs come up: name prompt, wait window, message box.
// Afterwards the test reads the recorded dialogs and sounds and looks at the archive on disk. The
// first two tests stop at pack_command_line and compare its text without packing anything.
class PackFilesTest : public ArchiveTest {};

TEST_F(PackFilesTest, CommandLinesOfTheCurrentAndTheMarkedRows)
{
    list("w", {{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}, {"MY FILE.TXT", "m"}});
    struct Case {
        const char* what;
        std::vector<std::string> marked;
        std::string current;
        std::string archive;
        std::string command;
    };
    // One blank stands before the current row's name but two before the first marked one: "a ONE
    // B.TXT" against "a ALL  A.TXT B.TXT C.TXT". The archive name goes in as typed, with no .LZH
    // added.
    const std::vector<Case> cases = {
        {"the current row", {}, "B.TXT", "ONE", "a ONE B.TXT"},
        {"three marked rows, two blanks first",
         {"A.TXT", "B.TXT", "C.TXT"},
         "B.TXT",
         "ALL",
         "a ALL  A.TXT B.TXT C.TXT"},
        {"marks leave the current row out", {"C.TXT"}, "A.TXT", "X.LZH", "a X.LZH  C.TXT"},
        {"names with blanks are quoted", {}, "MY FILE.TXT", "MY ARC", "a \"MY ARC\" \"MY FILE.TXT\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the marks of the case before. Without that, the third case, which marks only
        // C.TXT, would still carry A.TXT and B.TXT.
        mark_only(c.marked);
        go(c.current);
        EXPECT_EQ(pack_command_line(c.archive), c.command);
    }
}

// Twins in another letter case: each marked row names its own file, so both go into the
// archive.
TEST_F(PackFilesTest, CaseTwinsAreNamedEachAsItself)
{
    list("w", {{"A.TXT", "upper"}, {"a.txt", "lower"}, {"B.TXT", "b"}});
    mark_only({"A.TXT", "a.txt"});
    go("B.TXT");
    EXPECT_EQ(pack_command_line("TWINS"), "a TWINS  A.TXT a.txt");
    // With no marks left, the current row decides again, and a.txt must not turn into its twin
    // A.TXT.
    mark_only({});
    go("a.txt");
    EXPECT_EQ(pack_command_line("ONE"), "a ONE a.txt");
}

TEST_F(PackFilesTest, PacksTheCurrentFileAndListsAgain)
{
    list("w", {{"A.TXT", "alpha"}, {"B.TXT", "beta"}});
    settings().SoundOn = true;
    go("A.TXT");
    m_ui.answer_input("ONE");
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    PackFiles();
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "play Z:\\zuv\\nyuryo_f.wav", "inputbox ZUV 圧縮ファイル名を入力してください []",
                           "modal ArchiveWait", "msgbox 0 ZUV ファイルを圧縮しました"}));
    // The hourglass while the library works, back before the message.
    const std::vector<std::string> expected_order = {
        "pointer Form1 11", "modal ArchiveWait", "pointer Form1 0", "msgbox 0 ZUV ファイルを圧縮しました"};
    // The log also holds entries that do not matter here, so only pointer changes, the wait window
    // and message boxes are kept, and the first four of those are compared.
    std::vector<std::string> order;
    for (const auto& e : m_ui.log())
        if (e.rfind("pointer Form1 ", 0) == 0 || e == "modal ArchiveWait" || e.rfind("msgbox", 0) == 0)
            order.push_back(e);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4), expected_order);
    EXPECT_EQ(lhasa(drive_c() / "w", "t ONE.LZH"), 0);
    const fs::path out = drive_c() / "out";
    fs::create_directories(out);
    // Extracting into an empty directory shows what the archive really holds: A.TXT is there, and
    // B.TXT, neither current nor marked, is not.
    EXPECT_EQ(lhasa(out, "x ../w/ONE.LZH"), 0);
    EXPECT_EQ(read_file(out / "A.TXT"), "alpha");
    EXPECT_FALSE(fs::exists(out / "B.TXT"));
    // The new listing shows the archive.
    EXPECT_GE(listing().row_of("ONE.LZH"), 0);
}

TEST_F(PackFilesTest, PacksTheMarkedFilesAndNamesWithBlanks)
{
    list("w", {{"A.TXT", "alpha"}, {"B.TXT", "beta"}, {"C.TXT", "gamma"}, {"MY FILE.TXT", "mine"}});
    mark({"A.TXT", "C.TXT", "MY FILE.TXT"});
    // The current row is deliberately an unmarked one, so B.TXT in the archive would mean that the
    // marks were not followed.
    go("B.TXT");
    m_ui.answer_input("MY ARC");
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    PackFiles();
    EXPECT_EQ(shown().back(), "msgbox 0 ZUV ファイルを圧縮しました");
    ASSERT_TRUE(fs::exists(drive_c() / "w" / "MY ARC.LZH"));
    EXPECT_EQ(lhasa(drive_c() / "w", "t 'MY ARC.LZH'"), 0);
    const fs::path out = drive_c() / "out";
    fs::create_directories(out);
    EXPECT_EQ(lhasa(out, "x '../w/MY ARC.LZH'"), 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "C.TXT", "MY FILE.TXT"}));
    EXPECT_EQ(read_file(out / "MY FILE.TXT"), "mine");
}

TEST_F(PackFilesTest, AMissingFileShowsTheLibrarysReportNotSuccess)
{
    list("w", {{"A.TXT", "alpha"}, {"GONE.TXT", "soon gone"}});
    settings().SoundOn = true;
    go("GONE.TXT");
    // Deleted only after the listing was read, so the row is still there to be packed while its
    // file is gone.
    fs::remove(drive_c() / "w" / "GONE.TXT");
    m_ui.answer_input("ONE");
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    PackFiles();
    const auto lines = shown();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "play Z:\\zuv\\hendesu_f.wav");
    const std::string& box = lines.back();
    // rfind with position 0 is a prefix test: the box must begin with "msgbox 48", where success
    // gives "msgbox 0".
    EXPECT_EQ(box.rfind("msgbox 48 ZUV ", 0), 0u) << box;
    EXPECT_NE(box.find("GONE.TXT"), std::string::npos) << box;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "msgbox 0 ZUV ファイルを圧縮しました"), 0);
}

TEST_F(PackFilesTest, ADamagedArchiveIsLeftAsItWasAndReported)
{
    const std::string damaged = "this is no archive at all, only text";
    list("w", {{"A.TXT", "alpha"}, {"OLD.LZH", damaged}});
    go("A.TXT");
    m_ui.answer_input("OLD.LZH");
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    PackFiles();
    const auto lines = shown();
    ASSERT_GE(lines.size(), 2u);
    // SoundOn is not set in this test, so the error is signalled by a beep in place of the clip.
    EXPECT_EQ(lines[lines.size() - 2], "beep");
    EXPECT_EQ(lines.back().rfind("msgbox 48 ZUV ", 0), 0u) << lines.back();
    // The library's report, in Japanese, as it wrote it.
    EXPECT_NE(lines.back().find("OLD.LZH: 書庫が壊れています (オフセット 0): "), std::string::npos)
        << lines.back();
    EXPECT_NE(lines.back().find("OLD.LZH: 何も追加しませんでした。書庫は元のままです"), std::string::npos)
        << lines.back();
    EXPECT_EQ(read_file(drive_c() / "w" / "OLD.LZH"), damaged);
}

TEST_F(PackFilesTest, AnEmptyNameEndsWithoutEffect)
{
    list("w", {{"A.TXT", "alpha"}});
    go("A.TXT");
    m_ui.answer_input("");
    PackFiles();
    // The whole log is compared, not just shown(), so a pointer change or a wait window would fail
    // the test too.
    EXPECT_EQ(m_ui.log(), std::vector<std::string>{"inputbox ZUV 圧縮ファイル名を入力してください []"});
    EXPECT_EQ(events().size(), 1u);
}

}  // namespace
}  // namespace zuv::testing
