// The grid's keys: marking, the command keys with and without a file cell, Enter on
// directories and files, Backspace and "\", Page keys, listings of 0, 1 and 2 rows.
#include <algorithm>

#include "commands_fixture.h"
#include "launch/wildcard_dialog.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "platform/dos_fs.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

using GridKeysTest = CommandsTest;

// Each case lists the directory again, sets up its marks, does one action and then compares the
// whole mark column, the model's own count and the cursor. Comparing all five rows also catches a
// mark that lands on the wrong row.
TEST_F(GridKeysTest, MarkingKeepsNumMarkedEqualToTheStars)
{
    enum Action { kSpace, kHome, kShiftHome, kClickMark };
    struct Case {
        const char* name;
        std::vector<int> marked_before;  // file rows marked with Space first
        int row, col;
        Action action;
        // Column 0 of the five rows after the action: " " for a directory, "" for an unmarked file
        // and "*" for a marked one.
        std::vector<std::string> marks;
        int row_after, col_after;
    };
    // Home clears as soon as one file is marked and marks all only when none is: with rows 2 and 4
    // marked, row 3 stays unmarked too. Shift+Home flips each file, so a mark on row 2 becomes
    // marks on 3 and 4. The marking actions leave the cursor in column 0; Space in the comment
    // column leaves it at 2.
    const Case cases[] = {
        {"space marks and moves down", {}, 2, 1, kSpace, {" ", " ", "*", "", ""}, 3, 0},
        {"space again clears", {2}, 2, 0, kSpace, {" ", " ", "", "", ""}, 3, 0},
        {"space on a directory only moves", {}, 1, 1, kSpace, {" ", " ", "", "", ""}, 2, 0},
        {"space on the last row stays", {}, 4, 1, kSpace, {" ", " ", "", "", "*"}, 4, 0},
        {"space in the comment column does nothing", {}, 2, 2, kSpace, {" ", " ", "", "", ""}, 2, 2},
        {"home marks every file", {}, 3, 1, kHome, {" ", " ", "*", "*", "*"}, 3, 0},
        {"home with marks clears them", {2, 4}, 3, 1, kHome, {" ", " ", "", "", ""}, 3, 0},
        {"shift home inverts", {2}, 1, 1, kShiftHome, {" ", " ", "", "*", "*"}, 1, 0},
        {"a click in column 0 toggles without moving", {}, 3, 0, kClickMark, {" ", " ", "", "*", ""}, 3, 0},
    };
    start_in_work();
    for (const Case& c : cases) {
        // A fresh listing drops the marks of the case before, so the cases do not depend on their
        // order.
        ListDirectory("*.*");
        for (int r : c.marked_before) {
            // The cursor is placed for each mark because Space moves it down. Column 1 is used
            // since Space does nothing in the comment column.
            go(r, 1);
            press(' ');
        }
        // Comes after the marking loop, which has moved the cursor.
        go(c.row, c.col);
        switch (c.action) {
        case kSpace: press(' '); break;
        case kHome: grid().user_keystroke(ui::keys::kHome, 0); break;
        case kShiftHome: grid().user_keystroke(ui::keys::kHome, ui::kShiftMask); break;
        case kClickMark: grid().user_click(c.row, 0, ui::kLeftButton, 0, 90, 300); break;
        }
        EXPECT_EQ(marks(), c.marks) << c.name;
        // The stars are counted from the cells, so NumMarked is compared with what the grid shows
        // and not with itself.
        int stars = 0;
        for (const auto& m : marks())
            stars += m == "*";
        EXPECT_EQ(listing().NumMarked(), stars) << c.name;
        EXPECT_EQ(grid().row(), c.row_after) << c.name;
        EXPECT_EQ(grid().col(), c.col_after) << c.name;
    }
}

// Operations of other subsystems refuse until they are built: never silence. With the
// voice off the refusal is a beep. The built operations start a program, or open their
// first box or dialog, which the test cancels.
TEST_F(GridKeysTest, CommandKeysOnAFileCellAndOnADirectoryCell)
{
    struct Case {
        int key;
        int row, col;
        const char* expect;  // "refusal", "form4", "start", "question" (cancelled), "nothing",
                             // or the first line of the UI's log
    };
    // The column and the kind of row decide, not the key alone: 'e' starts the editor on A.TXT but
    // is refused on [SUB], and 'v' is refused in the comment column of the same file it opens from
    // column 1.
    const Case cases[] = {
        {'c', 2, 1, "inputbox"},    {'d', 2, 1, "msgbox"},      {'e', 2, 1, "start"},
        {'e', 1, 1, "refusal"},     {'f', 2, 1, "start"},       {'j', 2, 1, "question"},
        {'m', 2, 1, "inputbox"},    {'n', 1, 1, "modal Form6"}, {'p', 2, 1, "inputbox"},
        {'u', 2, 1, "modal Form3"}, {'v', 2, 1, "start"},       {'v', 2, 2, "refusal"},
        {'x', 2, 1, "inputbox"},    {'r', 1, 1, "inputbox"},    {'w', 2, 1, "form4"},
        {'L', 1, 2, "form4"},       {'q', 2, 1, "nothing"},     {'1', 1, 1, "nothing"},
    };
    start_in_work();
    // The fixture's zuv.ini holds only SubDir, so the program names are given here, after the
    // start.
    settings().EditorProg = "editor.exe";
    settings().ViewerProg = "viewer.exe";
    settings().FileManProg = "winfile.exe";
    for (const Case& c : cases) {
        // The checks below count what one key did, so both logs are emptied for each case.
        m_services.log().clear();
        m_ui.clear_log();
        go(c.row, c.col);
        const std::string expect = c.expect;
        // Answers and dialog handlers are queued before the key is pressed, because the box or
        // dialog opens and ends inside press().
        if (expect == "form4")
            m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
        if (expect == "inputbox")
            m_ui.answer_input("");
        if (expect == "msgbox")
            m_ui.answer_message(ui::kIdNo);
        // substr(6) cuts off "modal ", so "modal Form3" registers a handler for "Form3".
        if (expect == "modal Form3" || expect == "modal Form6")
            m_ui.on_modal(expect.substr(6), [](ui::Form& f) { f.request_close(); });
        if (expect == "question")
            m_ui.answer_message(ui::kIdCancel);
        press(c.key);
        const std::string what = std::string(1, char(c.key)) + " at " + std::to_string(c.row) + "," +
                                 std::to_string(c.col);
        // Checked for every case, so a key that should do nothing fails the test if it beeps.
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << what;
        const bool modal = std::find(m_ui.log().begin(), m_ui.log().end(), "modal Form4") != m_ui.log().end();
        EXPECT_EQ(modal, expect == "form4") << what;
        const auto starts = std::count_if(events().begin(), events().end(),
                                          [](const std::string& e) { return e.rfind("start ", 0) == 0; });
        EXPECT_EQ(starts, expect == "start" ? 1 : 0) << what;
        if (expect == "inputbox" || expect == "msgbox" || expect.rfind("modal Form", 0) == 0) {
            // Stops the test here when nothing was logged, since front() needs at least one entry.
            ASSERT_FALSE(m_ui.log().empty()) << what;
            // rfind with position 0 gives 0 only when the line begins with the expected text;
            // whatever follows it is free.
            EXPECT_EQ(m_ui.log().front().rfind(expect, 0), 0u) << what << ": " << m_ui.log().front();
        }
        // The delete and 'j' questions must show exactly one box. The number is left open for
        // "inputbox" and "modal Form6"; the other cases must show none.
        if (expect == "question" || expect == "msgbox") {
            EXPECT_EQ(m_ui.boxes().size(), 1u) << what;
        } else if (expect != "inputbox" && expect != "modal Form6") {
            EXPECT_EQ(m_ui.boxes().size(), 0u) << what;
        }
        EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK") << what;
    }
}

TEST_F(GridKeysTest, SSwitchesSubdirectoriesAndListsAgain)
{
    start_in_work();
    // The listing starts with ListAttr 16 from the fixture's SubDir = True. Switching off removes
    // ".." and [SUB], so 5 rows become 3 and A.TXT moves up to row 0.
    press('s');
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_EQ(listing().NumRows(), 3);
    EXPECT_EQ(cell(0, 1), "A        TXT");
    press('S');
    EXPECT_EQ(settings().ListAttr, 16);
    EXPECT_EQ(listing().NumRows(), 5);
}

TEST_F(GridKeysTest, EnterBackspaceAndBackslashWalkTheTree)
{
    // DEEP must exist before the walk enters SUB, where it is row 1 below "..".
    fs::create_directories(work() / "SUB" / "DEEP");
    start_in_work();
    struct Step {
        const char* name;
        int row, col;
        // The order here is the reverse of user_keystroke's, which takes the key code first and
        // the character last.
        int key_ascii, key_code;
        const char* directory;
    };
    // The steps form one walk: each starts in the directory where the one before it ended, so they
    // cannot be reordered.
    const Step steps[] = {
        {"enter on [SUB]", 1, 1, 13, ui::keys::kReturn, "C:\\WORK\\SUB"},
        {"enter on [DEEP]", 1, 1, 13, ui::keys::kReturn, "C:\\WORK\\SUB\\DEEP"},
        {"enter on the parent row", 0, 1, 13, ui::keys::kReturn, "C:\\WORK\\SUB"},
        {"backspace", 2, 2, 8, ui::keys::kBack, "C:\\WORK"},
        {"backslash", 2, 1, '\\', 0, "C:\\"},
        {"backspace at the root does nothing", 0, 1, 8, ui::keys::kBack, "C:\\"},
        {"enter in the size column does nothing", 0, 3, 13, ui::keys::kReturn, "C:\\"},
    };
    for (const Step& s : steps) {
        go(s.row, s.col);
        grid().user_keystroke(s.key_code, 0, s.key_ascii);
        EXPECT_EQ(platform::dos().current_directory(), s.directory) << s.name;
        EXPECT_EQ(wildcard_dialog_opened().dirList.path(), s.directory) << s.name;
        // A root such as "C:\\" has 3 characters and already ends in a backslash, so only "*.*" is
        // added; "C:\\WORK" needs the backslash as well.
        EXPECT_EQ(main().Label11.caption(), platform::dos().current_directory().size() == 3
                                                ? std::string(s.directory) + "*.*"
                                                : std::string(s.directory) + "\\*.*")
            << s.name;
    }
}

TEST_F(GridKeysTest, EnteringADirectoryThatWentAwayKeepsTheListing)
{
    start_in_work();
    // Removed only after the listing was made, so row 1 still shows a directory that is no longer
    // on the disk. fs::remove works here because SUB is empty.
    fs::remove(work() / "SUB");
    m_ui.answer_message(ui::kIdOk);
    go(1, 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].prompt, platform::system_error_text(platform::kPathNotFound));
    EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK");
    EXPECT_EQ(wildcard_dialog_opened().dirList.path(), "C:\\WORK");
    EXPECT_EQ(cell(1, 1), "[SUB]");
    EXPECT_EQ(listing().NumRows(), 5);
}

TEST_F(GridKeysTest, PageKeysGoToTheCommentColumn)
{
    for (int i = 0; i < 60; ++i)
        write_file(work() / ("F" + std::to_string(i) + ".DAT"), "");
    start_in_work();
    for (int key : {ui::keys::kPageDown, ui::keys::kPageUp}) {
        // Back to column 1 for each key; otherwise Page Up would start in column 2 and pass
        // without doing anything.
        go(5, 1);
        grid().user_keystroke(key, 0);
        EXPECT_EQ(grid().col(), 2) << key;
    }
}

// Enter acts on listings of one row and more; only a listing without rows beeps after
// every key.
TEST_F(GridKeysTest, ListingsOfZeroOneAndTwoRows)
{
    subdirectories(true);
    fs::create_directories(drive_root('C') / "ONE" / "EMPTY");
    fs::create_directories(drive_root('C') / "TWO" / "X");
    start_main(drive_root('C') / "ONE" / "EMPTY");
    ASSERT_EQ(listing().NumRows(), 1);  // only ".."
    m_services.log().clear();
    go(0, 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    EXPECT_EQ(platform::dos().current_directory(), "C:\\ONE");
    EXPECT_EQ(beeps(), 0);

    ASSERT_EQ(listing().NumRows(), 2);  // ".." and [EMPTY]
    go(1, 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    EXPECT_EQ(platform::dos().current_directory(), "C:\\ONE\\EMPTY");

    // Subdirectories off: nothing to list.
    press('s');
    // With the switch off even ".." is left out, so an empty directory gives no rows at all.
    ASSERT_EQ(listing().NumRows(), 0);
    m_services.log().clear();
    // 'q' does nothing on a listing with rows, yet beeps here like the other two: 3 keys, 3 beeps.
    for (int key : {13, int(' '), int('q')})
        press(key);
    EXPECT_EQ(beeps(), 3);
    // The message stands in the comment column of grid row 0, although NumRows is 0.
    EXPECT_EQ(cell(0, 2), "  ファイルが見つかりません");
    m_services.log().clear();
    grid().user_dbl_click(0, 1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(GridKeysTest, DoubleClickOpensDirectoriesAndEditsComments)
{
    start_in_work();
    grid().user_dbl_click(1, 1);
    EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK\\SUB");
    grid().user_dbl_click(0, 1);
    EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK");
    m_ui.on_modal("Form2", [](ui::Form& f) {
        auto& d = static_cast<Form2&>(f);
        EXPECT_EQ(d.Label1.caption(), "A.TXT");
        d.Text1.set_text("最初のファイル");
        d.Command1.user_click();
    });
    // The same double-click that opens a directory from column 1 opens the comment dialog from
    // column 2.
    grid().user_dbl_click(2, 2);
    EXPECT_EQ(cell(2, 2), "最初のファイル");
    EXPECT_EQ(comment_tables().CommentsChanged, 1);
}

TEST_F(GridKeysTest, EscAsksTheSaveQuestionThenEnds)
{
    start_in_work();
    m_ui.on_modal("Form2", [](ui::Form& f) {
        auto& d = static_cast<Form2&>(f);
        d.Text1.set_text("memo");
        d.Command1.user_click();
    });
    go(4, 2);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    ASSERT_EQ(comment_tables().CommentsChanged, 1);
    m_ui.answer_message(ui::kIdYes);
    grid().user_keystroke(ui::keys::kEscape, 0, 27);
    EXPECT_EQ(m_program_ends, 1);
    // The name is padded to 12 characters and followed by a blank, so "README" has 7 blanks after
    // it. Files without a comment get no line.
    EXPECT_EQ(read_file(work() / "zuvi.dat"), "README       memo\r\n");
}

// zuvi.dat is a directory, so the save fails: the program does not end, and the window
// does not close, until the user answers No.
TEST_F(GridKeysTest, AFailedSaveKeepsTheProgramRunning)
{
    start_in_work();
    // Made after the start, so the listing has no row for it and A.TXT is still row 2.
    fs::create_directories(work() / "zuvi.dat");
    m_ui.on_modal("Form2", [](ui::Form& f) {
        auto& d = static_cast<Form2&>(f);
        d.Text1.set_text("keep me");
        d.Command1.user_click();
    });
    go(2, 2);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"closing the window", [this] { main().request_close(); }},
        {"the exit menu", [this] { main().mnFExit.user_choose(); }},
        {"Esc", [this] { grid().user_keystroke(ui::keys::kEscape, 0, 27); }},
    };
    for (const Case& c : cases) {
        // Two answers for each attempt: Yes to the save question, then OK to the box about the
        // failed save.
        m_ui.answer_message(ui::kIdYes);
        m_ui.answer_message(ui::kIdOk);
        c.end();
        EXPECT_EQ(m_program_ends, 0) << c.name;
        EXPECT_TRUE(main().loaded()) << c.name;
        // The comment and its changed state must survive each attempt; the next case relies on
        // them to be asked again.
        EXPECT_EQ(cell(2, 2), "keep me") << c.name;
        EXPECT_EQ(comment_tables().CommentsChanged, 1) << c.name;
    }
    // No gives up the comment, so nothing is written and the close goes through. The count of 1
    // also shows that none of the three attempts ended the program.
    m_ui.answer_message(ui::kIdNo);
    main().request_close();
    EXPECT_EQ(m_program_ends, 1);
}

}  // namespace
}  // namespace zuv::testing
