// Every writer of a comment file — the save, a copy, title extraction — keeps it a regular
// file of its own directory: a symbolic link in its place is replaced by a regular file
// holding what the link showed, and what it points to is never written. A copy or an
// extraction for a key the file holds replaces that key's line (the extraction's case is
// in tests/titles/).
#include "comments/comment_tables.h"
#include "fileops/copy_files.h"
#include "fileops/target_dir_dialog.h"
#include "listing/save_comments.h"
#include "support/app_fixture.h"
#include "titles/extract_titles.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// A DOC document of 600 bytes whose last 256 bytes hold the texts "Title" and "Auth".
std::string doc_document()
{
    std::string tail(256, 'x');
    const std::string stored = std::string("\r?") + '\0' + char(5) + "Title" + char(4) + "Auth";
    tail.replace(0, stored.size(), stored);
    return std::string(344, '\r') + tail;
}

class CommentWritersTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
        write_file(work() / "A.TXT", "a");
        write_file(work() / "B.TXT", "b");
        write_file(work() / "REPORT.DOC", doc_document());
        write_file(source() / "A.TXT", "a from S");
        write_file(source() / "zuvi.dat", "A        TXT copied\r\n");
    }
    void TearDown() override
    {
        form3.destroy();
        AppTest::TearDown();
    }
    fs::path work() const { return drive_root('C') / "W"; }
    fs::path source() const { return drive_root('C') / "S"; }
    fs::path outside() const { return drive_root('C') / "OUT"; }

public:
    // The three writers, each in a fresh listing.
    void save_b()
    {
        start_main(work());
        grid().set_row(row_of("B.TXT"));
        grid().set_col(2);
        listing().set_comment(grid().row(), "edited");
        m_ui.answer_message(ui::kIdYes);
        EXPECT_TRUE(AskSaveComments());
    }
    // Copies A.TXT of C:\S into C:\W through the menu copy.
    void copy_a_into_work()
    {
        start_main(source());
        grid().set_row(row_of("A.TXT"));
        grid().set_col(1);
        m_ui.on_modal("Form3", [](ui::Form& f) {
            auto& d = static_cast<Form3&>(f);
            d.Text1.set_text("C:\\W");
            d.Command1.user_click();
        });
        m_ui.answer_message(ui::kIdNo);  // W's A.TXT is replaced
        m_ui.answer_message(ui::kIdOk);
        CopyFiles("C:");
    }
    void extract_report()
    {
        start_main(work());
        grid().set_row(row_of("REPORT.DOC"));
        grid().set_col(1);
        m_ui.answer_message(ui::kIdOk);
        ExtractTitles();
    }
    int row_of(const std::string& name) const
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        ADD_FAILURE() << name;
        return 0;
    }
};

TEST_F(CommentWritersTest, ALinkInPlaceOfTheFileIsReplacedAndWhatItPointsToStaysAsItWas)
{
    const struct {
        const char* name;
        void (CommentWritersTest::*run)();
        const char* through_link;  // W's zuvi.dat afterwards, in place of a link to the old lines
        const char* for_dangling;  // ... in place of a dangling link
    } writers[] = {
        {"save", &CommentWritersTest::save_b,
         "A        TXT old\r\nB        TXT edited\r\nREPORT   DOC old\r\n", "B        TXT edited\r\n"},
        {"copy", &CommentWritersTest::copy_a_into_work, "A        TXT copied\r\nREPORT   DOC old\r\n",
         "A        TXT copied\r\n"},
        {"title extraction", &CommentWritersTest::extract_report,
         "A        TXT old\r\nREPORT   DOC Title  Auth\r\n", "REPORT   DOC Title  Auth\r\n"},
    };
    const std::string old_lines = "A        TXT old\r\nREPORT   DOC old\r\n";
    for (const auto& w : writers) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (dangling ? ", dangling link" : ", link"));
            fs::remove_all(outside());
            fs::remove(work() / "zuvi.dat");
            fs::create_directories(outside());
            if (!dangling)
                write_file(outside() / "notes.dat", old_lines);
            fs::create_symlink(outside() / "notes.dat", work() / "zuvi.dat");
            m_ui.clear_log();
            (this->*w.run)();

            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work() / "zuvi.dat")));
            EXPECT_EQ(read_file(work() / "zuvi.dat"), dangling ? w.for_dangling : w.through_link);
            if (dangling)
                EXPECT_FALSE(fs::exists(outside() / "notes.dat"));
            else
                EXPECT_EQ(read_file(outside() / "notes.dat"), old_lines);
            form1.destroy();
            form4.destroy();
        }
    }
}

// The first line of a key is the one shown: a second line appended for it would never show.
TEST_F(CommentWritersTest, CopyingAFileAgainReplacesTheLineOfItsKey)
{
    write_file(work() / "zuvi.dat", "X        TXT other\r\nA        TXT old\r\nA        TXT shadowed\r\n");
    for (const char* comment : {"copied", "copied again"}) {
        SCOPED_TRACE(comment);
        write_file(source() / "zuvi.dat", std::string("A        TXT ") + comment + "\r\n");
        copy_a_into_work();
        EXPECT_EQ(read_file(work() / "zuvi.dat"), std::string("X        TXT other\r\nA        TXT ") +
                                                      comment + "\r\nA        TXT shadowed\r\n");
        form1.destroy();
        form4.destroy();
        form3.destroy();
    }
    start_main(work());
    EXPECT_EQ(cell(row_of("A.TXT"), 2), "copied again");
}

}  // namespace
}  // namespace zuv::testing
