// The comment dialog: its place (centred, then where it was closed), the whole text
// selected when the box gets the focus, OK counting a change even without one, a text the
// CP932 comment file cannot hold kept as typed, Cancel.
#include "comments/comment_dialog.h"
#include "comments/comment_dialog_state.h"
#include "listing/listing_rows.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

class Form2Test : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        write_file(drive_root('C') / "NOTE.TXT", "n");
        write_file(drive_root('C') / "zuvi.dat", "NOTE     TXT old\r\n");
        start_main(drive_root('C'));
        grid().set_row(0);
        grid().set_col(2);
    }
    void TearDown() override
    {
        form2.destroy();
        AppTest::TearDown();
    }
    // Opens the dialog on row 0; `script` runs while it is shown.
    void open(std::function<void(Form2&)> script)
    {
        m_ui.on_modal("Form2", [script](ui::Form& f) { script(static_cast<Form2&>(f)); });
        edit_row_comment(0);
    }
};

TEST_F(Form2Test, LayoutAndWhatTheCallerPutsIn)
{
    open([](Form2& d) {
        EXPECT_EQ(d.caption(), "ファイルのコメント入力");
        EXPECT_EQ(d.border_style(), ui::BorderStyle::FixedSingle);
        EXPECT_FALSE(d.control_box());
        EXPECT_EQ(d.Label1.caption(), "NOTE.TXT");
        EXPECT_EQ(d.Text1.text(), "old");
        EXPECT_EQ(d.default_button(), &d.Command1);
        EXPECT_EQ(d.cancel_button(), &d.Command2);
        // The box has the focus with its whole text selected.
        EXPECT_EQ(d.focused(), &d.Text1);
        EXPECT_EQ(d.Text1.sel_start(), 0);
        EXPECT_EQ(d.Text1.sel_length(), 3);
        d.Command2.user_click();
    });
}

TEST_F(Form2Test, OkAndCancel)
{
    struct Case {
        const char* name;
        const char* typed;  // nullptr: the text stays
        bool ok;
        const char* cell;
        int changes;
    };
    const Case cases[] = {
        {"OK with a new text", "新しいコメント", true, "新しいコメント", 1},
        {"OK without a change still counts", nullptr, true, "新しいコメント", 2},
        {"Cancel", "discarded", false, "新しいコメント", 2},
        {"OK with an empty text", "", true, "", 3},
        {"a character CP932 cannot hold is kept", "絵文字\xF0\x9F\x98\x80と\xE2\x82\xAC", true,
         "絵文字\xF0\x9F\x98\x80と\xE2\x82\xAC", 4},
    };
    for (const Case& c : cases) {
        open([&c](Form2& d) {
            if (c.typed)
                d.Text1.set_text(c.typed);
            (c.ok ? d.Command1 : d.Command2).user_click();
        });
        EXPECT_EQ(cell(0, 2), c.cell) << c.name;
        EXPECT_EQ(comment_tables().CommentsChanged, c.changes) << c.name;
        EXPECT_EQ(grid().col(), 2) << c.name;
        EXPECT_FALSE(form2.loaded()) << c.name;
    }
}

TEST_F(Form2Test, CentredFirstThenWhereItWasClosed)
{
    int first_left = 0;
    open([&](Form2& d) {
        first_left = d.left();
        EXPECT_EQ(d.left(), (m_services.screen().width_twips() - d.width()) / 2);
        EXPECT_EQ(d.top(), (m_services.screen().height_twips() - d.height()) / 2);
        d.move(300, 450);  // the user drags it
        d.Command2.user_click();
    });
    EXPECT_EQ(comment_dialog_state().Form2Left, 300);
    EXPECT_EQ(comment_dialog_state().Form2Top, 450);
    open([](Form2& d) {
        EXPECT_EQ(d.left(), 300);
        EXPECT_EQ(d.top(), 450);
        d.move(0, 0);
        d.Command1.user_click();
    });
    // Closed at the top left corner: centred again.
    open([&](Form2& d) {
        EXPECT_EQ(d.left(), first_left);
        d.Command2.user_click();
    });
}

}  // namespace
}  // namespace zuv::testing
