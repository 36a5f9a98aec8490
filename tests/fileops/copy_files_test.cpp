// CopyFiles over real directories: the same-name question and its one answer for all
// marked files, the count message and its clip, the comment lines carried in CP932 for
// copied files only, and a target that is the file itself.
#include <algorithm>

#include "fileops/copy_files.h"
#include "fileops_fixture.h"

namespace zuv::testing {
namespace {

using namespace std::string_literals;

// The question asked when a target file has the same name. Yes copies only files newer than their
// namesakes, No copies regardless of date, and Cancel ends the copy.
const std::string kQuestion = "同名のファイルがあります！\r\n<は い>を選ぶと新しいファイルだけをコピーし\r\n"
                              "<いいえ>を選ぶとすべて無条件にコピーします。\r\n";

// The tests queue the dialog's target and the answers to the boxes first, since the command runs
// through its dialogs before it returns. Afterwards they compare the boxes shown, in order, with
// the files on disk.
class CopyFilesTest : public FileOpsTest {};

TEST_F(CopyFilesTest, OneFileAndTheSameNameQuestion)
{
    // The state of the target's A.TXT, its date taken relative to the source's.
    enum Target { Absent, Newer, Older, Equal };
    struct Case {
        const char* what;
        Target target;
        int answer;  // 0: no question expected
        bool copied;
    } cases[] = {
        {"no file of that name", Absent, 0, true},      {"newer target, Yes", Newer, ui::kIdYes, false},
        {"older target, Yes", Older, ui::kIdYes, true}, {"equal dates, Yes", Equal, ui::kIdYes, false},
        {"newer target, No", Newer, ui::kIdNo, true},   {"older target, Cancel", Older, ui::kIdCancel, false},
    };
    start_in_work({{"A.TXT", "new"}});
    // The source stays at 100 throughout. A target dated 200 is newer and one dated 50 is older.
    // At 100 the dates are equal, and Yes then copies nothing, because the source has to be
    // strictly newer.
    date(work() / "A.TXT", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(drive_root('D'));
        fs::create_directories(drive_root('D'));
        if (c.target != Absent) {
            write_file(drive_root('D') / "A.TXT", "old");
            date(drive_root('D') / "A.TXT", c.target == Newer ? 200 : c.target == Older ? 50 : 100);
        }
        // Both logs are cleared so that the boxes and sounds checked below belong to this case
        // alone.
        m_ui.clear_log();
        m_services.log().clear();
        current(0);
        pick_target("D:\\");
        if (c.answer)
            m_ui.answer_message(c.answer);
        // The count message comes only after something was copied, so its OK is queued only then.
        // It must follow the answer to the question, as the boxes take their answers in order.
        if (c.copied)
            m_ui.answer_message(ui::kIdOk);
        CopyFiles("D:");

        std::vector<std::string> expected;
        if (c.answer)
            expected.push_back(kQuestion);
        if (c.copied)
            expected.push_back("1 個のファイルをコピーしました");
        EXPECT_EQ(prompts(), expected);
        if (c.answer) {
            EXPECT_EQ(m_ui.boxes().front().style, 67);
        }
        // The contents show which file won: "new" after a copy, "old" when the answer left the
        // target alone.
        EXPECT_EQ(read_file(drive_root('D') / "A.TXT"), c.copied ? "new" : c.target == Absent ? "" : "old");
        EXPECT_EQ(played("owari_f.wav"), c.copied);
        // The pointer has to change even when nothing gets copied, and the next check shows that
        // it is set back on those paths too.
        EXPECT_NE(std::find(m_ui.log().begin(), m_ui.log().end(), "pointer Form1 11"), m_ui.log().end());
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
        EXPECT_EQ(grid().col(), 1);  // the copy reads the comment from the listing, not the grid
    }
}

// One answer must serve for both B.TXT and C.TXT. A second question would appear as an extra entry
// in the list of boxes.
TEST_F(CopyFilesTest, ThreeMarkedFilesOneAnswerForAll)
{
    // A.TXT is new in the target; B.TXT and C.TXT exist there, B older, C newer.
    struct Case {
        // With B.TXT dated 50 and C.TXT 200 against sources at 100, Yes copies A and B (count 2)
        // and No copies all three. On Cancel A.TXT is already in the target, because the question
        // first comes up at B.TXT; it stays there and no count is shown.
        int answer;
        std::string a, b, c;  // the target's files afterwards
        int count;            // 0: no count message
    } cases[] = {
        {ui::kIdYes, "a", "b", "old c", 2},
        {ui::kIdNo, "a", "b", "c", 3},
        {ui::kIdCancel, "a", "old b", "old c", 0},
    };
    // The sources are listed and marked once for all cases, which works because a copy changes
    // neither the files nor their marks.
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}});
    for (const char* n : {"A.TXT", "B.TXT", "C.TXT"})
        date(work() / n, 100);
    for (int r = 0; r < 3; ++r)
        mark(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // This also removes the A.TXT that the case before copied, so it is new in the target
        // again and raises no question.
        fs::remove_all(drive_root('D'));
        write_file(drive_root('D') / "B.TXT", "old b");
        write_file(drive_root('D') / "C.TXT", "old c");
        date(drive_root('D') / "B.TXT", 50);
        date(drive_root('D') / "C.TXT", 200);
        m_ui.clear_log();
        pick_target("D:");
        m_ui.answer_message(c.answer);
        if (c.count)
            m_ui.answer_message(ui::kIdOk);
        CopyFiles("D:");

        std::vector<std::string> expected{kQuestion};
        if (c.count)
            expected.push_back(std::to_string(c.count) + " 個のファイルをコピーしました");
        EXPECT_EQ(prompts(), expected);
        EXPECT_EQ(read_file(drive_root('D') / "A.TXT"), c.a);
        EXPECT_EQ(read_file(drive_root('D') / "B.TXT"), c.b);
        EXPECT_EQ(read_file(drive_root('D') / "C.TXT"), c.c);
        // The marks outlive the copy, whatever the answer was.
        EXPECT_EQ(listing().NumMarked(), 3);
    }
}

TEST_F(CopyFilesTest, CommentLinesGoOnlyWithCopiedFilesInCp932)
{
    // A.TXT and B.TXT have comments, but B.TXT is older than its namesake (10 against 20) and will
    // be skipped, so its comment must not reach the target either.
    start_in_work({{"A.TXT", "a"},
                   {"B.TXT", "b"},
                   {"C.TXT", "c"},
                   {"D.TXT", "d"},
                   {"zuvi.dat", cp932("A        TXT 日本語のメモ\r\nB        TXT 古い版\r\n")}});
    date(work() / "B.TXT", 10);
    write_file(drive_root('D') / "B.TXT", "newer b");
    date(drive_root('D') / "B.TXT", 20);
    // The target already has a comment file. Its line for X.TXT must survive, with the new line
    // added after it.
    write_file(drive_root('D') / "zuvi.dat", cp932("X        TXT 前からの行\r\n"));
    // Makes sure the comment was read and decoded from CP932 before the copy, or the later check
    // of the target's bytes would say little.
    ASSERT_EQ(cell(0, 2), "日本語のメモ");
    for (int r = 0; r < 4; ++r)
        mark(r);
    pick_target("D:\\");
    m_ui.answer_message(ui::kIdYes);  // newer only: B.TXT stays
    m_ui.answer_message(ui::kIdOk);
    CopyFiles("C:");

    EXPECT_EQ(read_file(drive_root('D') / "B.TXT"), "newer b");
    // C.TXT and D.TXT have no comment: no line.
    EXPECT_EQ(read_file(drive_root('D') / "zuvi.dat"),
              cp932("X        TXT 前からの行\r\nA        TXT 日本語のメモ\r\n"));
    // A, C and D were copied; the skipped B.TXT is not counted.
    EXPECT_EQ(prompts().back(), "3 個のファイルをコピーしました");
}

// The three targets are different spellings or routes to the directory that holds the source.
// Copying there would open the same file for reading and writing, so the command must refuse
// before it touches anything.
TEST_F(CopyFilesTest, AFileIsNeverCopiedOntoItself)
{
    struct Case {
        const char* what;
        bool marked;
        const char* target;
    } cases[] = {
        {"the listed directory", false, "C:\\W"},
        {"another spelling", false, "c:\\w\\"},
        {"marked files, through another drive on the same directory", true, "E:\\"},
    };
    platform::DriveMap map = platform::dos().drive_map();
    // E: stands for the same host directory as C:\W. The two DOS paths have nothing in common as
    // text, so comparing strings would not notice that they are the same place.
    map.add({'E', work().string(), platform::kDriveFixed, ""});
    platform::install_dos(map);
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 0; r < listing().NumRows(); ++r)
            listing().set_mark(r, false);
        if (c.marked) {
            mark(0);
            mark(1);
        }
        current(0);
        m_ui.clear_log();
        pick_target(c.target);
        m_ui.answer_message(ui::kIdOk);
        CopyFiles("C:");
        // There is one message even for two marked files, and no same-name question before it.
        EXPECT_EQ(prompts(), (std::vector<std::string>{
                                 "コピー先が元のファイルと同じです。ファイルはそのままにしました。"}));
        EXPECT_EQ(read_file(work() / "A.TXT"), "a");
        EXPECT_EQ(read_file(work() / "B.TXT"), "b");
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
    }
    // Exactly the two sources remain: no partial copy, renamed file or comment file was left
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(work()), fs::directory_iterator()), 2);
}

TEST_F(CopyFilesTest, PromptsAndACancelledDialog)
{
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}});
    std::vector<std::string> shown;
    // Notes the prompt the dialog shows, then closes it without choosing a target.
    auto cancel = [&](ui::Form& f) {
        shown.push_back(static_cast<Form3&>(f).Label1.caption());
        f.request_close();
    };
    current(1);
    m_ui.on_modal("Form3", cancel);
    CopyFiles("C:");
    // A single mark is enough to change the prompt. The current row is still B.TXT, but marks take
    // precedence over it.
    mark(0);
    m_ui.on_modal("Form3", cancel);
    CopyFiles("C:");
    EXPECT_EQ(shown,
              (std::vector<std::string>{"B.TXT をコピーします", "マークの付いたファイルを\r\nコピーします"}));
    // Cancelling the dialog is silent: no message and no copy.
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_FALSE(fs::exists(drive_root('D') / "A.TXT"));
}

TEST_F(CopyFilesTest, CopiesKeepTheNameAsSpelledOnDisk)
{
    // The rows' FileName is upper-cased; the copies are not. A name the target holds in
    // another case is replaced under the target's spelling.
    start_in_work({{"readme.txt", "r"}, {"Notes.md", "n"}});
    write_file(drive_root('D') / "NOTES.MD", "old");
    // The first round copies only the current row, readme.txt, and leaves NOTES.MD as "old". The
    // second copies both marked files and replaces it with "n".
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        // Takes away the first round's copy, so that only NOTES.MD clashes in the second. In the
        // first round there is nothing to remove, which is not an error.
        fs::remove(drive_root('D') / "readme.txt");
        for (int r = 0; r < listing().NumRows(); ++r)
            listing().set_mark(r, false);
        current(1);  // readme.txt
        if (marked) {
            mark(0);
            mark(1);
        }
        pick_target("D:\\");
        if (marked)
            m_ui.answer_message(ui::kIdNo);  // the same-name question, for NOTES.MD
        m_ui.answer_message(ui::kIdOk);
        CopyFiles("D:");
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(drive_root('D')))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        // Two names and no third: on a file system that tells case apart, a careless copy would
        // leave Notes.md beside NOTES.MD.
        EXPECT_EQ(names, (std::vector<std::string>{"NOTES.MD", "readme.txt"}));
        EXPECT_EQ(read_file(drive_root('D') / "NOTES.MD"), marked ? "n" : "old");
    }
}

TEST_F(CopyFilesTest, TheCKeysTypedTargets)
{
    // A bare drive, with or without its colon, means that drive's current directory, so "D" lands
    // in D:\CUR and not in the root. An empty entry ends the command with no further message.
    struct Case {
        const char* typed;
        fs::path lands;       // empty: nothing is copied
        std::string message;  // "" none
    } cases[] = {
        {"D", drive_root('D') / "CUR" / "A.TXT", ""},
        {"D:", drive_root('D') / "CUR" / "A.TXT", ""},
        {"C:\\TMP", drive_root('C') / "TMP" / "A.TXT", ""},
        {"C:\\TMP\\", drive_root('C') / "TMP" / "A.TXT", ""},
        {"C:\\NOPE", {}, "有効なファイル名ではありません"},
        {".", {}, "コピー先が元のファイルと同じです。ファイルはそのままにしました。"},
        {"", {}, ""},
    };
    fs::create_directories(drive_root('D') / "CUR");
    fs::create_directories(drive_root('C') / "TMP");
    start_in_work({{"A.TXT", "a"}});
    // Gives D: a current directory other than its root; otherwise the first two cases could not
    // tell the two apart.
    ASSERT_TRUE(platform::dos().change_directory("D:\\CUR"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_ui.clear_log();
        m_services.log().clear();
        current(0);
        m_ui.answer_input(c.typed);
        if (!c.message.empty())
            m_ui.answer_message(ui::kIdOk);
        CopyToTypedDir();
        // The input prompt is logged with the message boxes and so comes first. Unlike the menu
        // copy, a successful typed copy shows no count.
        std::vector<std::string> expected{"A.TXTをどのディレクトリにコピーしますか？"};
        if (!c.message.empty())
            expected.push_back(c.message);
        EXPECT_EQ(prompts(), expected);
        EXPECT_EQ(played("hendesu_f.wav"), !c.message.empty());
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
        if (!c.lands.empty()) {
            EXPECT_EQ(read_file(c.lands), "a");
            // "D" and "D:" land on the same file, and so do the two spellings of C:\TMP. A copy
            // left there would raise the same-name question in the next case.
            fs::remove(c.lands);
        }
        // A target directory that does not exist is reported, not created.
        EXPECT_FALSE(fs::exists(drive_root('C') / "NOPE"));
        EXPECT_EQ(read_file(work() / "A.TXT"), "a");
    }
}

}  // namespace
}  // namespace zuv::testing
