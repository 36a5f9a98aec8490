// The About box: its version line, the two pictures taking turns by the timer (2000 ms,
// then 300 ms and 1500 ms in turn), afresh at every opening; and the help command.
#include "core/program_identity.h"
#include "support/app_fixture.h"
#include "voice/about_box.h"

namespace zuv::testing {
namespace {

class AboutBoxTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start_main(drive_root('C'));
    }
    void TearDown() override
    {
        about.destroy();
        AppTest::TearDown();
    }
    // Which picture is in front.
    static const char* front(About& box)
    {
        return box.Image1.z_order() > box.Image2.z_order() ? "Image1" : "Image2";
    }
};

TEST_F(AboutBoxTest, VersionLineAndCentredBox)
{
    m_ui.on_modal("About", [](ui::Form& f) {
        auto& box = static_cast<About&>(f);
        EXPECT_EQ(box.caption(), "このプログラムについて");
        EXPECT_EQ(box.Label1.caption(), "ZUV Ver0.60");
        EXPECT_EQ(box.left(), (1280 * 15 - box.width()) / 2);
        EXPECT_EQ(box.top(), (1024 * 15 - box.height()) / 2);
        EXPECT_EQ(box.Image1.left(), box.Image2.left());
        EXPECT_EQ(box.Image1.top(), box.Image2.top());
        box.Command1.user_click();
    });
    OpenAboutBox();
    EXPECT_FALSE(about.loaded());
}

TEST_F(AboutBoxTest, PicturesTakeTurnsAfreshAtEveryOpening)
{
    // Time let pass, and the picture in front afterwards.
    const std::pair<int, const char*> steps[] = {
        {1999, "Image1"}, {1, "Image2"}, {299, "Image2"}, {1, "Image1"},
        {1499, "Image1"}, {1, "Image2"}, {300, "Image1"}, {1500, "Image2"},
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
        m_ui.on_modal("About", [&](ui::Form& f) {
            auto& box = static_cast<About&>(f);
            EXPECT_EQ(box.Timer1.interval(), 2000);
            EXPECT_STREQ(front(box), "Image1");
            int elapsed = 0;
            for (const auto& [ms, expected] : steps) {
                m_ui.advance_time(ms);
                elapsed += ms;
                EXPECT_STREQ(front(box), expected) << "after " << elapsed << " ms";
            }
            // Esc closes the box, as OK does.
            EXPECT_TRUE(m_ui.press_escape(box));
        });
        OpenAboutBox();
        EXPECT_FALSE(about.loaded());
    }
}

TEST_F(AboutBoxTest, HelpOpensTheHelpFileAtItsContents)
{
    write_file(app_dir() / "zuv.hlp", "<html></html>");
    m_services.log().clear();
    OpenHelp();
    EXPECT_EQ(events(), (std::vector<std::string>{"help " + program().AppDir + "zuv.hlp"}));
}

}  // namespace
}  // namespace zuv::testing
