// A listing that stays current: F5 lists again on the same file, Backspace lands on the
// directory that was left, and the listing follows changes made on disk by other programs
// (through the real directory watch), waiting while a comment is being edited or unsaved,
// and after the search window closed.
#include "app/listing_watch.h"
#include "commands_fixture.h"
#include "comments/comment_tables.h"
#include "listing/listing_rows.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "search/search_window.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Drives the listing through keystrokes, menu choices and files changed on disk, then looks rows
// up by name and checks what the grid shows. Time passes only when a test advances it, so a change
// on disk is seen by the watch in a later advance, never by waiting. A test that relies on the
// watch first lists the work directory, then lets one interval pass to start watching, and only
// then changes files. Answers to boxes and handlers for modal forms are queued before the action
// that opens them.
class ListingCurrentTest : public CommandsTest {
protected:
    // Gives -1 for a name that isn't listed, which the tests use as the sign of absence. The
    // comparison minds letter case. Look the row up again after every new listing, since rows can
    // shift.
    int row_of(const std::string& name)
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        return -1;
    }
    std::string current_name() { return listing().FileName(grid().row()); }
    // 116 is the virtual key code of F5.
    void press_f5() { grid().user_keystroke(116, 0); }
    void edit(const std::string& name, const std::string& text)
    {
        go(row_of(name), 2);
        // The handler must be in place before edit_row_comment, because the dialog is modal and is
        // answered from inside that call.
        m_ui.on_modal("Form2", [text](ui::Form& f) {
            auto& d = static_cast<Form2&>(f);
            d.Text1.set_text(text);
            d.Command1.user_click();
        });
        edit_row_comment(grid().row());
    }
    // Lets the watch see the directory on screen (its first tick starts watching).
    void watch_started() { m_ui.advance_time(kWatchInterval); }
};

TEST_F(ListingCurrentTest, F5ListsAgainOnTheSameFileAndAsksTheSaveQuestionFirst)
{
    start_in_work();
    go(row_of("B.TXT"), 2);
    // The watch isn't started in this test, so only F5 can bring the new file in.
    write_file(work() / "0.TXT", "new");
    press_f5();
    EXPECT_NE(row_of("0.TXT"), -1);
    EXPECT_EQ(current_name(), "B.TXT");
    EXPECT_EQ(grid().col(), 2);

    edit("README", "read me");
    // With the log cleared, the single box counted below can only be the save question.
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdYes);
    // Moving off the edited row shows that the cursor returns to the file it was on, not to the
    // one whose comment was saved.
    go(row_of("A.TXT"), 1);
    press_f5();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(comment_tables().CommentsChanged, 0);
    EXPECT_EQ(cell(row_of("README"), 2), "read me");
    EXPECT_EQ(current_name(), "A.TXT");
}

TEST_F(ListingCurrentTest, BackspaceLandsOnTheDirectoryThatWasLeft)
{
    fs::create_directories(work() / "SUB" / "DEEP");
    fs::create_directories(work() / "ZED");
    start_in_work();
    go(row_of("ZED"), 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    ASSERT_EQ(platform::dos().current_directory(), "C:\\WORK\\ZED");
    grid().user_keystroke(ui::keys::kBack, 0, 8);
    EXPECT_EQ(platform::dos().current_directory(), "C:\\WORK");
    EXPECT_EQ(current_name(), "ZED");
    EXPECT_EQ(grid().col(), 1);

    // Two levels down and two up: the second Backspace must land on SUB, so the name has to come
    // from the directory left at each step, not from the first one remembered.
    go(row_of("SUB"), 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    go(row_of("DEEP"), 1);
    grid().user_keystroke(ui::keys::kReturn, 0, 13);
    grid().user_keystroke(ui::keys::kBack, 0, 8);
    EXPECT_EQ(current_name(), "DEEP");
    grid().user_keystroke(ui::keys::kBack, 0, 8);
    EXPECT_EQ(current_name(), "SUB");
}

TEST_F(ListingCurrentTest, TheListingFollowsChangesOnDiskKeepingTheRowAndTheMarks)
{
    start_in_work();
    watch_started();
    go(row_of("A.TXT"), 0);
    press(' ');  // marks A.TXT
    go(row_of("README"), 1);
    press(' ');  // marks README
    go(row_of("B.TXT"), 1);

    // The steps build on each other and must keep their order: the second removes the file the
    // first one made.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string appears, goes;
    } steps[] = {
        {"a file made", [&] { write_file(work() / "0.TXT", "x"); }, "0.TXT", ""},
        {"a file removed", [&] { fs::remove(work() / "0.TXT"); }, "", "0.TXT"},
        {"a file renamed", [&] { fs::rename(work() / "README", work() / "AAA"); }, "AAA", "README"},
        {"a directory made", [&] { fs::create_directory(work() / "NEW"); }, "NEW", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        m_ui.clear_log();
        s.change();
        m_ui.advance_time(kWatchInterval);
        if (!s.appears.empty()) {
            EXPECT_NE(row_of(s.appears), -1);
        }
        if (!s.goes.empty()) {
            EXPECT_EQ(row_of(s.goes), -1);
        }
        EXPECT_EQ(current_name(), "B.TXT");
        EXPECT_EQ(grid().col(), 1);
        EXPECT_EQ(cell(row_of("A.TXT"), 0), "*");
        EXPECT_TRUE(m_ui.boxes().empty());
    }
    EXPECT_EQ(listing().NumMarked(), 1);  // README is gone: AAA is another file
    EXPECT_EQ(cell(row_of("AAA"), 0), "");
}

TEST_F(ListingCurrentTest, NothingHappensWithoutAChange)
{
    start_in_work();
    watch_started();
    go(row_of("B.TXT"), 0);
    press(' ');
    m_ui.clear_log();
    // Ten quiet intervals must leave the log empty and the mark in place.
    m_ui.advance_time(10 * kWatchInterval);
    EXPECT_TRUE(m_ui.log().empty());
    EXPECT_EQ(listing().NumMarked(), 1);
}

TEST_F(ListingCurrentTest, AnOpenCommentDialogOrUnsavedCommentsWaitAndNothingIsAsked)
{
    start_in_work();
    watch_started();
    go(row_of("A.TXT"), 2);
    m_ui.on_modal("Form2", [&](ui::Form& f) {
        write_file(work() / "0.TXT", "x");
        // These ticks pass while the dialog is still open, with the change already on disk.
        m_ui.advance_time(3 * kWatchInterval);
        EXPECT_EQ(row_of("0.TXT"), -1) << "listed while the dialog is open";
        auto& d = static_cast<Form2&>(f);
        d.Text1.set_text("edited");
        d.Command1.user_click();
    });
    edit_row_comment(grid().row());
    m_ui.clear_log();
    // No further file is changed from here on, so the listing after the save proves that the
    // change held back earlier wasn't lost.
    m_ui.advance_time(3 * kWatchInterval);
    EXPECT_EQ(row_of("0.TXT"), -1) << "listed over an unsaved comment";
    EXPECT_EQ(cell(row_of("A.TXT"), 2), "edited");
    EXPECT_TRUE(m_ui.boxes().empty());

    m_ui.answer_message(ui::kIdYes);
    ASSERT_TRUE(AskSaveComments());
    m_ui.advance_time(kWatchInterval);
    EXPECT_NE(row_of("0.TXT"), -1);
    EXPECT_EQ(cell(row_of("A.TXT"), 2), "edited");
    EXPECT_EQ(current_name(), "A.TXT");
}

TEST_F(ListingCurrentTest, FilesTheSearchWindowDeletedAreGoneWhenItCloses)
{
    start_in_work();
    watch_started();
    m_ui.on_modal("Form7", [&](ui::Form& f) {
        auto& search = static_cast<Form7&>(f);
        search.List1.add_item("C:\\WORK\\B.TXT");
        search.List1.user_click(0);
        m_ui.answer_message(ui::kIdOk);
        // Command2 deletes the clicked file once the queued OK is given; Command1[1] then closes
        // the window.
        search.Command2.user_click();
        search.Command1[1].user_click();
    });
    ASSERT_TRUE(main().control<ui::Menu>("mnHunt").user_choose());
    // No time is advanced after the window closes, so the row must go with the closing itself and
    // not at a later tick.
    ASSERT_FALSE(fs::exists(work() / "B.TXT"));
    EXPECT_EQ(row_of("B.TXT"), -1);
}

}  // namespace
}  // namespace zuv::testing
