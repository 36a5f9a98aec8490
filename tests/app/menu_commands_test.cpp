// The menu table: what each entry does today. Entries whose operation another subsystem
// builds refuse until it is there.
#include <algorithm>

#include "commands_fixture.h"
#include "forms/form4.h"
#include "forms/form7.h"

namespace zuv::testing {
namespace {

using MenuCommandsTest = CommandsTest;

TEST_F(MenuCommandsTest, EveryEntry)
{
    const struct {
        const char* menu;
        const char* expect;   // "refusal", "form4", "form7", "exit"
    } cases[] = {
        {"mnFCopy", "refusal"}, {"mnFMove", "refusal"}, {"mnFDelete", "refusal"},
        {"mnName", "refusal"}, {"mnS", "form7"}, {"mnLog", "form4"},
        {"mnFileM", "refusal"}, {"mnJust", "refusal"}, {"mnEdit", "refusal"},
        {"mnView", "refusal"}, {"mnHunt", "form7"}, {"mnPack", "refusal"},
        {"mnUnpack", "refusal"}, {"mnRun", "refusal"}, {"mnOp", "refusal"},
        {"menHelp", "refusal"}, {"menAbout", "refusal"}, {"mnFExit", "exit"},
    };
    start_in_work();
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        const std::string expect = c.expect;
        if (expect == "form4")
            m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
        if (expect == "form7")
            m_ui.on_modal("Form7", [](ui::Form& f) { static_cast<Form7&>(f).Command1[1].user_click(); });
        const int ends = m_program_ends;
        EXPECT_TRUE(main().control<ui::Menu>(c.menu).user_choose()) << c.menu;
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal Form4"), expect == "form4")
            << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal Form7"), expect == "form7")
            << c.menu;
        EXPECT_EQ(m_program_ends, ends + (expect == "exit")) << c.menu;
    }
}

}  // namespace
}  // namespace zuv::testing
