// The file operations against faults of real file systems: a full target disk, a read-only
// target, a source gone since the listing, a target on another file system, a trash that
// is missing. Each case checks that no file is lost, no partial file is left, and the user
// sees the right message. The first three faults need a small tmpfs of their own, mounted
// by root or, for another user, in a user and mount namespace of the case's own; without
// either those rows are skipped, the others run for every user.
#include <algorithm>
#include <functional>
#include <optional>

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/move_files.h"
#include "fileops_fixture.h"
#include "listing/list_directory.h"
#include "platform/small_tmpfs.h"

namespace zuv::testing {
namespace {

enum class Fault { DiskFull, ReadOnly, SourceGone, OtherFileSystem, TrashMissing };
enum class Op { CopyMarked, CopyTyped, MoveTyped, MoveByMenu, DeleteToTrash };

const char* fault_name(Fault f)
{
    switch (f) {
    case Fault::DiskFull: return "target disk full";
    case Fault::ReadOnly: return "read-only target";
    case Fault::SourceGone: return "source removed since the listing";
    case Fault::OtherFileSystem: return "target on another file system";
    case Fault::TrashMissing: return "TRASH directory missing";
    }
    return "";
}

const std::string kBig(96 * 1024, 'b');  // does not fit the 64 KB disk

struct Case {
    Fault fault;
    Op op;
    std::vector<int> answers;               // to the message boxes, in order
    std::vector<std::string> work_after;    // C:\W afterwards, besides zuvi.dat
    std::vector<std::string> target_after;  // D:\ afterwards
    std::vector<std::string> boxes;         // every box shown, in order
};

class FaultMatrixTest : public FileOpsTest {
protected:
    // One row over fresh directories, on a small disk mounted as D: when it `needs_disk`
    // (the row goes to `skipped` when none can be mounted).
    void run_case(const Case& c, bool needs_disk, std::vector<std::string>& skipped, const std::string& row);

    // Sorted, since a directory iterator has no fixed order and the result is compared with a
    // written list. A leftover partial file would appear here as an extra name.
    std::vector<std::string> names_in(const fs::path& dir) const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FaultMatrixTest, NoFileLostNoPartialFileTheRightMessage)
{
    const std::string ask_big = "BIG.BINを削除します。　よろしいですか？";
    const std::string move_big = "BIG.BINをどのディレクトリに移動しますか？";
    const Case cases[] = {
        {Fault::DiskFull,
         Op::CopyMarked,
         {ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {"A.TXT", "zuvi.dat"},
         {"ディスクがいっぱいです"}},
        {Fault::DiskFull,
         Op::MoveTyped,
         {ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {},
         {move_big, "エラーが発生しました！"}},
        {Fault::DiskFull,
         Op::MoveByMenu,
         {ui::kIdOk, ui::kIdYes},
         {"BIG.BIN", "C.TXT"},
         {"A.TXT", "zuvi.dat"},
         {"ディスクがいっぱいです", "A.TXTを削除します。　よろしいですか？"}},
        {Fault::ReadOnly,
         Op::CopyMarked,
         {ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {},
         {"書き込みが禁止されています"}},
        {Fault::ReadOnly,
         Op::CopyTyped,
         {ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {},
         {"BIG.BINをどのディレクトリにコピーしますか？", "有効なファイル名ではありません"}},
        {Fault::ReadOnly,
         Op::MoveByMenu,
         {ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {},
         {"書き込みが禁止されています"}},
        {Fault::SourceGone,
         Op::CopyMarked,
         {ui::kIdOk},
         {"A.TXT", "C.TXT"},
         {"A.TXT", "zuvi.dat"},
         {"ファイルが見つかりません"}},
        {Fault::SourceGone,
         Op::MoveTyped,
         {ui::kIdOk},
         {"A.TXT", "C.TXT"},
         {},
         {move_big, "ファイルが見つかりませんでした。"}},
        {Fault::SourceGone,
         Op::DeleteToTrash,
         {ui::kIdYes, ui::kIdOk},
         {"A.TXT", "C.TXT"},
         {},
         {ask_big, "ファイルが見つかりませんでした"}},
        {Fault::OtherFileSystem, Op::MoveTyped, {}, {"A.TXT", "C.TXT"}, {"BIG.BIN"}, {move_big}},
        {Fault::OtherFileSystem,
         Op::MoveByMenu,
         {ui::kIdOk, ui::kIdYes},
         {},
         {"A.TXT", "BIG.BIN", "C.TXT", "zuvi.dat"},
         {"3 個のファイルをコピーしました", "マークの付いたファイルを削除します。　よろしいですか？"}},
        {Fault::TrashMissing,
         Op::DeleteToTrash,
         {ui::kIdYes, ui::kIdOk},
         {"A.TXT", "BIG.BIN", "C.TXT"},
         {},
         {ask_big, "有効なファイル名ではありません"}},
    };
    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        const std::string row = fault_name(c.fault) + std::string(" / op ") + std::to_string(int(c.op));
        SCOPED_TRACE(row);
        const bool needs_disk = c.fault == Fault::DiskFull || c.fault == Fault::ReadOnly ||
                                c.fault == Fault::OtherFileSystem;
        const auto run = [&] { run_case(c, needs_disk, skipped, row); };
        if (!needs_disk || geteuid() == 0) {
            run();
            continue;
        }
        switch (platform::in_own_mount_namespace(run)) {
        case platform::OwnMounts::kPassed: break;
        case platform::OwnMounts::kFailed:
            ADD_FAILURE() << "failed in its own mount namespace (see above)";
            break;
        case platform::OwnMounts::kUnavailable:
            skipped.push_back(row + " (no mount namespace for this user)");
            break;
        }
    }
    if (!skipped.empty()) {
        std::string rows;
        for (const std::string& r : skipped)
            rows += "\n  " + r;
        GTEST_SKIP() << "rows that need a small disk were skipped:" << rows;
    }
}

void FaultMatrixTest::run_case(const Case& c, bool needs_disk, std::vector<std::string>& skipped,
                               const std::string& row)
{
    form1.destroy();
    fs::remove_all(work());
    fs::remove_all(desktop_trash());
    fs::remove_all(drive_root('D'));
    fs::create_directories(drive_root('D'));
    setenv("XDG_DATA_HOME", (drive_root('C') / ".data").c_str(), 1);
    unsetenv("TRASH");
    std::optional<platform::SmallTmpfs> disk;
    if (needs_disk) {
        disk.emplace(drive_root('D').string(), c.fault == Fault::DiskFull ? "size=64k" : "size=4m");
        if (!disk->ready()) {
            skipped.push_back(row + " (" + disk->reason() + ")");
            return;
        }
    }
    // A.TXT fits, BIG.BIN (the second marked row) does not fit a full disk.
    start_in_work(
        {{"A.TXT", "a"}, {"BIG.BIN", kBig}, {"C.TXT", "c"}, {"zuvi.dat", cp932("A        TXT メモ\r\n")}});
    ASSERT_EQ(listing().NumRows(), 4);  // and ZUVI.DAT
    if (c.fault == Fault::ReadOnly) {
        ASSERT_TRUE(disk->remount_read_only());
    }
    if (c.fault == Fault::SourceGone)
        fs::remove(work() / "BIG.BIN");
    if (c.fault == Fault::TrashMissing)
        setenv("TRASH", "C:\\NO_TRASH", 1);
    const bool one_row = c.op == Op::CopyTyped || c.op == Op::MoveTyped || c.op == Op::DeleteToTrash;
    if (one_row) {
        current(1);  // BIG.BIN
    } else {
        for (int r = 0; r < 3; ++r)
            mark(r);
    }
    for (int a : c.answers)
        m_ui.answer_message(a);
    switch (c.op) {
    case Op::CopyMarked:
        pick_target("D:\\");
        CopyFiles("D:");
        break;
    case Op::CopyTyped:
        m_ui.answer_input("D:\\");
        CopyToTypedDir();
        break;
    case Op::MoveTyped:
        m_ui.answer_input("D:");
        MoveToTypedDir();
        break;
    case Op::MoveByMenu:
        pick_target("D:\\");
        MoveByMenu();
        break;
    case Op::DeleteToTrash: DeleteFiles(); break;
    }

    EXPECT_EQ(names_in(work()).size() - 1, c.work_after.size());  // zuvi.dat stays
    for (const auto& n : c.work_after)
        EXPECT_TRUE(fs::exists(work() / n)) << n;
    EXPECT_EQ(names_in(drive_root('D')), c.target_after);
    for (const auto& n : c.target_after) {
        if (n == "zuvi.dat")
            continue;
        EXPECT_EQ(read_file(drive_root('D') / n), n == "BIG.BIN" ? kBig : n == "A.TXT" ? "a" : "c") << n;
    }
    EXPECT_EQ(prompts(), c.boxes);
    // The error clip comes with every box that is neither a question nor the count.
    const bool error_box = std::any_of(c.boxes.begin(), c.boxes.end(), [](const std::string& b) {
        return b.find("か？") == std::string::npos && b.find("コピーしました") == std::string::npos;
    });
    EXPECT_EQ(played("hendesu_f.wav"), error_box);
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);
}

}  // namespace
}  // namespace zuv::testing
