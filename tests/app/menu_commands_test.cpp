// The menu table: what each entry does today. Entries whose operation another subsystem
// builds refuse until it is there; the file operations open their first dialog or box.
#include <algorithm>

#include "commands_fixture.h"
#include "launch/wildcard_dialog.h"
#include "search/search_window.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

using MenuCommandsTest = CommandsTest;

TEST_F(MenuCommandsTest, EveryEntry)
{
    const struct {
        const char* menu;
        const char* expect;  // "refusal", "exit", "help", "start", "msgbox", "inputbox",
                             // "question" (cancelled), a modal form
    } cases[] = {
        {"mnFCopy", "Form3"},  {"mnFMove", "Form3"},  {"mnFDelete", "msgbox"}, {"mnName", "Form6"},
        {"mnS", "Form7"},      {"mnLog", "Form4"},    {"mnFileM", "start"},    {"mnJust", "question"},
        {"mnEdit", "start"},   {"mnView", "start"},   {"mnHunt", "Form7"},     {"mnPack", "inputbox"},
        {"mnUnpack", "Form3"}, {"mnRun", "inputbox"}, {"mnOp", "Form5"},       {"menHelp", "help"},
        {"menAbout", "About"}, {"mnFExit", "exit"},
    };
    start_in_work();
    go(2, 1);  // a file's name: the delete menu refuses directories
    settings().EditorProg = "editor.exe";
    settings().ViewerProg = "viewer.exe";
    settings().FileManProg = "winfile.exe";
    for (const auto& c : cases) {
        m_services.log().clear();
        m_ui.clear_log();
        const std::string expect = c.expect;
        const bool modal_form = expect.starts_with("Form") || expect == "About";
        // The target-directory and file-name dialogs are closed through the frame (ｷｬﾝｾﾙ),
        // the search window with its 終了 button.
        if (expect == "Form3" || expect == "Form6")
            m_ui.on_modal(expect, [](ui::Form& f) { f.request_close(); });
        else if (expect == "Form7")
            m_ui.on_modal("Form7", [](ui::Form& f) { static_cast<Form7&>(f).Command1[1].user_click(); });
        else if (modal_form)
            m_ui.on_modal(expect, [](ui::Form& f) { f.unload(); });
        if (expect == "msgbox")
            m_ui.answer_message(ui::kIdNo);
        if (expect == "question")
            m_ui.answer_message(ui::kIdCancel);
        if (expect == "inputbox")
            m_ui.answer_input("");
        const int ends = m_program_ends;
        EXPECT_TRUE(main().control<ui::Menu>(c.menu).user_choose()) << c.menu;
        EXPECT_EQ(beeps(), expect == "refusal" ? 1 : 0) << c.menu;
        EXPECT_EQ(std::count(m_ui.log().begin(), m_ui.log().end(), "modal " + expect), modal_form) << c.menu;
        EXPECT_EQ(m_ui.boxes().size(),
                  expect == "question" || expect == "msgbox" || expect == "inputbox" ? 1u : 0u)
            << c.menu;
        EXPECT_EQ(std::count_if(events().begin(), events().end(),
                                [](const std::string& e) { return e.starts_with("help "); }),
                  expect == "help")
            << c.menu;
        EXPECT_EQ(m_program_ends, ends + (expect == "exit")) << c.menu;
        const auto starts = std::count_if(events().begin(), events().end(),
                                          [](const std::string& e) { return e.rfind("start ", 0) == 0; });
        EXPECT_EQ(starts, expect == "start" ? 1 : 0) << c.menu;
        if (expect == "msgbox" || expect == "inputbox") {
            ASSERT_FALSE(m_ui.log().empty()) << c.menu;
            EXPECT_EQ(m_ui.log().front().rfind(expect, 0), 0u) << c.menu << ": " << m_ui.log().front();
        }
    }
}

}  // namespace
}  // namespace zuv::testing
