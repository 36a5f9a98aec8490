// The scripted UI's standard boxes: queued answers, the record of what was shown, and the
// loud failures for boxes nobody expected or answers the box cannot give; DoEvents and the
// beep through the platform's sound device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/recording_services.h"
#include "ui/dialogs.h"
#include "ui/testing/scripted_ui.h"

namespace zuv::ui::test {
namespace {

using testing::Box;
using testing::ScriptedUi;

// The answers are queued message, message, input, input but asked for message, input, message,
// input. Order therefore has to hold within one kind of box, not across both kinds.
TEST(ScriptedBoxes, AnswersComeInOrderAndEveryBoxIsRecorded)
{
    ScriptedUi ui;
    ui.answer_message(kIdOk);
    ui.answer_message(kIdNo);
    ui.answer_input("notepad.exe NOTE.TXT");
    ui.answer_input("");
    EXPECT_EQ(msg_box("選択したファイルを削除します", 49, "ZUV"), kIdOk);
    EXPECT_EQ(input_box("必要ならパラメータを追加してください。", "実行", "NOTE.TXT"),
              "notepad.exe NOTE.TXT");
    EXPECT_EQ(msg_box("コメントを保存しますか", kMbYesNo + kMbQuestion), kIdNo);
    // An empty string is a valid queued answer, taken like the one before it.
    EXPECT_EQ(input_box("新しい名前"), "");
    // Boxes called without a title are recorded with ZUV. The message style is kept as the sum
    // passed in, here 4 + 32 = 36, and input boxes record style 0.
    EXPECT_EQ(ui.boxes(),
              (std::vector<Box>{
                  {Box::Kind::Message, "選択したファイルを削除します", 49, "ZUV", ""},
                  {Box::Kind::Input, "必要ならパラメータを追加してください。", 0, "実行", "NOTE.TXT"},
                  {Box::Kind::Message, "コメントを保存しますか", 36, "ZUV", ""},
                  {Box::Kind::Input, "新しい名前", 0, "ZUV", ""},
              }));
    EXPECT_EQ(ui.log()[0], "msgbox 49 ZUV 選択したファイルを削除します");
    EXPECT_EQ(ui.log()[1], "inputbox 実行 必要ならパラメータを追加してください。 [NOTE.TXT]");
}

struct UnexpectedCase {
    const char* name;
    int style;
    int queued;  // 0: nothing queued
    int expected_answer;
    const char* failure;
};

class UnexpectedBoxes : public ::testing::TestWithParam<UnexpectedCase> {};

TEST_P(UnexpectedBoxes, FailLoudlyAndCloseTheBoxAsEscWould)
{
    const UnexpectedCase& c = GetParam();
    // Declared before the UI so that it outlives it: the UI may still report through the callback
    // while it is being destroyed.
    std::vector<std::string> failures;
    ScriptedUi ui([&](const std::string& m) { failures.push_back(m); });
    if (c.queued)
        ui.answer_message(c.queued);
    // A queued answer that the box has no button for is reported and replaced by the answer an
    // unanswered box would give.
    EXPECT_EQ(msg_box("本文", c.style, "題"), c.expected_answer);
    EXPECT_EQ(failures, (std::vector<std::string>{c.failure}));
}

// Yes/No has no Cancel, so style 36 closes with No, while 35 does have one and closes with Cancel.
// In the last two rows the refused answers 6 and 2 are kIdYes and kIdCancel as the message prints
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnexpectedBoxes,
    ::testing::Values(
        UnexpectedCase{"ok_only", 0, 0, kIdOk, "unexpected message box (style 0, title 題): 本文"},
        UnexpectedCase{"ok_cancel", 49, 0, kIdCancel, "unexpected message box (style 49, title 題): 本文"},
        UnexpectedCase{"yes_no", 36, 0, kIdNo, "unexpected message box (style 36, title 題): 本文"},
        UnexpectedCase{"yes_no_cancel", 35, 0, kIdCancel,
                       "unexpected message box (style 35, title 題): 本文"},
        UnexpectedCase{"yes_for_ok_cancel", 1, kIdYes, kIdCancel,
                       "answer 6 is not a button of the message box (style 1): 本文"},
        UnexpectedCase{"cancel_for_yes_no", 4, kIdCancel, kIdNo,
                       "answer 2 is not a button of the message box (style 4): 本文"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedBoxes, AnUnexpectedInputBoxIsCancelled)
{
    std::vector<std::string> failures;
    ScriptedUi ui([&](const std::string& m) { failures.push_back(m); });
    // The proposed text A.TXT must not come back: a cancelled box returns an empty string,
    // whatever default it offered.
    EXPECT_EQ(input_box("名前", "", "A.TXT"), "");
    EXPECT_EQ(failures, (std::vector<std::string>{"unexpected input box (title ZUV): 名前"}));
}

// The check for unused answers runs when the UI is destroyed, hence the inner scopes. It reports
// once per kind with a count, so three leftovers give two failures.
TEST(ScriptedBoxes, AnswersLeftUnusedFailTheTest)
{
    std::vector<std::string> failures;
    {
        ScriptedUi ui([&](const std::string& m) { failures.push_back(m); });
        ui.answer_message(kIdYes);
        ui.answer_input("x");
        ui.answer_input("y");
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"1 queued message-box answer(s) never used",
                                                  "2 queued input-box answer(s) never used"}));
    failures.clear();
    {
        ScriptedUi ui([&](const std::string& m) { failures.push_back(m); });
        ui.answer_message(kIdYes);
        // Drops the queued answer before the scope ends, so the destructor finds nothing to
        // report.
        ui.discard_pending();
    }
    EXPECT_TRUE(failures.empty());
}

// The box's line has to land between the beep and the sound in the services' own event list, which
// lets a test check order across UI and platform.
TEST(ScriptedBoxes, BoxesJoinTheSharedEventLogInOrder)
{
    platform::fakes::RecordingServices services;
    ScriptedUi ui;
    ui.answer_message(kIdOk);
    beep();
    msg_box("2 個のファイルをコピーしました");
    platform::services().sound->play_async("C:\\ZUV\\owari_f.wav");
    EXPECT_EQ(services.events(),
              (std::vector<std::string>{"beep", "msgbox 0 ZUV 2 個のファイルをコピーしました",
                                        "play C:\\ZUV\\owari_f.wav"}));
}

// The count goes up before the posted work runs, so the first task sees 1. The task it posts from
// inside waits for the second call and sees 2, and the third call finds nothing to run.
TEST(ScriptedDoEvents, CountsCallsAndRunsWorkPostedBeforeEach)
{
    ScriptedUi ui;
    std::vector<int> ran;
    ui.post([&] {
        ran.push_back(ui.do_events_calls());
        ui.post([&] { ran.push_back(ui.do_events_calls()); });  // runs at the next call
    });
    do_events();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    do_events();
    do_events();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(ui.do_events_calls(), 3);
}

}  // namespace
}  // namespace zuv::ui::test
