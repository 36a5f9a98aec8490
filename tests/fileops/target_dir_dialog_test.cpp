// The target-directory dialog: it opens on the preset's drive showing that drive's current
// directory, a drive that cannot be read goes back silently, and its result in TargetDir
// is the text box's text for "OK" and "" for "ｷｬﾝｾﾙ" and for a close through the frame.
#include <algorithm>

#include "fileops/fileops_state.h"
#include "fileops/target_dir_dialog.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

class Form3Test : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        map_drives({{'C', platform::kDriveFixed, ""}, {'D', platform::kDriveRemovable, "CARD"}});
        fs::create_directories(drive_root('C') / "w");
        fs::create_directories(drive_root('D') / "sub");
        start_main(drive_root('C') / "w");
        ASSERT_TRUE(platform::dos().change_directory("D:\\sub"));
    }
    void TearDown() override
    {
        form3.destroy();
        AppTest::TearDown();
    }
    static Form3& as_form3(ui::Form& f) { return static_cast<Form3&>(f); }
};

TEST_F(Form3Test, OpensOnThePresetDriveAndOkReturnsTheTextBox)
{
    struct Case {
        const char* preset;
        const char* shown;  // the text box as the dialog opens
        const char* typed;  // nullptr: OK at once
        const char* expected;
    } cases[] = {
        {"D:", "D:\\sub", nullptr, "D:\\sub"},
        {"D:\\ELSEWHERE", "D:\\sub", nullptr, "D:\\sub"},  // only the drive letter counts
        {"C:\\w", "C:\\w", nullptr, "C:\\w"},
        {"C:\\w", "C:\\w", "E:\\NOT\\THERE", "E:\\NOT\\THERE"},  // a typed text is taken unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        std::string shown_text, shown_prompt;
        m_ui.on_modal("Form3", [&](ui::Form& f) {
            Form3& d = as_form3(f);
            shown_text = d.Text1.text();
            shown_prompt = d.Label1.caption();
            if (c.typed)
                d.Text1.user_set_text(c.typed);
            EXPECT_TRUE(m_ui.press_enter(d));
        });
        EXPECT_EQ(AskTargetDir(c.preset, "マークの付いたファイルを\r\nコピーします"), c.expected);
        EXPECT_EQ(fileops_state().TargetDir, c.expected);
        EXPECT_EQ(shown_text, c.shown);
        EXPECT_EQ(shown_prompt, "マークの付いたファイルを\r\nコピーします");
        EXPECT_FALSE(form3.loaded());
    }
}

TEST_F(Form3Test, OpeningADirectoryFillsTheTextBox)
{
    fs::create_directories(drive_root('D') / "sub" / "deeper");
    m_ui.on_modal("Form3", [&](ui::Form& f) {
        Form3& d = as_form3(f);
        ASSERT_EQ(d.Dir1.list_count(), 1);
        d.Dir1.user_dbl_click(0);
        EXPECT_EQ(d.Text1.text(), "D:\\sub\\deeper");
        d.Dir1.set_list_index(-2);  // highlighted, not opened: does not count
        d.Command1.user_click();
    });
    EXPECT_EQ(AskTargetDir("D", "x"), "D:\\sub\\deeper");
}

TEST_F(Form3Test, CancelAndTheFrameCloseGiveAnEmptyResult)
{
    const std::function<void(ui::Form&)> closes[] = {
        [&](ui::Form& f) { EXPECT_TRUE(m_ui.press_escape(f)); },
        [](ui::Form& f) { static_cast<Form3&>(f).Command2.user_click(); },
        [](ui::Form& f) { f.request_close(); },
    };
    for (const auto& close : closes) {
        fileops_state().TargetDir = "C:\\EARLIER";  // the result of an earlier opening
        main().set_mouse_pointer(ui::kPointerHourglass);
        m_ui.on_modal("Form3", close);
        EXPECT_EQ(AskTargetDir("C:", "x"), "");
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
        EXPECT_FALSE(form3.loaded());
    }
}

TEST_F(Form3Test, ADriveThatCannotBeReadGoesBackSilently)
{
    fs::remove_all(drive_root('D'));  // the medium is gone
    m_services.log().clear();
    m_ui.on_modal("Form3", [&](ui::Form& f) {
        Form3& d = as_form3(f);
        EXPECT_EQ(d.Drive1.drive_letter(), 'C');
        EXPECT_EQ(d.Text1.text(), "C:\\w");
        d.Command1.user_click();
    });
    EXPECT_EQ(AskTargetDir("D:", "x"), "C:\\w");
    EXPECT_EQ(std::count(events().begin(), events().end(), "beep"), 0);
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(Form3Test, TheTargetLabelLastsForOneOpening)
{
    std::vector<std::string> labels;
    auto record = [&](ui::Form& f) {
        labels.push_back(as_form3(f).Label2.caption());
        f.request_close();
    };
    m_ui.on_modal("Form3", record);
    m_ui.on_modal("Form3", record);
    (void)AskTargetDir("C:", "x", kTargetLabelUnpack);
    (void)AskTargetDir("C:", "x");
    EXPECT_EQ(labels, (std::vector<std::string>{"解凍先", "コピー先"}));
}

}  // namespace
}  // namespace zuv::testing
