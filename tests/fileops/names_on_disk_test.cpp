// Every row reaches its own file: letter-case twins (A.TXT beside a.txt, "Read Me.txt"
// beside "read me.txt") and names a DOS path cannot carry ("time 10:30.txt",
// "back\slash.txt") through every file operation; copies and moves keep the real name at
// the target, and questions name the real name.
#include <algorithm>
#include <cctype>
#include <functional>

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "fileops/move_files.h"
#include "fileops/name_dialog.h"
#include "fileops/new_name.h"
#include "fileops_fixture.h"
#include "listing/list_directory.h"
#include "platform/dos_error.h"
#include "toolbar/drive_slots.h"

namespace zuv::testing {
namespace {

// Rows are addressed here by the name of the host file, so a test doesn't depend on the order in
// which the listing puts twins. A test opens the main window once through start_in_work({}), then
// calls fresh() for each set of files, picks or marks rows, runs the operation, and compares names
// together with bytes.
class NamesOnDiskTest : public FileOpsTest {
protected:
    // Matches the exact host name, letter case included; FileName may differ from it for a twin or
    // an odd name. A miss records a failure but still returns row 0, so later failures in the same
    // case may only follow from the first.
    int row_of_host(const std::string& name) const
    {
        const auto& s = listing();
        for (int r = 0; r < s.NumRows(); ++r)
            if (s.host_name(r) == name)
                return r;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }
    // Files of a host directory with their bytes, zuvi.dat left out.
    std::vector<std::pair<std::string, std::string>> files_in(const fs::path& dir) const
    {
        // Name and bytes stay paired so that a mix-up of twins shows: an "a.txt" holding "upper"
        // has the right name and still fails the comparison. Subdirectories are skipped.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "zuvi.dat" && e.is_regular_file())
                out.emplace_back(e.path().filename().string(), read_file(e.path()));
        // directory_iterator gives no fixed order, so the result is sorted before it can be
        // compared with a table.
        std::sort(out.begin(), out.end());
        return out;
    }
    // `drive` must be an upper-case letter, because only the slot's own letter is converted before
    // the comparison. Empty slots are passed over first, as front() needs a character.
    static int slot_of(char drive)
    {
        const auto& slots = drive_slots().DriveOfSlot;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].empty() && std::toupper(static_cast<unsigned char>(slots[i].front())) == drive)
                return int(i);
        ADD_FAILURE() << drive << ": has no slot";
        return 0;
    }
    void answer_form6(std::string name, int button)
    {
        // The form runs this later, when the dialog opens, so name and button are captured by
        // value; references to the parameters would be dangling by then. Button 1 clicks Command1,
        // any other number Command2.
        m_ui.on_modal("Form6", [=](ui::Form& f) {
            auto& d = static_cast<Form6&>(f);
            d.Text1.set_text(name);
            (button == 1 ? d.Command1 : d.Command2).user_click();
        });
    }
    // Resets the directories without reopening the main window, so start_in_work must have run
    // before. C:\W, D: and C:\TRASH are all emptied, since any of them may hold files from the
    // case before.
    void fresh(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const fs::path& dir : {work(), drive_root('D'), drive_root('C') / "TRASH"}) {
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
        for (const auto& [name, bytes] : files)
            write_file(work() / name, bytes);
        ListDirectory("*.*");
        // The logs are cleared after the listing, so that prompts() holds only what the operation
        // under test shows.
        m_ui.clear_log();
        m_services.log().clear();
    }
};

using Files = std::vector<std::pair<std::string, std::string>>;

// Lets the tables list their files in any order. The comparison is by byte, so capitals come
// first: A.TXT, Read Me.txt, a.txt, read me.txt.
Files sorted(Files files)
{
    std::sort(files.begin(), files.end());
    return files;
}

// All four contents differ, so a file that was taken for its twin is found out by its bytes even
// where the names look right.
const Files kTwins = {
    {"A.TXT", "upper"}, {"a.txt", "lower"}, {"Read Me.txt", "Upper long"}, {"read me.txt", "lower long"}};

TEST_F(NamesOnDiskTest, TwinsAreKeyedApartAndEachShowsItsOwnComment)
{
    start_in_work({});
    fresh(kTwins);
    // The comments go in after fresh(), which empties C:\W, and the directory is then listed a
    // second time so that the rows pick them up. A quoted key in this file holds the exact name;
    // the unquoted one is padded to columns.
    write_file(work() / "zuvi.dat", "A        TXT the capital one\r\n\"a.txt\" the small one\r\n"
                                    "\"Read Me.txt\" long capital\r\n\"read me.txt\" long small\r\n");
    ListDirectory("*.*");
    const auto& s = listing();
    ASSERT_EQ(s.NumRows(), 5);  // and zuvi.dat
    // The capital twin has the padded key: "A" filled to eight characters, a space, then "TXT".
    // The other three have their exact name in quotes as the key, while the caption shows it
    // without the quotes.
    const struct {
        std::string host, key, caption, comment;
    } rows[] = {
        {"A.TXT", "A        TXT", "A        TXT", "the capital one"},
        {"a.txt", "\"a.txt\"", "a.txt", "the small one"},
        {"Read Me.txt", "\"Read Me.txt\"", "Read Me.txt", "long capital"},
        {"read me.txt", "\"read me.txt\"", "read me.txt", "long small"},
    };
    std::vector<std::string> names;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.host);
        const int r = row_of_host(row.host);
        EXPECT_EQ(s.RowKey(r), row.key);
        EXPECT_EQ(cell(r, 1), row.caption);
        EXPECT_EQ(cell(r, 2), row.comment);
        names.push_back(s.FileName(r));
    }
    // std::unique drops only neighbouring duplicates, so the names are sorted first; getting end()
    // back means that no two were equal.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "each row has its own FileName";
}

// Each case runs one operation on chosen twins and then checks both directories in full, so a
// wrong twin copied, moved or deleted shows up as well as a missing one.
TEST_F(NamesOnDiskTest, EachTwinRowReachesItsOwnFileInEveryOperation)
{
    fs::create_directories(drive_root('C') / "TRASH");
    start_in_work({});
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // one: the current row; more: marked
        std::function<void()> act;
        Files work_after, target_after;  // target: D:\ (the trash for the trash cases)
        std::vector<std::string> boxes;
        bool target_is_trash = false;
    };
    const std::vector<Case> cases = {
        {"copy of the second twin",
         {"a.txt"},
         [this] {
             // The answers are queued before the operation starts, because CopyFiles opens its
             // dialog and boxes before it returns to the test.
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             CopyFiles("D:");
         },
         kTwins,
         {{"a.txt", "lower"}},
         {"1 個のファイルをコピーしました"}},
        {"copy of the second long twin",
         {"read me.txt"},
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             CopyFiles("D:");
         },
         kTwins,
         {{"read me.txt", "lower long"}},
         {"1 個のファイルをコピーしました"}},
        {"marked copy of all four",
         {"A.TXT", "a.txt", "Read Me.txt", "read me.txt"},
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             CopyFiles("D:");
         },
         kTwins,
         kTwins,
         {"4 個のファイルをコピーしました"}},
        {"C key",
         {"a.txt"},
         [this] {
             // The typed-directory copy asks for its target in an input box, whose question is
             // among the prompts. No answer to a message box is queued, as a successful copy shows
             // no count here.
             m_ui.answer_input("D:\\");
             CopyToTypedDir();
         },
         kTwins,
         {{"a.txt", "lower"}},
         {"a.txtをどのディレクトリにコピーしますか？"}},
        {"M key",
         {"a.txt"},
         [this] {
             m_ui.answer_input("D:\\");
             MoveToTypedDir();
         },
         {{"A.TXT", "upper"}, {"Read Me.txt", "Upper long"}, {"read me.txt", "lower long"}},
         {{"a.txt", "lower"}},
         {"a.txtをどのディレクトリに移動しますか？"}},
        {"menu move of all four",
         {"A.TXT", "a.txt", "Read Me.txt", "read me.txt"},
         [this] {
             pick_target("D:\\");
             // The order matters: OK closes the count of copied files, then Yes agrees to the
             // deletion of the sources, which completes the move.
             m_ui.answer_message(ui::kIdOk);
             m_ui.answer_message(ui::kIdYes);
             MoveByMenu();
         },
         {},
         kTwins,
         {"4 個のファイルをコピーしました", "マークの付いたファイルを削除します。　よろしいですか？"}},
        {"delete",
         {"a.txt"},
         [this] {
             // The expected target here is D:, which stays empty; the deletion itself is seen in
             // C:\W, where A.TXT must survive its twin.
             fileops_state().DelFlag = true;
             m_ui.answer_message(ui::kIdYes);
             DeleteFiles();
         },
         {{"A.TXT", "upper"}, {"Read Me.txt", "Upper long"}, {"read me.txt", "lower long"}},
         {},
         {"a.txtを削除します。　よろしいですか？"}},
        {"trash icon",
         {"read me.txt"},
         [this] {
             // TRASH is set for this drop alone and cleared again below, so the cases that follow
             // run without it, as SetUp left them. It names the directory that fresh() has just
             // emptied.
             setenv("TRASH", "C:\\TRASH", 1);
             m_ui.answer_message(ui::kIdYes);
             main().Trash.fire_drag_drop(grid(), 0, 0);
             unsetenv("TRASH");
         },
         {{"A.TXT", "upper"}, {"Read Me.txt", "Upper long"}, {"a.txt", "lower"}},
         {{"read me.txt", "lower long"}},
         {"read me.txtを削除します。　よろしいですか？"},
         true},
        {"drop of the marked twins on D:'s icon",
         {"A.TXT", "a.txt"},
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             // The slot is looked up by drive letter, so the case holds whatever position D: has
             // among the icons.
             main().slot_icon(slot_of('D'), 'A').fire_drag_drop(grid(), 0, 0);
         },
         kTwins,
         {{"A.TXT", "upper"}, {"a.txt", "lower"}},
         {"2 個のファイルをコピーしました"}},
        {"rename",
         {"a.txt"},
         [this] {
             // The new name belongs to no file in the list, so the rename meets no existing name.
             // "lower" must turn up under B.TXT while A.TXT keeps "upper".
             answer_form6("B.TXT", 1);
             OpenFileNameDialog();
         },
         {{"A.TXT", "upper"},
          {"B.TXT", "lower"},
          {"Read Me.txt", "Upper long"},
          {"read me.txt", "lower long"}},
         {},
         {}},
        {"copy under a new name",
         {"read me.txt"},
         [this] {
             // Button 2 copies instead of renaming, so "lower long" is expected twice, under the
             // old name and the new one.
             answer_form6("COPY.TXT", 2);
             OpenFileNameDialog();
         },
         {{"A.TXT", "upper"},
          {"COPY.TXT", "lower long"},
          {"Read Me.txt", "Upper long"},
          {"a.txt", "lower"},
          {"read me.txt", "lower long"}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases delete, move and rename files, so each begins with the four twins restored.
        fresh(kTwins);
        if (c.rows.size() == 1) {
            current(row_of_host(c.rows.front()));
        } else {
            for (const std::string& name : c.rows)
                mark(row_of_host(name));
            // With several rows marked, the current row is put at the top, whichever file is
            // there; the expected result follows from the marks.
            current(0);
        }
        c.act();
        EXPECT_EQ(files_in(work()), sorted(c.work_after));
        EXPECT_EQ(files_in(c.target_is_trash ? drive_root('C') / "TRASH" : drive_root('D')),
                  sorted(c.target_after));
        // The whole list is compared, so an extra box fails the case just as a missing or
        // reordered one does.
        EXPECT_EQ(prompts(), c.boxes);
    }
}

TEST_F(NamesOnDiskTest, ATwinCopiedBesideATargetFileOfAnotherCaseArrivesAsItself)
{
    // A file of no twin replaces the target's file of another case (one DOS name); each
    // twin keeps its exact name, so both arrive and nothing is overwritten by its twin.
    start_in_work({});
    fresh({{"A.TXT", "upper"}, {"a.txt", "lower"}, {"B.TXT", "bee"}});
    // b.txt differs from the source B.TXT only in case, and B.TXT has no twin, so this file is to
    // be replaced. A.txt below equals neither twin exactly and is to be left alone.
    write_file(drive_root('D') / "b.txt", "old bee");
    write_file(drive_root('D') / "A.txt", "other");
    // fresh() listed exactly three files, so rows 0 to 2 are all of them.
    for (int r = 0; r < 3; ++r)
        mark(r);
    pick_target("D:\\");
    m_ui.answer_message(ui::kIdNo);  // the same-name question: copy all
    m_ui.answer_message(ui::kIdOk);
    CopyFiles("D:");
    // Two files were there and three were copied, one of them over an old one, which leaves four.
    // The replaced file keeps the target's spelling b.txt but holds "bee"; A.txt still holds
    // "other".
    EXPECT_EQ(files_in(drive_root('D')),
              sorted(Files{{"A.TXT", "upper"}, {"A.txt", "other"}, {"a.txt", "lower"}, {"b.txt", "bee"}}));
    // Only the last box is compared; the wording of the same-name question is not checked here.
    EXPECT_EQ(prompts().back(), "3 個のファイルをコピーしました");
}

TEST_F(NamesOnDiskTest, ACopiedTwinsCommentIsKeyedAsTheTargetListsIt)
{
    // Alone in the target a twin is listed under its 8.3 key; beside its twin the second
    // keeps the quoted key. Each comment shows on its own file there.
    start_in_work({});
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // The expected bytes of D:\zuvi.dat, compared as a whole, so the order of the lines, their
        // CR LF endings and the absence of further lines count too.
        std::string lines;
    } cases[] = {
        {"the second twin alone", {"a.txt"}, "A        TXT small\r\n"},
        {"both twins", {"A.TXT", "a.txt"}, "A        TXT capital\r\n\"a.txt\" small\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This also removes the zuvi.dat that the case before left on D:, whose line for the
        // padded key would otherwise meet the next copy.
        fresh({{"A.TXT", "upper"}, {"a.txt", "lower"}});
        grid().set_row(row_of_host("A.TXT"));
        // Column 2 holds the comment. It stays selected for the second twin, where only the row
        // changes.
        grid().set_col(2);
        listing().set_comment(grid().row(), "capital");
        grid().set_row(row_of_host("a.txt"));
        listing().set_comment(grid().row(), "small");
        if (c.rows.size() == 1) {
            current(row_of_host(c.rows.front()));
        } else {
            for (const std::string& name : c.rows)
                mark(row_of_host(name));
            current(0);
        }
        pick_target("D:\\");
        m_ui.answer_message(ui::kIdOk);
        CopyFiles("D:");
        // a.txt copied alone must lose its quoted key and arrive as "A        TXT small". Copied
        // with A.TXT, which takes that key, it keeps "a.txt" in quotes.
        EXPECT_EQ(read_file(drive_root('D') / "zuvi.dat"), c.lines);
    }
}

// Both are ordinary names on the host, but in a DOS path the colon would mark a drive and the
// backslash a directory. The doubled backslash is one character in the name.
const Files kOdd = {{"time 10:30.txt", "colon"}, {"back\\slash.txt", "backslash"}};

// The same operations as for the twins, with the real name expected both at the target and in the
// questions, never a substitute for it.
TEST_F(NamesOnDiskTest, NamesADosPathCannotCarryKeepTheirRealNameAtTheTarget)
{
    start_in_work({});
    struct Case {
        const char* what;
        std::string row;  // "": both marked
        std::function<void()> act;
        Files work_after, target_after;
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"copy",
         "time 10:30.txt",
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             CopyFiles("D:");
         },
         kOdd,
         {{"time 10:30.txt", "colon"}},
         {"1 個のファイルをコピーしました"}},
        {"marked copy",
         "",
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             CopyFiles("D:");
         },
         kOdd,
         kOdd,
         {"2 個のファイルをコピーしました"}},
        {"C key",
         "back\\slash.txt",
         [this] {
             m_ui.answer_input("D:\\");
             CopyToTypedDir();
         },
         kOdd,
         {{"back\\slash.txt", "backslash"}},
         {"back\\slash.txtをどのディレクトリにコピーしますか？"}},
        {"M key",
         "time 10:30.txt",
         [this] {
             m_ui.answer_input("D:\\");
             MoveToTypedDir();
         },
         {{"back\\slash.txt", "backslash"}},
         {{"time 10:30.txt", "colon"}},
         {"time 10:30.txtをどのディレクトリに移動しますか？"}},
        {"menu move",
         "",
         [this] {
             // Both files are marked, so the question about deletion speaks of the marked files in
             // general; the next case, with a single current row, expects the file's real name in
             // it.
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             m_ui.answer_message(ui::kIdYes);
             MoveByMenu();
         },
         {},
         kOdd,
         {"2 個のファイルをコピーしました", "マークの付いたファイルを削除します。　よろしいですか？"}},
        {"menu move of one",
         "back\\slash.txt",
         [this] {
             pick_target("D:\\");
             m_ui.answer_message(ui::kIdOk);
             m_ui.answer_message(ui::kIdYes);
             MoveByMenu();
         },
         {{"time 10:30.txt", "colon"}},
         {{"back\\slash.txt", "backslash"}},
         {"1 個のファイルをコピーしました", "back\\slash.txtを削除します。　よろしいですか？"}},
        {"delete",
         "time 10:30.txt",
         [this] {
             fileops_state().DelFlag = true;
             m_ui.answer_message(ui::kIdYes);
             DeleteFiles();
         },
         {{"back\\slash.txt", "backslash"}},
         {},
         {"time 10:30.txtを削除します。　よろしいですか？"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh(kOdd);
        if (c.row.empty()) {
            // fresh(kOdd) lists just two files, so rows 0 and 1 are both of them and their order
            // doesn't matter.
            mark(0);
            mark(1);
            current(0);
        } else {
            current(row_of_host(c.row));
        }
        c.act();
        EXPECT_EQ(files_in(work()), sorted(c.work_after));
        // Deletion expects nothing on D:, while a copy or move must arrive under the unchanged
        // host name.
        EXPECT_EQ(files_in(drive_root('D')), sorted(c.target_after));
        EXPECT_EQ(prompts(), c.boxes);
    }
}

// Calls the choice of message directly, without a file system that refuses names. The first call
// meets both conditions; each of the other two changes one of them, the directory or the error,
// and must get the caller's text back unaltered.
TEST_F(NamesOnDiskTest, ANameTheTargetRefusesIsNamedInTheMessage)
{
    start_in_work({});
    const std::string other = "other text";
    // 5 from a target directory that exists: its file system refused the name.
    EXPECT_EQ(name_refused_or(platform::kInvalidCall, "D:\\", "time 10:30.txt", other),
              std::string("time 10:30.txt") + fileops_text::kNameNotHeld);
    // 5 from a drive that is none, and any other error: the other text.
    EXPECT_EQ(name_refused_or(platform::kInvalidCall, "1:\\", "time 10:30.txt", other), other);
    // The directory is the same existing one as in the first call, so the error code alone decides
    // here.
    EXPECT_EQ(name_refused_or(platform::kDiskFull, "D:\\", "time 10:30.txt", other), other);
}

}  // namespace
}  // namespace zuv::testing
