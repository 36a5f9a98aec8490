// The save question and its ways of writing the CP932 comment file: a complete listing, a
// partial one (written, listed completely, written again), the shared file of a network
// drive, No, and a write that fails and keeps the edits.
#include "comment_edit_fixture.h"
#include "launch/wildcard_dialog.h"
#include "listing/change_drive.h"
#include "listing/list_directory.h"
#include "listing/save_comments.h"

namespace zuv::testing {
namespace {

using SaveCommentsTest = CommentEditTest;

// Drives the save question through its outcomes and compares the comment file byte for byte. A
// test puts the files in place, starts the window, edits rows, queues the answers and only then
// runs the command that asks, since the message box takes its answer from that queue. Afterwards
// the cells and CommentsChanged tell whether the edits were saved or are still pending.
const char kMemo[] = "\x83\x81\x83\x82";  // "メモ" in CP932

TEST_F(SaveCommentsTest, CompleteListingDropsGoneFilesAndKeepsHiddenOnes)
{
    subdirectories(true);
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "A.TXT", "a");
    write_file(docs / "B.TXT", "b");
    write_file(docs / ".profile", "p");
    // GONE has no file, .profile is hidden and so has no row, and B appears twice, where the first
    // entry wins.
    write_file(docs / "zuvi.dat", "A        TXT old a\r\nGONE     TXT gone\r\n\".profile\" secret\r\n"
                                  "B        TXT bee\r\nB        TXT shadowed\r\n");
    start_main(docs);
    edit(row_of("A.TXT"), "メモ");
    EXPECT_EQ(comment_tables().CommentsChanged, 1);
    m_ui.answer_message(ui::kIdYes);
    // Asks about saving and then lists the same directory again, so the cell checked below comes
    // from the new file.
    ChangeDrive("!");
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].prompt,
              "コメント内容が変更されました。\r\nコメントファイル（ZUVI.DAT）を保存しますか？");
    EXPECT_EQ(m_ui.boxes()[0].style, 36);
    EXPECT_EQ(m_ui.boxes()[0].title, "ZUV Ver0.60");
    // Listed rows come first, in listing order, then the hidden file's entry. GONE and the second
    // B are dropped.
    EXPECT_EQ(read_file(docs / "zuvi.dat"),
              std::string("A        TXT ") + kMemo + "\r\nB        TXT bee\r\n\".profile\" secret\r\n");
    EXPECT_EQ(cell(row_of("A.TXT"), 2), "メモ");
    EXPECT_EQ(comment_tables().CommentsChanged, 0);
}

TEST_F(SaveCommentsTest, PartialListingKeepsTheOtherEntriesThenWritesFromTheWholeDirectory)
{
    // With directories off there is no parent row, so the comment of ".." has no row in the
    // caller's listing and must still survive the save.
    subdirectories(false);
    const fs::path docs = drive_root('C') / "DOCS";
    fs::create_directories(docs / "SUB");
    write_file(docs / "A.TXT", "a");
    write_file(docs / "README", "r");
    write_file(docs / "zuvi.dat", "README       read me\r\nGONE     TXT gone\r\nA        TXT a\r\n"
                                  "         .   up\r\n");
    start_main(docs);
    form4->Text1.set_text("*.TXT");
    // README is now out of the listing but still on disk, so its comment must not be lost when
    // A.TXT is saved.
    ListDirectory("*.TXT");
    ASSERT_EQ(listing().NumRows(), 1);
    edit(0, "new");
    m_ui.answer_message(ui::kIdYes);
    ChangeDrive("!");
    // The second write comes from the complete listing: ".." and README are listed there,
    // GONE.TXT is not.
    EXPECT_EQ(read_file(docs / "zuvi.dat"),
              "         .   up\r\nA        TXT new\r\nREADME       read me\r\n");
    // The caller's listing is partial again, with the settings put back.
    EXPECT_EQ(settings().ListAttr, 0);
    // The complete listing made while saving must leave no trace in the pattern, the dialog or the
    // rows.
    EXPECT_EQ(listing().FilePattern(), "*.TXT");
    EXPECT_EQ(form4->Text1.text(), "*.TXT");
    EXPECT_EQ(listing().NumRows(), 1);
    EXPECT_EQ(cell(0, 2), "new");
}

TEST_F(SaveCommentsTest, SharedFileOfANetworkDriveKeepsOtherDirectories)
{
    map_drives({{'N', platform::kDriveRemote, "nas"}});
    write_file(drive_root('N') / "P" / "X.TXT", "x");
    // OTHER.TXT is not in P, just like a gone file, but this file serves other directories too, so
    // its entry must stay.
    write_file(app_dir() / "zuviX.dat", "OTHER    TXT elsewhere\r\nX        TXT before\r\n");
    start_main(drive_root('N') / "P");
    ASSERT_EQ(cell(0, 2), "before");
    edit(0, "after");
    m_ui.answer_message(ui::kIdYes);
    EXPECT_TRUE(AskSaveComments());
    EXPECT_EQ(m_ui.boxes()[0].prompt,
              "コメント内容が変更されました。\r\nコメントファイル（ZUVIx.DAT）を保存しますか？");
    // The listed row is written first, so OTHER moves behind X.
    EXPECT_EQ(read_file(app_dir() / "zuviX.dat"), "X        TXT after\r\nOTHER    TXT elsewhere\r\n");
    EXPECT_FALSE(fs::exists(drive_root('N') / "P" / "zuvi.dat"));
}

TEST_F(SaveCommentsTest, NoWritesNothingAndTheCommandGoesOn)
{
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "A.TXT", "a");
    start_main(docs);
    edit(0, "lost");
    m_ui.answer_message(ui::kIdNo);
    ChangeDrive("C:\\");
    EXPECT_FALSE(fs::exists(docs / "zuvi.dat"));
    EXPECT_EQ(platform::dos().current_directory(), "C:\\");
}

// zuvi.dat is a directory, so the file cannot be replaced.
TEST_F(SaveCommentsTest, AFailedWriteKeepsTheEditsAndStopsTheCommand)
{
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "A.TXT", "a");
    fs::create_directories(docs / "zuvi.dat");
    start_main(docs);
    edit(0, "keep me");

    struct Case {
        const char* name;
        std::function<void()> command;
    };
    // Either command would leave C:\DOCS if the failed save did not stop it.
    const Case cases[] = {
        {"ChangeDrive", [] { ChangeDrive("C:\\"); }},
        {"entering a directory", [] { (void)EnterDirectory(".."); }},
    };
    for (const Case& c : cases) {
        // Empties the box log so that the count below covers this pass only. The edit is still
        // pending after a failure, which is why the second command asks again.
        m_ui.clear_log();
        m_ui.answer_message(ui::kIdYes);
        // Answers the error message after the failed write; the Yes before it belongs to the
        // question.
        m_ui.answer_message(ui::kIdOk);
        c.command();
        ASSERT_EQ(m_ui.boxes().size(), 2u) << c.name;
        EXPECT_NE(m_ui.boxes()[1].prompt.find(platform::system_error_text(platform::kPathFileAccessError)),
                  std::string::npos)
            << c.name << ": " << m_ui.boxes()[1].prompt;
        EXPECT_EQ(comment_tables().CommentsChanged, 1) << c.name;
        EXPECT_EQ(cell(0, 2), "keep me") << c.name;
        EXPECT_EQ(platform::dos().current_directory(), "C:\\DOCS") << c.name;
    }
    // No drops the edits and the command goes on.
    m_ui.answer_message(ui::kIdNo);
    ChangeDrive("C:\\");
    EXPECT_EQ(platform::dos().current_directory(), "C:\\");
}

}  // namespace
}  // namespace zuv::testing
