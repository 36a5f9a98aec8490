// DeleteFiles, MoveToTypedDir and the menu move over real directories: plain deletes, the
// "TRASH" directory and the desktop's trash, a file of the "TRASH" directory itself, a
// failed trash copy that keeps the file, the rows taken out in place (the only row, every
// row), and a move that deletes only what its copy step copied.
#include <algorithm>
#include <fstream>

#include "listing/list_directory.h"

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/move_files.h"
#include "fileops_fixture.h"

namespace zuv::testing {
namespace {

// The question asked when marked files are to be deleted; for a single file the question names it
// instead.
const std::string kAskMarked = "マークの付いたファイルを削除します。　よろしいですか？";

// The two helpers read the same rows from different places, the listing's data and the grid on
// screen. A delete has to take a row out of both, so a test can check either side or compare them.
class DeleteMoveTest : public FileOpsTest {
protected:
    std::vector<std::string> listed_names() const
    {
        std::vector<std::string> names;
        for (int r = 0; r < listing().NumRows(); ++r)
            names.push_back(listing().FileName(r));
        return names;
    }
    // Reads what the grid displays. An empty listing still leaves one blank grid row, so this
    // gives one empty string where listed_names gives nothing.
    std::vector<std::string> name_column()
    {
        std::vector<std::string> out;
        for (int r = 0; r < grid().rows(); ++r)
            out.push_back(cell(r, 1));
        return out;
    }
};

TEST_F(DeleteMoveTest, DeleteWithAndWithoutTheTrash)
{
    // Where the file should end up: gone for good, in the directory that TRASH names, or in the
    // desktop's trash.
    enum Trash { Plain, Directory, Desktop };
    struct Case {
        const char* what;
        bool del_flag;
        // An empty string marks the case that uses the host path of the TRASH directory, which is
        // filled in where the variable is set.
        const char* trash_env;  // nullptr: not set
        Trash expected;
    } cases[] = {
        {"D key with TRASH set", true, "C:\\TRASH", Plain},
        {"D key without TRASH", true, nullptr, Plain},
        {"trash icon with TRASH as a DOS path", false, "C:\\TRASH", Directory},
        {"trash icon with TRASH without its backslash, a host path", false, "", Directory},
        {"trash icon without TRASH", false, nullptr, Desktop},
    };
    fs::create_directories(drive_root('C') / "TRASH");
    start_in_work({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both trashes are emptied first, so a GONE.TXT found afterwards can only come from this
        // case.
        fs::remove_all(desktop_trash());
        for (const auto& e : fs::directory_iterator(drive_root('C') / "TRASH"))
            fs::remove(e.path());
        write_file(work() / "GONE.TXT", "bytes");
        write_file(work() / "KEEP.TXT", "keep");
        // The files were written behind the program's back, so the directory is listed again.
        // GONE.TXT sorts first and becomes row 0.
        ListDirectory("*.*");
        if (c.trash_env)
            setenv("TRASH", *c.trash_env ? c.trash_env : (drive_root('C') / "TRASH").c_str(), 1);
        else
            unsetenv("TRASH");
        // When set, the delete bypasses both trashes even if TRASH names a directory. It holds for
        // one delete only: DeleteFiles must leave it cleared, or the next use of the trash icon
        // would delete for good.
        fileops_state().DelFlag = c.del_flag;
        current(0);
        m_ui.clear_log();
        m_services.log().clear();
        m_ui.answer_message(ui::kIdYes);
        DeleteFiles();

        EXPECT_FALSE(fileops_state().DelFlag);
        ASSERT_EQ(prompts(), (std::vector<std::string>{"GONE.TXTを削除します。　よろしいですか？"}));
        EXPECT_EQ(m_ui.boxes().front().style, 4);
        EXPECT_TRUE(played("yorosi_f.wav"));
        EXPECT_FALSE(fs::exists(work() / "GONE.TXT"));
        EXPECT_EQ(listed_names(), (std::vector<std::string>{"KEEP.TXT"}));
        // The file is there only in the Directory cases, so this also proves that a plain delete
        // leaves no copy behind.
        EXPECT_EQ(fs::exists(drive_root('C') / "TRASH" / "GONE.TXT"), c.expected == Directory);
        const fs::path in_desktop = desktop_trash() / "files" / "GONE.TXT";
        // The desktop's trash keeps the file under "files" and a record of the same name plus
        // .trashinfo under "info". Without the record a file manager could not tell where to
        // restore it.
        const fs::path info = desktop_trash() / "info" / "GONE.TXT.trashinfo";
        EXPECT_EQ(fs::exists(in_desktop), c.expected == Desktop);
        if (c.expected == Desktop) {
            EXPECT_EQ(read_file(in_desktop), "bytes");
            const std::string record = read_file(info);
            EXPECT_NE(record.find("Path=" + (work() / "GONE.TXT").string() + "\n"), std::string::npos)
                << record;
            // Restorable: the record names the place the file goes back to.
            fs::rename(in_desktop, work() / "GONE.TXT");
            EXPECT_EQ(read_file(work() / "GONE.TXT"), "bytes");
        }
        // Clears away the file that the Desktop case has just put back; in the other cases it is
        // already gone.
        fs::remove(work() / "GONE.TXT");
        EXPECT_NE(std::find(m_ui.log().begin(), m_ui.log().end(), "pointer Form1 11"), m_ui.log().end());
        EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
    }
}

// A file listed in the "TRASH" directory itself is its own trash copy: the trash icon asks,
// then deletes it (however TRASH spells the directory), marked files alike.
TEST_F(DeleteMoveTest, TheTrashIconDeletesAFileOfTheTrashDirectoryItself)
{
    const fs::path trash = drive_root('C') / "TRASH";
    struct Case {
        const char* what;
        std::string trash_env;
        bool marked;
    } cases[] = {
        {"one file, TRASH as a DOS path", "C:\\TRASH", false},
        {"one file, TRASH with its backslash in another case", "c:\\trash\\", false},
        {"one file, TRASH as a host path", trash.string(), false},
        {"marked files", "C:\\TRASH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case lists the TRASH directory in a new main form, after OLD.TXT, deleted by the
        // case before, has been written again.
        form1.destroy();
        write_file(trash / "OLD.TXT", "deleted before");
        write_file(trash / "KEEP.TXT", "keep");
        setenv("TRASH", c.trash_env.c_str(), 1);
        start_main(trash);
        // With sound off, the check below that the failure sound was not played would prove
        // nothing.
        settings().SoundOn = true;
        m_ui.clear_log();
        m_services.log().clear();
        ASSERT_EQ(listed_names(), (std::vector<std::string>{"KEEP.TXT", "OLD.TXT"}));
        // Row 1 is OLD.TXT in both branches; only the wording of the question differs.
        if (c.marked)
            mark(1);
        else
            current(1);
        m_ui.answer_message(ui::kIdYes);
        DeleteFiles();
        EXPECT_EQ(prompts(), (std::vector<std::string>{
                                 c.marked ? kAskMarked : "OLD.TXTを削除します。　よろしいですか？"}));
        EXPECT_FALSE(fs::exists(trash / "OLD.TXT"));
        EXPECT_EQ(read_file(trash / "KEEP.TXT"), "keep");
        EXPECT_EQ(listed_names(), (std::vector<std::string>{"KEEP.TXT"}));
        EXPECT_FALSE(played("hendesu_f.wav"));
        // The file must not slip into the desktop's trash as a way round copying it onto itself.
        EXPECT_FALSE(fs::exists(desktop_trash() / "files" / "OLD.TXT"));
    }
}

TEST_F(DeleteMoveTest, NoOrADirectoryRowDeletesNothing)
{
    // The setting and the subdirectory must exist before the program starts, as the first listing
    // has to show "..", SUB and then A.TXT.
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
    fs::create_directories(work() / "SUB");
    start_in_work({{"A.TXT", "a"}});
    ASSERT_EQ(listed_names(), (std::vector<std::string>{"..", "SUB", "A.TXT"}));
    // Rows 0 and 1 are the parent entry and a subdirectory. No answer is queued, because neither
    // may lead to a question.
    for (int row : {0, 1}) {
        current(row);
        DeleteFiles();
    }
    EXPECT_TRUE(m_ui.boxes().empty());
    // One refusal sound for each of the two directory rows.
    EXPECT_EQ(std::count(events().begin(), events().end(), "play " + program().AppDir + "oyoshi_f.wav"), 2);
    current(2);
    m_ui.answer_message(ui::kIdNo);
    DeleteFiles();
    EXPECT_TRUE(fs::exists(work() / "A.TXT"));
    EXPECT_EQ(listing().NumRows(), 3);
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
}

// After a delete the remaining rows must move up together in the grid and in the listing. If they
// got out of step, a later command would act on a different file from the one shown.
TEST_F(DeleteMoveTest, RowsLeaveTheListingInPlace)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<int> marked;        // empty: the current row 1 alone
        std::vector<std::string> rows;  // the name column afterwards
        int num_rows;
    } cases[] = {
        {"the current file", {"A.TXT", "B.TXT", "C.TXT"}, {}, {"A        TXT", "C        TXT"}, 2},
        {"two of three marked", {"A.TXT", "B.TXT", "C.TXT"}, {0, 2}, {"B        TXT"}, 1},
        {"the only row", {"B.TXT"}, {}, {""}, 0},
        {"every row marked", {"A.TXT", "B.TXT"}, {0, 1}, {""}, 0},
    };
    start_in_work({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(work()))
            fs::remove(e.path());
        for (const auto& n : c.files)
            write_file(work() / n, n);
        ListDirectory("*.*");
        // Written after the listing, so it is on disk without a row. It must survive even when
        // every listed file is deleted.
        write_file(work() / "zuvi.dat", "");
        for (int r : c.marked)
            mark(r);
        // Row 1 is the current one when there are several files, and row 0 when there is just one.
        // The grid's own row is set to match.
        current(c.files.size() > 1 ? 1 : 0);
        grid().set_row(c.files.size() > 1 ? 1 : 0);
        m_services.log().clear();
        m_ui.clear_log();
        m_ui.answer_message(ui::kIdYes);
        DeleteFiles();
        EXPECT_EQ(name_column(), c.rows);
        EXPECT_EQ(listing().NumRows(), c.num_rows);
        EXPECT_EQ(listing().NumMarked(), 0);
        // Once the last row goes, the blank grid row carries the "no files found" text in its
        // comment column, with the failure sound.
        if (c.num_rows == 0) {
            EXPECT_EQ(cell(0, 2), "  ファイルが見つかりません");
            EXPECT_TRUE(played("hendesu_f.wav"));
        }
        std::vector<std::string> keys;
        for (int r = 0; r < c.num_rows; ++r)
            keys.push_back(listing().RowKey(r));
        // The first num_rows entries of the column must equal the listing's keys. The cut drops
        // the blank row of an empty listing: with num_rows 0 both sides are empty.
        EXPECT_EQ(std::vector<std::string>(c.rows.begin(), c.rows.begin() + c.num_rows), keys);
        EXPECT_EQ(int(std::distance(fs::directory_iterator(work()), fs::directory_iterator())),
                  c.num_rows + 1);  // the files of the rows left and zuvi.dat
    }
}

// TRASH names a directory that does not exist, so copying A.TXT there fails. The original may be
// deleted only once its trash copy exists, so A.TXT stays. The delete also stops there: B.TXT is
// not tried, one error is shown and both marks remain.
TEST_F(DeleteMoveTest, AFailedTrashCopyKeepsTheFileAndStops)
{
    setenv("TRASH", "C:\\MISSING", 1);
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}});
    mark(0);
    mark(1);
    m_ui.answer_message(ui::kIdYes);
    m_ui.answer_message(ui::kIdOk);
    DeleteFiles();
    EXPECT_EQ(prompts(), (std::vector<std::string>{kAskMarked, "有効なファイル名ではありません"}));
    EXPECT_TRUE(fs::exists(work() / "A.TXT"));
    EXPECT_TRUE(fs::exists(work() / "B.TXT"));
    EXPECT_EQ(listing().NumRows(), 2);
    EXPECT_EQ(listing().NumMarked(), 2);
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
}

// A.TXT is deleted, then B.TXT fails because it is no longer on disk, and C.TXT is not reached.
// Three marked rows become two: A's row has gone even though the delete ended in an error, while B
// and C keep their rows and marks.
TEST_F(DeleteMoveTest, AFileThatCannotBeDeletedStaysWithItsRow)
{
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}});
    fs::remove(work() / "B.TXT");  // gone since the listing
    for (int r = 0; r < 3; ++r)
        mark(r);
    // A plain delete, so the error comes from deleting B.TXT and not from a trash copy.
    fileops_state().DelFlag = true;
    m_ui.answer_message(ui::kIdYes);
    m_ui.answer_message(ui::kIdOk);
    DeleteFiles();
    EXPECT_EQ(prompts(), (std::vector<std::string>{kAskMarked, "ファイルが見つかりませんでした"}));
    EXPECT_EQ(listed_names(), (std::vector<std::string>{"B.TXT", "C.TXT"}));
    EXPECT_TRUE(fs::exists(work() / "C.TXT"));
    EXPECT_EQ(listing().NumMarked(), 2);
}

TEST_F(DeleteMoveTest, MoveToATypedDirectory)
{
    fs::create_directories(drive_root('D') / "CUR");
    // "D" goes to the drive's current directory, D:\CUR, while "D:\" goes to the root. A missing
    // directory gives a general error text here, not the one the typed copy shows for it.
    struct Case {
        const char* typed;
        fs::path lands;  // empty: nothing moves
        std::string message;
    } cases[] = {
        {"D", drive_root('D') / "CUR" / "A.TXT", ""},
        {"D:\\", drive_root('D') / "A.TXT", ""},
        {"C:\\W", {}, "コピー先が元のファイルと同じです。ファイルはそのままにしました。"},
        {".", {}, "コピー先が元のファイルと同じです。ファイルはそのままにしました。"},
        {"C:\\NOPE", {}, "エラーが発生しました！"},
        {"", {}, ""},
    };
    start_in_work({});
    ASSERT_TRUE(platform::dos().change_directory("D:\\CUR"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A successful case moves A.TXT away, so both files are written and listed again to make
        // it row 0 once more.
        write_file(work() / "A.TXT", "a");
        write_file(work() / "B.TXT", "b");
        ListDirectory("*.*");
        current(0);
        m_ui.clear_log();
        m_ui.answer_input(c.typed);
        if (!c.message.empty())
            m_ui.answer_message(ui::kIdOk);
        MoveToTypedDir();
        ASSERT_EQ(m_ui.boxes().front().prompt, "A.TXTをどのディレクトリに移動しますか？");
        // A successful move shows the input prompt and nothing else: no count and no question
        // before the source is removed.
        EXPECT_EQ(prompts().size(), c.message.empty() ? 1u : 2u);
        if (!c.message.empty()) {
            EXPECT_EQ(prompts().back(), c.message);
        }
        EXPECT_EQ(fs::exists(work() / "A.TXT"), c.lands.empty());
        // The row leaves the listing only if the file really moved: two rows on failure, one on
        // success.
        EXPECT_EQ(listing().NumRows(), c.lands.empty() ? 2 : 1);
        if (!c.lands.empty()) {
            EXPECT_EQ(read_file(c.lands), "a");
            fs::remove(c.lands);
        }
    }
}

TEST_F(DeleteMoveTest, TheMenuMoveDeletesOnlyWhatItCopied)
{
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}});
    for (const char* n : {"A.TXT", "B.TXT", "C.TXT"})
        date(work() / n, 100);
    write_file(drive_root('D') / "B.TXT", "newer b");
    date(drive_root('D') / "B.TXT", 200);
    for (int r = 0; r < 3; ++r)
        mark(r);
    fs::create_directories(drive_root('C') / "TRASH");
    setenv("TRASH", "C:\\TRASH", 1);
    pick_target("D:\\");
    // Three answers in the order of the boxes: the same-name question, the count message, then the
    // delete question. B.TXT is skipped because its namesake is dated 200 against 100.
    m_ui.answer_message(ui::kIdYes);  // newer only: B.TXT is skipped
    m_ui.answer_message(ui::kIdOk);
    m_ui.answer_message(ui::kIdYes);  // the delete question
    MoveByMenu();
    // The text speaks of the copied files, not the marked ones, since B.TXT is marked but will be
    // kept.
    EXPECT_EQ(prompts()[2], "コピーしたファイルを削除します。　よろしいですか？");
    EXPECT_EQ(listed_names(), (std::vector<std::string>{"B.TXT"}));
    EXPECT_EQ(read_file(work() / "B.TXT"), "b");
    // B.TXT has moved up to row 0 and still has its mark, so it can be tried again.
    EXPECT_EQ(cell(0, 0), "*");
    EXPECT_EQ(listing().NumMarked(), 1);
    EXPECT_EQ(read_file(drive_root('D') / "A.TXT"), "a");
    EXPECT_EQ(read_file(drive_root('D') / "C.TXT"), "c");
    EXPECT_TRUE(fs::exists(drive_root('C') / "TRASH" / "A.TXT"));
    EXPECT_FALSE(fs::exists(work() / "A.TXT"));
    EXPECT_FALSE(fs::exists(work() / "C.TXT"));
}

// In these cases nothing is copied, so the move must end without asking to delete. Going on
// regardless would destroy files that have no copy.
TEST_F(DeleteMoveTest, TheMenuMoveStopsWithItsCopy)
{
    struct Case {
        const char* what;
        const char* target;  // "" cancels Form3
        int answer;          // to the same-name question, 0 when none comes
        std::vector<std::string> left;
    } cases[] = {
        {"dialog cancelled", "", 0, {"A.TXT", "B.TXT"}},
        {"question cancelled", "D:\\", ui::kIdCancel, {"A.TXT", "B.TXT"}},
        {"every file skipped", "D:\\", ui::kIdYes, {"A.TXT", "B.TXT"}},
        {"onto itself", "C:\\W", 0, {"A.TXT", "B.TXT"}},
    };
    start_in_work({{"A.TXT", "a"}, {"B.TXT", "b"}});
    write_file(drive_root('D') / "A.TXT", "newer a");
    write_file(drive_root('D') / "B.TXT", "newer b");
    for (const char* n : {"A.TXT", "B.TXT"}) {
        // Both targets are newer, 20 against 10, so Yes skips both files and no count message
        // follows.
        date(work() / n, 10);
        date(drive_root('D') / n, 20);
    }
    // Marked once for all cases, since none of them may take a row out.
    mark(0);
    mark(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_ui.clear_log();
        pick_target(c.target);
        if (c.answer)
            m_ui.answer_message(c.answer);
        // Only this case ends with a notice that needs an OK; the others stop without one.
        if (std::string(c.what) == "onto itself")
            m_ui.answer_message(ui::kIdOk);
        MoveByMenu();
        // The delete question has several wordings, so every box is searched for the word they
        // share.
        for (const auto& b : m_ui.boxes())
            EXPECT_EQ(b.prompt.find("削除"), std::string::npos) << b.prompt;
        EXPECT_EQ(listed_names(), c.left);
        EXPECT_TRUE(fs::exists(work() / "A.TXT"));
        EXPECT_TRUE(fs::exists(work() / "B.TXT"));
    }
}

}  // namespace
}  // namespace zuv::testing
