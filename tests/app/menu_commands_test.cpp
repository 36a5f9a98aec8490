// The menu table: what each entry does today. Entries whose operation another subsystem
// builds refuse until it is there; the file operations open their first dialog or box.
#include <algorithm>

#include "commands_fixture.h"
#include "ui/dialogs.h"
#include "forms/form4.h"

namespace zuv::testing {
namespace {

using MenuCommandsTest = CommandsTest;

TEST_F(MenuCommandsTest, EveryEntry)
{
    const struct {
        const char* menu;
        // "refusal", "form4", "exit", "start", "modal Form3", "modal Form6", "msgbox", "inputbox"
        const char* expect;
    } cases[] = {
        {"mnFCopy", "modal Form3"}, {"mnFMove", "modal Form3"}, {"mnFDelete", "msgbox"},
        {"mnName", "modal Form6"}, {"mnS", "refusal"}, {"mnLog", "form4"},
        {"mnFileM", "start"}, {"mnJust", "refusal"}, {"mnEdit", "start"},
        {"mnView", "start"}, {"mnHunt", "refusal"}, {"mnPack", "inputbox"},
        {"mnUnpack", "modal Form3"}, {"mnRun", "inputbox"}, {"mnOp", "refusal"},
        {"menHelp", "refusal"}, {"menAbout", "refusal"}, {"mnFExit", "exit"},
    };
    start_in_work();
    go(2, 1);   // a file's name: the delete menu refuses directories
    settings().EditorProg = "editor.exe";
    settings().ViewerProg = "viewer.exe";
    settings().FileManProg = "winfile.exe";
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        const std::string expect = c.expect;
        if (expect == "form4")
            m_ui.on_modal("Form4", [](ui::Form& f) { static_cast<Form4&>(f).Command2.user_click(); });
        if (expect == "modal Form3" || expect == "modal Form6")
            m_ui.on_modal(expect.substr(6), [](ui::Form& f) { f.request_close(); });
        if (expect == "msgbox")
            m_ui.answer_message(ui::kIdNo);
        if (expect == "inputbox")
            m_ui.answer_input("");
        const int ends = m_program_ends;
        EXPECT_TRUE(main().control<ui::Menu>(c.menu).user_choose()) << c.menu;
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal Form4"), expect == "form4")
            << c.menu;
        EXPECT_EQ(m_program_ends, ends + (expect == "exit")) << c.menu;
        const auto starts = std::count_if(events().begin(), events().end(),
                                          [](const std::string& e) { return e.rfind("start ", 0) == 0; });
        EXPECT_EQ(starts, expect == "start" ? 1 : 0) << c.menu;
        if (expect.rfind("modal Form", 0) == 0 || expect == "msgbox" || expect == "inputbox") {
            ASSERT_FALSE(m_ui.log().empty()) << c.menu;
            EXPECT_EQ(m_ui.log().front().rfind(expect, 0), 0u) << c.menu << ": " << m_ui.log().front();
        }
    }
}

}  // namespace
}  // namespace zuv::testing
