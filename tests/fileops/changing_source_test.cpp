// A file that another program rewrites while ZUV copies it: the copy fails with the system's
// text for error 57 (the C key with its own message), no copy of it is left in the target,
// and the menu move deletes only the files whose copies were whole.
#include <algorithm>

#include "fileops/copy_files.h"
#include "fileops/move_files.h"
#include "fileops_fixture.h"
#include "platform/source_change.h"

namespace zuv::testing {
namespace {

// Which command a case runs. CopyOne, CopyTyped and MoveOne work on the current row, CopyMarked
// and MoveMarked on the marks, and the typed copy takes its target from an input box where the
// others take it from a dialog.
enum class Op { CopyOne, CopyMarked, CopyTyped, MoveOne, MoveMarked };

class ChangingSourceTest : public FileOpsTest {};

TEST_F(ChangingSourceTest, ACopyOfAChangedFileFailsAndTheMoveKeepsIt)
{
    const std::string io_error = "デバイス入出力エラーです";
    // The typed copy lists two boxes but one answer, because its first box is the input prompt,
    // answered through answer_input.
    struct Case {
        const char* what;
        Op op;
        std::vector<int> answers;               // to the message boxes, in order
        std::vector<std::string> boxes;         // every box shown
        std::vector<std::string> work_after;    // C:\W afterwards
        std::vector<std::string> target_after;  // D:\ afterwards
    } cases[] = {
        {"the menu copy of one file", Op::CopyOne, {ui::kIdOk}, {io_error}, {"A.TXT", "B.TXT"}, {}},
        {"the menu copy of marked files",
         Op::CopyMarked,
         {ui::kIdOk},
         {io_error},
         {"A.TXT", "B.TXT"},
         {"A.TXT"}},
        {"the C key",
         Op::CopyTyped,
         {ui::kIdOk},
         {"B.TXTをどのディレクトリにコピーしますか？", "有効なファイル名ではありません"},
         {"A.TXT", "B.TXT"},
         {}},
        {"the menu move of one file", Op::MoveOne, {ui::kIdOk}, {io_error}, {"A.TXT", "B.TXT"}, {}},
        {"the menu move of marked files",
         Op::MoveMarked,
         {ui::kIdOk, ui::kIdYes},
         {io_error, "A.TXTを削除します。　よろしいですか？"},
         {"B.TXT"},
         {"A.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may have deleted A.TXT or copied it to D:, so each one starts with a new main
        // form and freshly written directories.
        form1.destroy();
        fs::remove_all(work());
        fs::remove_all(drive_root('D'));
        fs::create_directories(drive_root('D'));
        start_in_work({{"A.TXT", "a"}, {"B.TXT", "the old bytes of b"}});
        if (c.op == Op::CopyMarked || c.op == Op::MoveMarked) {
            mark(0);
            mark(1);
        } else {
            // Row 1 is B.TXT, the file that gets rewritten. With marks, A.TXT in row 0 is copied
            // whole before B.TXT fails, so it stays in the target, and the marked move then asks
            // about A.TXT alone.
            current(1);
        }
        for (int a : c.answers)
            m_ui.answer_message(a);
        const std::string b = (work() / "B.TXT").string();
        {
            // The rewrite shortens B.TXT from 18 bytes to 6 while the command is running. The
            // object lives only in this block, so happened() has to be asked before the block
            // ends.
            platform::SourceChange during(
                b, [&] { platform::rewrite(b, platform::Rewrite::kOtherLength, "b, new"); });
            switch (c.op) {
            case Op::CopyOne:
            case Op::CopyMarked:
                pick_target("D:\\");
                CopyFiles("C:");
                break;
            case Op::CopyTyped:
                m_ui.answer_input("D:\\");
                CopyToTypedDir();
                break;
            case Op::MoveOne:
            case Op::MoveMarked:
                pick_target("D:\\");
                MoveByMenu();
                break;
            }
            // Without this, a failure with some other cause could pass for the one under test.
            EXPECT_TRUE(during.happened());
        }
        EXPECT_EQ(prompts(), c.boxes);
        EXPECT_TRUE(played("hendesu_f.wav"));
        std::vector<std::string> work_after, target_after;
        for (const auto& e : fs::directory_iterator(work()))
            work_after.push_back(e.path().filename().string());
        for (const auto& e : fs::directory_iterator(drive_root('D')))
            target_after.push_back(e.path().filename().string());
        // A directory iterator gives entries in no fixed order, so both lists are sorted before
        // they are compared.
        std::sort(work_after.begin(), work_after.end());
        std::sort(target_after.begin(), target_after.end());
        EXPECT_EQ(work_after, c.work_after);
        EXPECT_EQ(target_after, c.target_after);
        // The source keeps the other program's bytes: the failed copy neither restores the old
        // contents nor deletes the file.
        EXPECT_EQ(read_file(work() / "B.TXT"), "b, new");
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
    }
}

}  // namespace
}  // namespace zuv::testing
