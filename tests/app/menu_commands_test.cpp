// The menu table: what each entry does today. Entries whose operation another subsystem
// builds refuse until it is there.
#include <algorithm>

#include "commands_fixture.h"
#include "forms/form4.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

using MenuCommandsTest = CommandsTest;

TEST_F(MenuCommandsTest, EveryEntry)
{
    const struct {
        const char* menu;
        const char* expect;   // "refusal", "exit", "help", "question" (cancelled), a modal form
    } cases[] = {
        {"mnFCopy", "refusal"}, {"mnFMove", "refusal"}, {"mnFDelete", "refusal"},
        {"mnName", "refusal"}, {"mnS", "refusal"}, {"mnLog", "Form4"},
        {"mnFileM", "refusal"}, {"mnJust", "question"}, {"mnEdit", "refusal"},
        {"mnView", "refusal"}, {"mnHunt", "refusal"}, {"mnPack", "refusal"},
        {"mnUnpack", "refusal"}, {"mnRun", "refusal"}, {"mnOp", "Form5"},
        {"menHelp", "help"}, {"menAbout", "About"}, {"mnFExit", "exit"},
    };
    start_in_work();
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        const std::string expect = c.expect;
        const bool modal_form = expect.starts_with("Form") || expect == "About";
        if (modal_form)
            m_ui.on_modal(expect, [](ui::Form& f) { f.unload(); });
        if (expect == "question")
            m_ui.answer_message(ui::kIdCancel);
        const int ends = m_program_ends;
        EXPECT_TRUE(main().control<ui::Menu>(c.menu).user_choose()) << c.menu;
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal " + expect), modal_form)
            << c.menu;
        EXPECT_EQ(m_ui.boxes().size(), expect == "question" ? 1u : 0u) << c.menu;
        EXPECT_EQ(std::count_if(events().begin(), events().end(),
                                [](const std::string& e) { return e.starts_with("help "); }),
                  expect == "help")
            << c.menu;
        EXPECT_EQ(m_program_ends, ends + (expect == "exit")) << c.menu;
    }
}

}  // namespace
}  // namespace zuv::testing
