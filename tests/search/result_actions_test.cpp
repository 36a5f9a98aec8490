// The actions on the selected results: double-click opens (programs, associations, the
// text editor), 削除 asks and deletes, Copy copies through the target-directory dialog,
// ｼﾞｬﾝﾌﾟ lists the found file's directory. A failure gives one message and the action
// goes on with the next entry.
#include "fileops/target_dir_dialog.h"
#include "launch/program_start_report.h"
#include "platform/dos_error.h"
#include "search/result_files.h"
#include "search/result_jump.h"
#include "search/result_open.h"
#include "search_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Works the result window by clicks, as a user would, and checks the files on disk, the message
// boxes, the started programs and the list left behind. Answers to message boxes are queued before
// the click that raises them, and where boxes or starts are counted after earlier activity, the
// logs are cleared first. ResultActions supplies file associations, selection and a reader of the
// start log; ResultCopy builds on it with a scripted answer to the modal Form3. The command and
// directory of a result are also checked directly, from path text alone.
class ResultActions : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // Each entry is a case of its own: tx is the beginning of txt, doc has no space before the
        // "^", and bmp has no "^" at all.
        write_file(app_dir() / "win.ini",
                   "[windows]\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n"
                   "tx=view.exe ^.tx\r\ndoc=winword.exe^.doc\r\nbmp=pbrush.exe\r\n[fonts]\r\n");
    }
    // Selects the entries (Ctrl+click each).
    void select(std::initializer_list<int> rows)
    {
        ui::ListBox& l = window().List1;
        bool first = true;
        for (int r : rows) {
            // The plain first click replaces any earlier selection; the later ones pass 2, Ctrl
            // held, and add to it.
            l.user_click(r, first ? 0 : 2);
            first = false;
        }
    }
    // Gives the command lines of the logged starts in order, without the prefix: "start
    // NOTEPAD.EXE c:\A.TXT" becomes "NOTEPAD.EXE c:\A.TXT".
    std::vector<std::string> starts() const
    {
        std::vector<std::string> s;
        for (const auto& e : events())
            if (e.rfind("start ", 0) == 0)
                s.push_back(e.substr(6));
        return s;
    }
};

struct CommandCase {
    const char* path;
    const char* command;
};

TEST_F(ResultActions, TheCommandOfAResult)
{
    start_main(drive('C'));
    // An association gives its text before the "^" in capitals, with the path put directly after
    // it: "notepad.exe ^.txt" becomes "NOTEPAD.EXE " and the path. The fallback stays in lower
    // case, so the letters show which way a command was made. A path with a space is quoted.
    const CommandCase cases[] = {
        {"c:\\GAMES\\RUN.EXE", "c:\\GAMES\\RUN.EXE"},
        {"c:\\TOOLS.EXE\\README.TXT", "c:\\TOOLS.EXE\\README.TXT"},  // ".EXE" in a directory
        {"c:\\prog.exe", "c:\\prog.exe"},
        {"c:\\DOC\\A.TXT", "NOTEPAD.EXE c:\\DOC\\A.TXT"},
        {"c:\\DOC\\A.TX", "VIEW.EXE c:\\DOC\\A.TX"},      // TX= and not TXT=
        {"c:\\DOC\\B.DOC", "WINWORD.EXEc:\\DOC\\B.DOC"},  // directly after the text
        {"c:\\DOC\\C.BMP", "PBRUSH.EXEc:\\DOC\\C.BMP"},   // a line without "^"
        {"c:\\RUN.COM", "notepad.exe c:\\RUN.COM"},       // COM is no program here
        {"c:\\NOEXT", "notepad.exe c:\\NOEXT"},
        {"c:\\v1.0\\NOTES", "notepad.exe c:\\v1.0\\NOTES"},  // a dot in a directory only
        {"c:\\My files\\a b.txt", "NOTEPAD.EXE \"c:\\My files\\a b.txt\""},
    };
    for (const CommandCase& c : cases)
        EXPECT_EQ(result_command_line(ResultFile{c.path, {}}), c.command) << c.path;
}

TEST_F(ResultActions, DoubleClickOpensEverySelectedEntryAndReportsAFailedStart)
{
    touch('C', "A.TXT");
    touch('C', "B.EXE");
    touch('C', "C.DOC");
    open_window("C");
    search("*.*");
    ASSERT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "c:\\B.EXE", "c:\\C.DOC"}));
    // B.EXE between the two stays unselected and must not be started.
    select({0, 2});
    // Every start now fails with the same error, so two entries need two answers below.
    m_services.starter().set_result(platform::Status::failure(53));
    m_services.log().clear();
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    window().List1.fire_dbl_click();  // a double-click with Ctrl held keeps both selected
    // Both starts are logged although the first one failed: a failure does not end the loop over
    // the selection.
    EXPECT_EQ(starts(), (std::vector<std::string>{"NOTEPAD.EXE c:\\A.TXT", "WINWORD.EXEc:\\C.DOC"}));
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    // The files exist: the message names the program that was not found, not the file.
    EXPECT_EQ(m_ui.boxes()[0].prompt, missing_program_text("NOTEPAD.EXE c:\\A.TXT"));
    EXPECT_EQ(m_ui.boxes()[1].prompt, missing_program_text("WINWORD.EXEc:\\C.DOC"));
    EXPECT_EQ(m_ui.boxes()[0].prompt.find("ファイルが見つかりません"), std::string::npos);
}

TEST_F(ResultActions, ClickingAnEntryEnablesTheActions)
{
    touch('C', "A.TXT");
    Form7& w = open_window("C");
    search("*.TXT");
    // The negated "or" holds only if all three buttons are disabled, as they must be while no
    // entry is selected.
    EXPECT_FALSE(w.Command2.enabled() || w.Command3.enabled() || w.Command4.enabled());
    select({0});
    EXPECT_TRUE(w.Command2.enabled() && w.Command3.enabled() && w.Command4.enabled());
}

TEST_F(ResultActions, DeleteAsksThenDeletesTheSelectedFilesAndKeepsTheOnesThatStay)
{
    touch('C', "A.TXT");
    touch('C', "B.TXT");
    touch('C', "LOCKED.TXT");
    touch('C', "D.TXT");
    Form7& w = open_window("C");
    search("*.TXT");
    // The list is in name order, not in the order of creation, and the row numbers below rely on
    // that: 3 is LOCKED.TXT.
    ASSERT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "c:\\B.TXT", "c:\\D.TXT", "c:\\LOCKED.TXT"}));
    fs::permissions(drive('C') / "LOCKED.TXT", fs::perms::owner_read);  // read-only: refused
    fs::remove(drive('C') / "B.TXT");                                   // gone meanwhile
    // B.TXT is still listed, since the search ran before it was removed. D.TXT, row 2, is left out
    // to show that unselected files stay.
    select({0, 1, 3});

    // Cancel must leave both the list and the files as they are, so the same selection serves the
    // second try.
    m_ui.answer_message(ui::kIdCancel);
    w.Command2.user_click();
    EXPECT_EQ(w.List1.list_count(), 4);
    EXPECT_TRUE(fs::exists(drive('C') / "A.TXT"));

    m_ui.clear_log();
    // Three answers: one for the question, one each for the failures of B.TXT and LOCKED.TXT.
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    w.Command2.user_click();
    ASSERT_EQ(m_ui.boxes().size(), 3u);
    EXPECT_EQ(
        m_ui.boxes()[0],
        (ui::testing::Box{
            .prompt = "選択したファイルを削除します", .style = 49, .title = "ZUV", .default_text = ""}));
    // A failure shows the path as listed, a line break and the system's text: 53 for the file that
    // is gone, 70 for the one that is refused.
    EXPECT_EQ(m_ui.boxes()[1].prompt, "c:\\B.TXT\r\n" + platform::system_error_text(53));
    EXPECT_EQ(m_ui.boxes()[2].prompt, "c:\\LOCKED.TXT\r\n" + platform::system_error_text(70));
    EXPECT_FALSE(fs::exists(drive('C') / "A.TXT"));
    EXPECT_TRUE(fs::exists(drive('C') / "LOCKED.TXT"));
    EXPECT_TRUE(fs::exists(drive('C') / "D.TXT"));
    // Only the entry whose deletion succeeded leaves the list; B.TXT stays although its file no
    // longer exists.
    EXPECT_EQ(results(), (std::vector<std::string>{"c:\\B.TXT", "c:\\D.TXT", "c:\\LOCKED.TXT"}));
}

}  // namespace
}  // namespace zuv::testing

namespace zuv::testing {
namespace {

struct DirectoryCase {
    const char* path;
    const char* directory;
};

TEST(ResultDirectory, IsTheTextBeforeTheLastBackslashOrTheRoot)
{
    // In a root the backslash is kept: "c:\A.TXT" gives "c:\", as "c:" alone would mean the
    // current directory of that drive. Deeper down it is dropped, so "c:\SUB\A.TXT" gives
    // "c:\SUB".
    const DirectoryCase cases[] = {
        {"c:\\A.TXT", "c:\\"},
        {"c:\\SUB\\A.TXT", "c:\\SUB"},
        {"d:\\Long folder\\Deep one\\report.txt", "d:\\Long folder\\Deep one"},
    };
    for (const DirectoryCase& c : cases)
        EXPECT_EQ(result_directory(c.path), c.directory) << c.path;
}

TEST_F(ResultActions, JumpListsTheFirstSelectedEntrysDirectoryWithThePattern)
{
    touch('C', "A.TXT");
    touch('D', "Long folder/report.txt");
    touch('D', "Long folder/other.doc");
    touch('D', "Long folder/SUB/deep.txt");
    Form7& w = open_window("CD");
    search("*.TXT");
    ASSERT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "d:\\Long folder\\report.txt",
                                                   "d:\\Long folder\\SUB\\deep.txt"}));
    // Two entries from different directories: the upper one, report.txt, decides, and SUB must not
    // be listed.
    select({1, 2});
    w.Command3.user_click();
    EXPECT_FALSE(form7.loaded());
    EXPECT_EQ(platform::dos().current_directory(), "D:\\Long folder");
    // The search pattern carries over to the listing and to the wildcard dialog, and both have to
    // show the same directory.
    EXPECT_EQ(listing().FilePattern(), "*.TXT");
    EXPECT_EQ(wildcard_dialog_opened().Text1.text(), "*.TXT");
    EXPECT_EQ(wildcard_dialog_opened().dirList.path(), "D:\\Long folder");
    // The listing (subdirectories off): the one file of the pattern.
    EXPECT_EQ(listing().NumRows(), 1);
    // other.doc fails the pattern and deep.txt lies one level down, which leaves one name. The
    // assertion guards the access to entry 0.
    ASSERT_EQ(wildcard_dialog_opened().FilList.list_count(), 1);
    EXPECT_EQ(wildcard_dialog_opened().FilList.list(0), "report.txt");
}

TEST_F(ResultActions, JumpToAFileInARootAndJumpWithNothingSelected)
{
    touch('D', "ROOT.TXT");
    touch('D', "SUB/X.TXT");
    Form7& w = open_window("D");
    search("*.TXT");
    select({0});
    w.Command3.user_click();
    EXPECT_EQ(platform::dos().current_directory(), "D:\\");

    // A pattern unlike both the search's and "*.*", so that the change to "*.*" below can be seen.
    listing().set_file_pattern("*.DOC");
    // A jump unloads the window, so the form is fetched through form7 again and not through w.
    Form7& again = *form7;
    // With nothing selected the button is disabled; enabling it by hand is the way to reach that
    // case.
    again.Command3.set_enabled(true);
    again.Command3.user_click();
    EXPECT_FALSE(form7.loaded());
    EXPECT_EQ(listing().FilePattern(), "*.*");
    // Without an entry there is no directory to go to, so the one from the first jump stays
    // current.
    EXPECT_EQ(platform::dos().current_directory(), "D:\\");
}

}  // namespace
}  // namespace zuv::testing

namespace zuv::testing {
namespace {

// Adds the target dialog to the result actions: answer_target scripts Form3's next opening, and
// has to be called before the click on Command4 that opens it.
class ResultCopy : public ResultActions {
protected:
    void TearDown() override
    {
        // form3 is no member of the fixture, so it is destroyed here lest its state reach the next
        // test.
        form3.destroy();
        ResultActions::TearDown();
    }
    // Form3's next opening takes `target` (as if typed) and OK, or is cancelled when "";
    // the drive it was opened on and its prompt are kept.
    void answer_target(std::string target)
    {
        // target is captured by value because the handler runs later, when the dialog opens, and
        // the parameter is gone by then.
        m_ui.on_modal("Form3", [this, target](ui::Form& f) {
            auto& dialog = static_cast<Form3&>(f);
            // Recorded before the branch, so a cancelled opening counts too. An entry reads "c:|"
            // and the prompt.
            asked.push_back(dialog.Drive1.drive().substr(0, 2) + "|" + dialog.Label1.caption());
            if (target.empty()) {
                dialog.Command2.user_click();
                return;
            }
            dialog.Text1.set_text(target);
            dialog.Command1.user_click();
        });
    }
    // One entry for each opening of Form3 that answer_target handled, in order.
    std::vector<std::string> asked;
};

TEST_F(ResultCopy, CopiesTheSelectedFilesAndCountsOnlyWhatWasCopied)
{
    touch('C', "A.TXT");
    touch('C', "GONE.TXT");
    touch('C', "SUB/Long name.txt");
    fs::create_directories(drive('D') / "OUT");
    // An older file of the same name in the target, to show that it is replaced without a
    // question.
    write_file(drive('D') / "OUT" / "A.TXT", "old");
    Form7& w = open_window("C");
    // Needed for the closing sound that is checked at the end.
    settings().SoundOn = true;
    search("*.TXT");
    ASSERT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "c:\\GONE.TXT", "c:\\SUB\\Long name.txt"}));
    // Removed after the search, so it is still listed and its copy fails in the middle of the
    // selection.
    fs::remove(drive('C') / "GONE.TXT");
    select({0, 1, 2});
    answer_target("D:\\OUT");
    m_ui.clear_log();
    m_services.log().clear();
    // One answer for the failure of GONE.TXT and one for the closing count.
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    w.Command4.user_click();
    EXPECT_EQ(asked, std::vector<std::string>{"c:|選択したファイルを\r\nコピーします"});
    EXPECT_EQ(read_file(drive('D') / "OUT" / "A.TXT"), "x");  // replaced
    // The file from SUB lands directly in OUT: the source's directories are not made again in the
    // target.
    EXPECT_EQ(read_file(drive('D') / "OUT" / "Long name.txt"), "x");
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_EQ(m_ui.boxes()[0].prompt, "c:\\GONE.TXT\r\n" + platform::system_error_text(53));
    // Three entries were selected and one failed, so the count is 2.
    EXPECT_EQ(
        m_ui.boxes()[1],
        (ui::testing::Box{
            .prompt = "2 個のファイルをコピーしました", .style = 0, .title = "ZUV", .default_text = ""}));
    EXPECT_TRUE(played("owari_f.wav"));
    // Copying takes nothing off the list, not even the entry whose file is gone.
    EXPECT_EQ(w.List1.list_count(), 3);
}

TEST_F(ResultCopy, ACopyOntoTheFileItselfLeavesItIntact)
{
    write_file(drive('C') / "SELF.TXT", "keep me");
    Form7& w = open_window("C");
    search("*.TXT");
    select({0});
    // The file's own directory, which makes source and target the same file.
    answer_target("c:\\");
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    w.Command4.user_click();
    // The content is what matters: a copy that opened its target for writing first would have
    // emptied the source.
    EXPECT_EQ(read_file(drive('C') / "SELF.TXT"), "keep me");
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_EQ(m_ui.boxes()[0].prompt, "c:\\SELF.TXT\r\n" + platform::system_error_text(75));
    // The closing count appears even when nothing was copied.
    EXPECT_EQ(m_ui.boxes()[1].prompt, "0 個のファイルをコピーしました");
}

TEST_F(ResultCopy, ACancelledDialogCopiesNothing)
{
    touch('C', "A.TXT");
    Form7& w = open_window("C");
    search("*.TXT");
    select({0});
    answer_target("");
    m_ui.clear_log();
    // No answer is queued, since a cancelled dialog must bring no message, not even a count of 0.
    w.Command4.user_click();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(m_ui.boxes().empty());
}

}  // namespace
}  // namespace zuv::testing

namespace zuv::testing {
namespace {

TEST_F(ResultActions, JumpAsksTheSaveQuestionFirstAndStaysWhenTheCommentsCannotBeSaved)
{
    touch('D', "SUB/X.TXT");
    Form7& w = open_window("D");
    search("*.TXT");
    select({0});
    // No, as the question is asked before and again for the entry.
    comment_tables().CommentsChanged = 1;
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdNo);
    m_ui.answer_message(ui::kIdNo);
    w.Command3.user_click();
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    // Compared by its beginning only, so the rest of the question's text is left open.
    EXPECT_EQ(m_ui.boxes()[0].prompt.rfind("コメント内容が変更されました。", 0), 0u);
    EXPECT_FALSE(form7.loaded());
    // Answered with No both times, the jump still goes through: the window is closed and the
    // entry's directory is current.
    EXPECT_EQ(platform::dos().current_directory(), "D:\\SUB");
}

TEST_F(ResultCopy, TheTargetDialogIsForm3OnTheCurrentDrive)
{
    touch('C', "A.TXT");
    fs::create_directories(drive('D') / "OUT");
    Form7& w = open_window("C");
    search("*.TXT");
    select({0});
    std::string prompt, label, drive_shown;
    // Captures by reference, unlike answer_target: the dialog opens and closes within the click on
    // Command4 below, while these locals still exist. The handler only collects the texts, and
    // they are compared after the click.
    m_ui.on_modal("Form3", [&](ui::Form& f) {
        auto& dialog = static_cast<Form3&>(f);
        prompt = dialog.Label1.caption();
        label = dialog.Label2.caption();
        drive_shown = dialog.Drive1.drive().substr(0, 2);
        // The drive letter is typed in lower case and must still lead to drive D.
        dialog.Text1.set_text("d:\\OUT");
        dialog.Command1.user_click();
    });
    m_ui.answer_message(ui::kIdOk);
    w.Command4.user_click();
    EXPECT_EQ(prompt, "選択したファイルを\r\nコピーします");
    EXPECT_EQ(label, "コピー先");
    EXPECT_EQ(drive_shown, "c:");
    EXPECT_TRUE(fs::exists(drive('D') / "OUT" / "A.TXT"));
    // The log is not cleared in this test, so the last box is taken and not the first.
    EXPECT_EQ(m_ui.boxes().back().prompt, "1 個のファイルをコピーしました");
}

}  // namespace
}  // namespace zuv::testing
