// Names and comments outside CP932 in the comment file: numeric references keep every
// name's key its own and every comment's text as typed, while everything CP932 can hold
// is written and read exactly as before.
#include "comments/comment_key.h"
#include "comments/comment_references.h"
#include "comments/comment_tables.h"
#include "listing/list_directory.h"
#include "listing/save_comments.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

TEST(CommentReferences, WrittenAndReadBack)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"plain text", "plain text"},
        {"日本語 ｶﾀｶﾅ", "日本語 ｶﾀｶﾅ"},
        {"AB한C😀", "AB&#xD55C;C&#x1F600;"},
        {"café", "caf&#x00E9;"},
        {"line\r\nbreak", "line&#x000D;&#x000A;break"},
        // Text that would read as a reference has its "&" written as one.
        {"&#xD55C;", "&#x0026;#xD55C;"},
        {"&#x0026;", "&#x0026;#x0026;"},
        // Any other "&" text stays as it is: it never reads as a reference.
        {"Tom &amp; Jerry", "Tom &amp; Jerry"},
        {"&#x41; &#xd55c; &#xD55C &#x00D55C;", "&#x41; &#xd55c; &#xD55C &#x00D55C;"},
        {"&", "&"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(with_references(c.text), c.written) << c.text;
        EXPECT_EQ(without_references(c.written), c.text) << c.written;
        EXPECT_TRUE(platform::utf8_to_cp932(with_references(c.text))) << c.text;
    }
}

TEST(CommentReferences, KeysOfNamesOutsideCp932AreTheirOwn)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"한국어.txt", "\"&#xD55C;&#xAD6D;&#xC5B4;.txt\""},
        {"일본어.txt", "\"&#xC77C;&#xBCF8;&#xC5B4;.txt\""},
        {"&#xD55C;.txt", "\"&#x0026;#xD55C;.txt\""},
        {"AT&#x41;.txt", "\"AT&#x41;.txt\""},
        {"日本語のながい名前.TXT", "\"日本語のながい名前.TXT\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row_key_for(c.name), c.key) << c.name;
        EXPECT_EQ(name_of_quoted_key(c.key), c.name) << c.name;
    }
}

class CommentReferencesTest : public AppTest {
protected:
    int row_of(const std::string& name) const
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        ADD_FAILURE() << name;
        return 0;
    }
};

TEST_F(CommentReferencesTest, EveryNameKeepsItsOwnCommentAsTyped)
{
    const struct {
        const char* name;
        const char* comment;
        std::string line;  // as the file holds it
    } cases[] = {
        {"한국어.txt", "AB한C😀", "\"&#xD55C;&#xAD6D;&#xC5B4;.txt\" AB&#xD55C;C&#x1F600;"},
        {"일본어.txt", "second", "\"&#xC77C;&#xBCF8;&#xC5B4;.txt\" second"},
        {"&#xD55C;.txt", "a name that looks like a reference",
         "\"&#x0026;#xD55C;.txt\" a name that looks like a reference"},
        {"한.txt", "&#xD55C; typed", "\"&#xD55C;.txt\" &#x0026;#xD55C; typed"},
        {"日本語のながい名前.TXT", "日本語のコメント",
         *platform::utf8_to_cp932("\"日本語のながい名前.TXT\" 日本語のコメント")},
    };
    const fs::path work = drive_root('C') / "W";
    for (const auto& c : cases)
        write_file(work / c.name, "");
    start_main(work);
    for (const auto& c : cases) {
        grid().set_row(row_of(c.name));
        grid().set_col(2);
        listing().set_comment(grid().row(), c.comment);
    }
    m_ui.answer_message(ui::kIdYes);
    ASSERT_TRUE(AskSaveComments());
    const std::string bytes = read_file(work / "zuvi.dat");
    for (const auto& c : cases)
        EXPECT_NE(bytes.find(c.line + "\r\n"), std::string::npos) << c.name << "\n" << bytes;
    ListDirectory("*.*");
    for (const auto& c : cases)
        EXPECT_EQ(cell(row_of(c.name), 2), c.comment) << c.name;
}

// Lines an older program wrote, "&" texts and all, read as they always did.
TEST_F(CommentReferencesTest, OlderFilesReadAsBefore)
{
    const fs::path work = drive_root('C') / "W";
    write_file(work / "AT&#x41;.txt", "");
    write_file(work / "A&B.TXT", "");
    write_file(work / "zuvi.dat", "\"AT&#x41;.txt\" Tom &amp; Jerry &#x41;\r\nA&B      TXT &#xd55c;\r\n");
    start_main(work);
    EXPECT_EQ(cell(row_of("AT&#x41;.txt"), 2), "Tom &amp; Jerry &#x41;");
    EXPECT_EQ(cell(row_of("A&B.TXT"), 2), "&#xd55c;");
}

}  // namespace
}  // namespace zuv::testing
