// The memory a comment file takes, within about twice its size whatever its lines, and a
// file over 64 MB: refused by name, the directory listed without comments, nothing written.
#include <sys/stat.h>

#include "allocation_peak.h"
#include "comments/comment_tables.h"
#include "fileops/copy_files.h"
#include "fileops/target_dir_dialog.h"
#include "listing/list_directory.h"
#include "listing/save_comments.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Runs the real listing, saving and copying against comment files built on the spot, at both ends
// of the size rule. Files of about 2 MB in three shapes must be listed and saved within a memory
// bound, measured through the counting operator new. A file one byte past 64 MB must be refused by
// each of the three operations and keep its size and first bytes. Answers to message boxes are
// queued before the call that raises them.
class CommentFileSizeTest : public AppTest {
protected:
    void TearDown() override
    {
        form3.destroy();
        AppTest::TearDown();
    }
    fs::path work() const { return drive_root('C') / "W"; }
    void edit_first_row(const std::string& text)
    {
        grid().set_row(0);
        grid().set_col(2);
        listing().set_comment(grid().row(), text);
    }
};

TEST_F(CommentFileSizeTest, ListingAndSavingTakeAboutTwiceTheFilesSize)
{
    std::string distinct_keys;
    // Each line is 16 bytes: a key of "K" and 11 digits, a space, "c" and the line end. For i = 42
    // the key is K00000000042, and 131072 such lines make up the 2 MB.
    for (int i = 0; distinct_keys.size() < (2u << 20); ++i) {
        const std::string number = std::to_string(i);
        distinct_keys += "K" + std::string(11 - number.size(), '0') + number + " c\r\n";
    }
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"line ends only", std::string(2u << 20, '\n')},
        {"a different 12-byte key on every line", distinct_keys},
        {"one long line", "A        TXT " + std::string(2u << 20, 'x')},
    };
    write_file(work() / "A.TXT", "a");
    start_main(work());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(work() / "zuvi.dat", c.bytes);
        // Two and a half times the file plus 256 KB: a file of 2097152 bytes may take 5505024.
        const std::size_t allowed = c.bytes.size() * 5 / 2 + (256u << 10);
        mark_allocation_peak();
        ListDirectory("*.*");
        EXPECT_LE(allocation_peak(), allowed) << "listing a file of " << c.bytes.size() << " bytes";
        edit_first_row("edited");
        m_ui.answer_message(ui::kIdYes);
        // Marked anew, so what the listing still holds counts as the base and only what the save
        // adds is measured.
        mark_allocation_peak();
        EXPECT_TRUE(AskSaveComments());
        EXPECT_LE(allocation_peak(), allowed) << "saving a file of " << c.bytes.size() << " bytes";
    }
}

TEST_F(CommentFileSizeTest, AFileOver64MbIsRefusedByNameAndNeverWritten)
{
    write_file(work() / "A.TXT", "a");
    write_file(drive_root('C') / "S" / "A.TXT", "a");
    write_file(drive_root('C') / "S" / "zuvi.dat", "A        TXT copied\r\n");
    write_file(work() / "zuvi.dat", "A        TXT hidden by the size\r\n");
    // Growing the file keeps its first line, which matches A.TXT. An empty comment cell later
    // therefore shows that the file was not read for the row.
    fs::resize_file(work() / "zuvi.dat", (64u << 20) + 1);
    const auto unchanged = [&] {
        struct stat st;
        EXPECT_EQ(stat((work() / "zuvi.dat").c_str(), &st), 0);
        EXPECT_EQ(st.st_size, (64 << 20) + 1);
        EXPECT_EQ(AppTest::read_file(work() / "zuvi.dat").substr(0, 20), "A        TXT hidden ");
    };
    const std::string named = "C:\\W\\zuvi.dat は 64 MB を超えているため";

    m_ui.answer_message(ui::kIdOk);
    start_main(work());
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_NE(m_ui.boxes()[0].prompt.find(named), std::string::npos) << m_ui.boxes()[0].prompt;
    EXPECT_EQ(cell(0, 2), "") << "listed without comments";

    // A save is refused with the same words, and the edit stays.
    edit_first_row("edited");
    // Empties the record of boxes, so that index 0 below is the first box of the save and index 1
    // the refusal.
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdYes);
    m_ui.answer_message(ui::kIdOk);
    EXPECT_FALSE(AskSaveComments());
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_NE(m_ui.boxes()[1].prompt.find(named), std::string::npos) << m_ui.boxes()[1].prompt;
    EXPECT_EQ(cell(0, 2), "edited");
    unchanged();

    // A copy into the directory copies the file but writes no comment line.
    comment_tables().CommentsChanged = 0;
    // The forms of the first start go before the program is started again in S, whose A.TXT has a
    // comment to carry over.
    form1.destroy();
    form4.destroy();
    start_main(drive_root('C') / "S");
    grid().set_row(0);  // A.TXT
    grid().set_col(1);
    m_ui.on_modal("Form3", [](ui::Form& f) {
        auto& d = static_cast<Form3&>(f);
        d.Text1.set_text("C:\\W");
        d.Command1.user_click();
    });
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdNo);
    m_ui.answer_message(ui::kIdOk);
    CopyFiles("C:");
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_NE(m_ui.boxes()[1].prompt.find(named), std::string::npos) << m_ui.boxes()[1].prompt;
    // The line "copied" from S must not have reached the target's comment file.
    unchanged();
}

}  // namespace
}  // namespace zuv::testing
