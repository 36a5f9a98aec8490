// Title extraction over a directory of small crafted documents: the question, the current
// row treated when nothing is marked, the lines appended in CP932 under the rows' own keys
// (two-letter extensions and long names included), the new listing showing them, edited
// comments saved or dropped before the titles are added, and unreadable documents.
#include <algorithm>

#include "comments/comment_tables.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"
#include "titles/extract_titles.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

using namespace std::string_literals;

// Crafts small documents byte by byte in a WORK directory, starts the main window there, picks
// rows through the grid and runs ExtractTitles. The answers to the message boxes are queued before
// the call, in the order the boxes appear, because the questions are asked while it runs.
// Afterwards the tests compare the bytes of the comment file, the comments shown in the grid, the
// marks and the number of boxes.
std::string cp932(const std::string& utf8) { return *platform::utf8_to_cp932(utf8); }
// Gives the length byte that stands before a stored text, so "Title" gets a byte of value 5. One
// byte holds lengths up to 255.
std::string len(std::size_t n) { return std::string(1, char(n)); }

// A J document: 64 bytes of header, then the title and a 0.
std::string j_document(const std::string& title_bytes)
{
    std::string b(64, 'h');
    // An empty title puts the 0 directly at offset 64, which is how EMPTY.JXW is made.
    b += title_bytes + '\0';
    // The filler after the 0 shows a reader that runs past the end of the title. The size of 200
    // leaves room for 135 title bytes and their 0.
    b.resize(200, 'z');
    return b;
}

// A DOC document of 600 bytes whose last 256 bytes hold a carriage return at `cr`, a
// passed-over byte, a skip length 0, then the texts, each after its length byte.
std::string doc_document(std::initializer_list<std::string> texts, std::size_t cr = 1)
{
    std::string tail(256, 'x');
    // The three bytes are the carriage return, the passed-over byte and the skip length 0. The s
    // suffix makes a std::string, to which the zero byte can be added.
    std::string stored = "\r?"s + '\0';
    for (const auto& t : texts)
        stored += len(t.size()) + t;
    // The position cr counts from 1, and what does not fit is cut so that the tail stays 256
    // bytes. With cr = 251 there is room for 6 bytes, while {"T", "U"} needs 7, so the U is lost.
    tail.replace(cr - 1, stored.size(), stored.substr(0, std::min(stored.size(), 256 - (cr - 1))));
    // The 344 bytes in front are carriage returns too. A search that began before the last 256
    // bytes would stop at one of them and give a wrong title.
    return std::string(344, '\r') + tail;
}

class ExtractTitlesTest : public AppTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since work() and app_dir() are built on the root directory
        // that it keeps.
        AppTest::SetUp();
        fs::create_directories(work() / "OLD.DOC");  // a directory is not a document
        write_file(work() / "REPORT.DOC", doc_document({"Title", "Auth"}));
        write_file(work() / "OTHER.DOC", doc_document({"Other", "Text"}));
        write_file(work() / "MEMO.JW", j_document(cp932("会議メモ")));
        // The first text is the name of a template. The title expected from this document is
        // "Budget  Ann", so that text has to be passed over.
        write_file(work() / "TEMPL.DOC", doc_document({"NORMAL.DOT", "Budget", "Ann"}));
        write_file(work() / "LATE.DOC", doc_document({"T", "U"}, 251));
        write_file(work() / "EMPTY.JXW", j_document(""));
        write_file(work() / "NOTE.TXT", "plain text");
        write_file(work() / "Quarterly report.doc", doc_document({"Q3", cp932("売上")}));
        // SubDir = True puts directories in the listing. OLD.DOC needs a row of its own, because
        // one test marks it.
        write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
    }
    fs::path work() const { return drive_root('C') / "WORK"; }
    fs::path comment_file() const { return work() / "zuvi.dat"; }

    // Compares names exactly, letter case included, so REPORT.DOC and report.doc find different
    // rows. An unknown name records a failure and returns the row count, which is no file's row,
    // and the test goes on.
    int row_of(const std::string& name) const
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        ADD_FAILURE() << name;
        return listing().NumRows();
    }
    std::string comment_of(const std::string& name) { return cell(row_of(name), 2); }
    // Marks by a typed blank in column 1, as a user does. The row also becomes the current one, so
    // a test that needs another current row calls make_current after its marks.
    void mark(const std::string& name)
    {
        grid().set_row(row_of(name));
        grid().set_col(1);
        grid().user_keystroke(0, 0, ' ');
    }
    void make_current(const std::string& name)
    {
        grid().set_row(row_of(name));
        grid().set_col(1);
    }
};

TEST_F(ExtractTitlesTest, WithoutMarksOnlyTheCurrentRowIsTreated)
{
    start_main(work());
    make_current("REPORT.DOC");
    m_ui.answer_message(ui::kIdOk);
    ExtractTitles();
    // An ASSERT, because the next lines read boxes()[0] and must not run when no box was shown.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].prompt, "ファイルから表題を摘出してコメントファイルを作成します");
    EXPECT_EQ(m_ui.boxes()[0].style, 49);
    EXPECT_EQ(m_ui.boxes()[0].title, "コメント摘出");
    // The key is the name padded to eight characters, a blank and the extension. After one more
    // blank come the two texts of the document, joined by two blanks.
    EXPECT_EQ(read_file(comment_file()), "REPORT   DOC Title  Auth\r\n");
    EXPECT_TRUE(fs::exists(comment_file())) << "created as zuvi.dat";
    EXPECT_EQ(comment_of("REPORT.DOC"), "Title  Auth");
    EXPECT_EQ(comment_of("OTHER.DOC"), "");
    EXPECT_EQ(cell(row_of("REPORT.DOC"), 0), "") << "the new listing clears the mark";
    EXPECT_EQ(listing().NumMarked(), 0);
}

// Twins in another letter case: each gets the title of its own document under its own key
// (the first keeps the 8.3 key).
TEST_F(ExtractTitlesTest, CaseTwinsGetTheirOwnTitles)
{
    // The host file system must tell letter case apart. Otherwise this write would replace
    // REPORT.DOC, and there would be one row for the two names.
    write_file(work() / "report.doc", doc_document({"Small", "Auth"}));
    start_main(work());
    mark("REPORT.DOC");
    mark("report.doc");
    m_ui.answer_message(ui::kIdOk);
    ExtractTitles();
    // Both names would give the same 8.3 key, so the second line carries its long name in
    // quotation marks and each title finds its own row again.
    EXPECT_EQ(read_file(comment_file()), "REPORT   DOC Title  Auth\r\n\"report.doc\" Small  Auth\r\n");
    EXPECT_EQ(comment_of("REPORT.DOC"), "Title  Auth");
    EXPECT_EQ(comment_of("report.doc"), "Small  Auth");
}

TEST_F(ExtractTitlesTest, AnExistingCommentFileSpelledInCapitalsIsAppendedTo)
{
    // The file is spelled differently from comment_file(), so the program has to find it without
    // regard to case before it decides to create one.
    write_file(work() / "ZUVI.DAT", "NOTE     TXT old\r\n");
    start_main(work());
    make_current("REPORT.DOC");
    m_ui.answer_message(ui::kIdOk);
    ExtractTitles();
    EXPECT_EQ(read_file(work() / "ZUVI.DAT"), "NOTE     TXT old\r\nREPORT   DOC Title  Auth\r\n");
    EXPECT_FALSE(fs::exists(comment_file())) << "no second comment file";
    EXPECT_EQ(comment_of("REPORT.DOC"), "Title  Auth");
}

TEST_F(ExtractTitlesTest, CancelWritesNothingAndMarksNothing)
{
    start_main(work());
    make_current("REPORT.DOC");
    m_ui.answer_message(ui::kIdCancel);
    ExtractTitles();
    EXPECT_FALSE(fs::exists(comment_file()));
    EXPECT_EQ(cell(row_of("REPORT.DOC"), 0), "");
}

TEST_F(ExtractTitlesTest, MarkedDocumentsGiveTheirLinesUnderTheirRowsKeys)
{
    // This older line comes first in the file. The new title must take over its place, so TEMPL
    // stays ahead of MEMO although the rows are in name order.
    write_file(comment_file(), "TEMPL    DOC old comment\r\n");
    start_main(work());
    for (const char* name :
         {"MEMO.JW", "TEMPL.DOC", "LATE.DOC", "EMPTY.JXW", "NOTE.TXT", "Quarterly report.doc", "OLD.DOC"})
        mark(name);
    make_current("NOTE.TXT");
    m_ui.answer_message(ui::kIdOk);
    ExtractTitles();
    EXPECT_EQ(m_ui.boxes().size(), 1u) << "no message for documents that give no line";

    // Rows in name order; LATE.DOC (carriage return at 251), EMPTY.JXW (empty title),
    // NOTE.TXT and the directory OLD.DOC give no line.
    // TEMPL.DOC's title replaces its older line, in its place.
    EXPECT_EQ(read_file(comment_file()), "TEMPL    DOC Budget  Ann\r\n"
                                         "MEMO     JW  " +
                                             cp932("会議メモ") +
                                             "\r\n"
                                             "\"Quarterly report.doc\" Q3  " +
                                             cp932("売上") + "\r\n");
    // JW is padded to three characters, so two blanks stand between it and the title in the file.
    // Reading the line back must still lead to MEMO.JW.
    EXPECT_EQ(comment_of("MEMO.JW"), "会議メモ") << "a two-letter extension matches its row";
    EXPECT_EQ(comment_of("Quarterly report.doc"), "Q3  売上");
    EXPECT_EQ(comment_of("TEMPL.DOC"), "Budget  Ann") << "the new title shows";
    EXPECT_EQ(comment_of("LATE.DOC"), "");
    EXPECT_EQ(comment_of("EMPTY.JXW"), "");
    EXPECT_EQ(comment_of("NOTE.TXT"), "");
}

TEST_F(ExtractTitlesTest, AnUnsavedEditIsSavedOrDroppedBeforeTheTitlesAreAdded)
{
    const struct {
        int answer;
        const char* note_comment;
        std::string file;
    } cases[] = {
        {ui::kIdYes, "edited", "NOTE     TXT edited\r\nREPORT   DOC Title  Auth\r\n"},
        {ui::kIdNo, "", "REPORT   DOC Title  Auth\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == ui::kIdYes ? "saved" : "dropped");
        // Both passes start without a comment file, so the lines saved by the first one cannot
        // appear in the second.
        fs::remove(comment_file());
        start_main(work());
        grid().set_row(row_of("NOTE.TXT"));
        grid().set_col(2);
        listing().set_comment(grid().row(), "edited");
        make_current("REPORT.DOC");
        // Drops what starting the window logged, and the boxes of the pass before, so that the
        // count of two below covers this run alone.
        m_ui.clear_log();
        m_ui.answer_message(ui::kIdOk);
        // The second answer goes to the save question, which comes after the extraction has been
        // confirmed. With Yes, the edited line is in the file before the title line.
        m_ui.answer_message(c.answer);
        ExtractTitles();
        EXPECT_EQ(m_ui.boxes().size(), 2u) << "the save question is asked once";
        EXPECT_EQ(read_file(comment_file()), c.file);
        EXPECT_EQ(comment_of("NOTE.TXT"), c.note_comment);
        EXPECT_EQ(comment_of("REPORT.DOC"), "Title  Auth");
        EXPECT_EQ(comment_tables().CommentsChanged, 0);
        // The forms are destroyed so that the next pass loads them afresh, with none of this
        // pass's rows or edits.
        form1.destroy();
        form4.destroy();
    }
}

// zuvi.dat is a directory, so the edited comments cannot be saved.
TEST_F(ExtractTitlesTest, AFailedSaveStopsBeforeAnyTitleAndKeepsTheEdit)
{
    fs::create_directories(comment_file());
    start_main(work());
    grid().set_row(row_of("NOTE.TXT"));
    grid().set_col(2);
    listing().set_comment(grid().row(), "edited");
    make_current("REPORT.DOC");
    // Three answers for three boxes: the extraction question, the save question and then the
    // message that saving failed.
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdYes);
    m_ui.answer_message(ui::kIdOk);  // the failed save's message
    ExtractTitles();
    EXPECT_EQ(m_ui.boxes().size(), 3u);
    EXPECT_TRUE(fs::is_directory(comment_file()));
    EXPECT_EQ(comment_of("NOTE.TXT"), "edited");
    // The count of changes stays at 1, so the edit is still known to be unsaved and can be saved
    // later.
    EXPECT_EQ(comment_tables().CommentsChanged, 1);
    EXPECT_EQ(cell(row_of("REPORT.DOC"), 0), "") << "the mark of the run is taken back";
    EXPECT_EQ(listing().NumMarked(), 0);
}

TEST_F(ExtractTitlesTest, ADocumentThatCannotBeReadIsNamedAndTheOthersGoOn)
{
    start_main(work());
    mark("OTHER.DOC");
    mark("REPORT.DOC");
    // The file goes after the listing was made. Its row and mark remain, and the failure comes
    // only when the document is opened.
    fs::remove(work() / "OTHER.DOC");
    // Without this, a pointer line logged while the window started could be the one found below,
    // and the order check would prove nothing.
    m_ui.clear_log();
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdOk);
    ExtractTitles();
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_NE(m_ui.boxes()[1].prompt.find("OTHER.DOC"), std::string::npos);
    // If the pointer was not set back, the search returns end(), which is not before any message,
    // and the comparison fails.
    const auto pointer_back = std::find(m_ui.log().begin(), m_ui.log().end(), "pointer Form1 0");
    const auto message = std::find_if(m_ui.log().begin(), m_ui.log().end(), [](const std::string& l) {
        return l.find("OTHER.DOC") != std::string::npos;
    });
    EXPECT_LT(pointer_back, message) << "the message comes after the hourglass";
    EXPECT_EQ(read_file(comment_file()), "REPORT   DOC Title  Auth\r\n");
}

}  // namespace
}  // namespace zuv::testing
