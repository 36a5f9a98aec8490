// What a save keeps of the comment file: lines no row shows byte for byte, a long comment
// whole though the grid shows 80 bytes of it, and the lines another program added between
// the listing and the save.
#include "comments/comment_tables.h"
#include "launch/wildcard_dialog.h"
#include "listing/list_directory.h"
#include "listing/save_comments.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

class CommentLinesKeptTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
    }
    fs::path work() const { return drive_root('C') / "W"; }
    int row_of(const std::string& name) const
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        ADD_FAILURE() << name;
        return 0;
    }
    void edit(const std::string& name, const std::string& text)
    {
        grid().set_row(row_of(name));
        grid().set_col(2);
        listing().set_comment(grid().row(), text);
    }
    void save()
    {
        m_ui.answer_message(ui::kIdYes);
        ASSERT_TRUE(AskSaveComments());
    }
    void list_again() { ListDirectory(listing().FilePattern()); }
};

// Lines of files that exist but are not listed (the listing shows "*.TXT" only), each as
// the file holds it; the save from the partial listing writes twice, and both keep them.
TEST_F(CommentLinesKeptTest, ALineNoRowShowsIsWrittenBackByteForByte)
{
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"a lone lead byte as the 12th byte: an 11-byte key", "MAKEFILE   \x82 old note"},
        {"a code read as the same character as another one", "X        DOC \xed\x40 NEC"},
        {"a lead byte at the end", "X        DOC lead\x82"},
        {"a byte no table assigns", "Y        DOC \xa0 and \xfd"},
    };
    write_file(work() / "A.TXT", "a");
    write_file(work() / "MAKEFILE", "m");
    write_file(work() / "X.DOC", "x");
    write_file(work() / "Y.DOC", "y");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(work() / "zuvi.dat", std::string(c.line) + "\r\n");
        start_main(work());
        form4->Text1.set_text("*.TXT");
        ListDirectory("*.TXT");
        edit("A.TXT", "new");
        save();
        EXPECT_EQ(read_file(work() / "zuvi.dat"), std::string("A        TXT new\r\n") + c.line + "\r\n");
        form4->Text1.set_text("*.*");
        ListDirectory("*.*");
        EXPECT_EQ(cell(row_of("MAKEFILE"), 2), "") << "MAKEFILE's 11-byte key matches no row";
        form1.destroy();
        form4.destroy();
    }
}

TEST_F(CommentLinesKeptTest, ACommentOverEightyBytesStaysWholeThroughLaterSaves)
{
    const std::string long_comment = std::string(70, 'a') + "日本語の長いコメント" + std::string(20, 'z');
    write_file(work() / "A.TXT", "a");
    write_file(work() / "B.TXT", "b");
    start_main(work());
    edit("A.TXT", long_comment);
    save();
    for (const char* other : {"first", "second"}) {
        SCOPED_TRACE(other);
        list_again();
        EXPECT_EQ(cell(row_of("A.TXT"), 2), std::string(70, 'a') + "日本語の長") << "80 bytes are shown";
        edit("B.TXT", other);
        save();
        const std::string bytes = read_file(work() / "zuvi.dat");
        EXPECT_NE(bytes.find(*platform::utf8_to_cp932("A        TXT " + long_comment + "\r\n")),
                  std::string::npos)
            << bytes;
    }
    // An edit of the long comment itself writes what the grid holds.
    list_again();
    edit("A.TXT", "short");
    save();
    EXPECT_EQ(read_file(work() / "zuvi.dat"), "A        TXT short\r\nB        TXT second\r\n");
}

// Between the listing and the save, another program adds lines; the complete listing's
// save keeps every one of a file that exists, unless the listing's own edit has its key.
TEST_F(CommentLinesKeptTest, LinesAddedSinceTheListingAreKept)
{
    write_file(work() / "A.TXT", "a");
    write_file(work() / "B.TXT", "b");
    write_file(work() / "C.TXT", "c");
    write_file(work() / "zuvi.dat", "A        TXT listed\r\nC        TXT listed c\r\n");
    start_main(work());
    write_file(work() / "NEW.TXT", "created after the listing");
    write_file(work() / "zuvi.dat", "A        TXT changed meanwhile\r\nC        TXT listed c\r\n"
                                    "B        TXT added for a listed row\r\n"
                                    "NEW      TXT added for a new file\r\n"
                                    "GONE     TXT added for no file\r\n"
                                    "\".hidden\" added for a hidden file\r\n");
    write_file(work() / ".hidden", "h");
    edit("A.TXT", "edited here");
    save();
    EXPECT_EQ(read_file(work() / "zuvi.dat"), "A        TXT edited here\r\nC        TXT listed c\r\n"
                                              "B        TXT added for a listed row\r\n"
                                              "NEW      TXT added for a new file\r\n"
                                              "\".hidden\" added for a hidden file\r\n");
}

}  // namespace
}  // namespace zuv::testing
