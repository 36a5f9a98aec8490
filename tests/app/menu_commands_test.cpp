// The menu table: what each entry does today. Entries whose operation another subsystem
// builds refuse until it is there.
#include <algorithm>

#include "commands_fixture.h"
#include "forms/form3.h"
#include "forms/form4.h"

namespace zuv::testing {
namespace {

using MenuCommandsTest = CommandsTest;

TEST_F(MenuCommandsTest, EveryEntry)
{
    const struct {
        const char* menu;
        const char* expect;   // "refusal", "form4", "form3", "start", "inputbox", "exit"
    } cases[] = {
        {"mnFCopy", "refusal"}, {"mnFMove", "refusal"}, {"mnFDelete", "refusal"},
        {"mnName", "refusal"}, {"mnS", "refusal"}, {"mnLog", "form4"},
        {"mnFileM", "start"}, {"mnJust", "refusal"}, {"mnEdit", "refusal"},
        {"mnView", "refusal"}, {"mnHunt", "refusal"}, {"mnPack", "inputbox"},
        {"mnUnpack", "form3"}, {"mnRun", "inputbox"}, {"mnOp", "refusal"},
        {"menHelp", "refusal"}, {"menAbout", "refusal"}, {"mnFExit", "exit"},
    };
    start_in_work();
    settings().FileManProg = "winfile.exe";
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        const std::string expect = c.expect;
        if (expect == "form4")
            m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
        if (expect == "form3")
            m_ui.on_modal("Form3", [](ui::Form& f) { static_cast<Form3&>(f).Command2.user_click(); });
        if (expect == "inputbox")
            m_ui.answer_input("");
        const int ends = m_program_ends;
        EXPECT_TRUE(main().control<ui::Menu>(c.menu).user_choose()) << c.menu;
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal Form4"), expect == "form4")
            << c.menu;
        EXPECT_EQ(m_program_ends, ends + (expect == "exit")) << c.menu;
        EXPECT_EQ(std::count(events().begin(), events().end(), "start winfile.exe"), expect == "start") << c.menu;
    }
}

}  // namespace
}  // namespace zuv::testing
