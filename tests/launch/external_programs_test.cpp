// The viewer, editor and file manager starts, the start with parameters, and the viewer on
// a name: what is started for which cell, the refusals, and failed starts reported.
#include <algorithm>

#include "launch/external_programs.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// A prepared directory is listed, the grid is put on a chosen cell, a start function is called,
// and the event log is compared with what should have been started, beeped or shown. The log, the
// settings, the grid cell and the queued answers are shared state held by the fixture. Answers
// have to be queued and the log cleared before the call under test. The starter is a recording one
// whose result a test can choose, so failures can be played through as well.
class ExternalProgramsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The settings and the files are written before start_main, which takes up the former and
        // lists the latter. With Sound off, a refusal shows in the log as "beep".
        write_file(app_dir() / "zuv.ini",
                   "[ZUV.INI]\r\nSubDir = True\r\nSound = False\r\nView = viewer.exe\r\n"
                   "Editor = editor.exe\r\nFileMan = winfile.exe\r\nDlist = C\r\n");
        write_file(drive_root('C') / "w" / "NOTE.TXT", "x");
        write_file(drive_root('C') / "w" / "MY NOTE.TXT", "x");
        write_file(drive_root('C') / "w" / "a[1].txt", "x");  // a file whose name holds "["
        fs::create_directories(drive_root('C') / "w" / "SUB");
        start_main(drive_root('C') / "w");
        // Starting the main window may log events of its own. They are dropped so that tests can
        // compare the whole log.
        m_services.log().clear();
        m_ui.clear_log();
    }
    int row_of(const std::string& name)
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name)
                return r;
        ADD_FAILURE() << name << " is not listed";
        // The failure is already recorded. Row 0 merely lets the caller go on with a row number.
        return 0;
    }
    void go(const std::string& name, int col)
    {
        grid().set_row(row_of(name));
        grid().set_col(col);
    }
};

TEST_F(ExternalProgramsTest, ViewerAndEditorStartOnAFileNameCellOnly)
{
    struct Case {
        const char* what;
        // The functions under test take no arguments and read the current cell, so a plain
        // function pointer is enough to run them all in one loop.
        void (*start)();
        std::string row;
        int col;
        std::string event;
    };
    // Two conditions are covered: the column must be 1, and the row must be a file. The parent row
    // and SUB fail the second although their column is right, and the "[" inside a[1].txt must not
    // make that file count as a directory.
    const std::vector<Case> cases = {
        {"editor on a file", StartEditorOnCurrent, "NOTE.TXT", 1, "start editor.exe NOTE.TXT"},
        {"viewer on a file", StartViewerOnCurrent, "NOTE.TXT", 1, "start viewer.exe NOTE.TXT"},
        {"a name with a blank is quoted", StartViewerOnCurrent, "MY NOTE.TXT", 1,
         "start viewer.exe \"MY NOTE.TXT\""},
        {"editor on a name holding [", StartEditorOnCurrent, "a[1].txt", 1, "start editor.exe a[1].txt"},
        {"viewer on a name holding [", StartViewerOnCurrent, "a[1].txt", 1, "start viewer.exe a[1].txt"},
        {"editor in the comment column", StartEditorOnCurrent, "NOTE.TXT", 2, "beep"},
        {"viewer in the size column", StartViewerOnCurrent, "NOTE.TXT", 3, "beep"},
        {"viewer on the parent row", StartViewerOnCurrent, "..", 1, "beep"},
        {"editor on a directory row", StartEditorOnCurrent, "SUB", 1, "beep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        go(c.row, c.col);
        // The log is cleared after the move and before the start, so the comparison below admits
        // exactly one event.
        m_services.log().clear();
        c.start();
        EXPECT_EQ(events(), std::vector<std::string>{c.event});
    }
}

TEST_F(ExternalProgramsTest, RefusalPlaysTheClipWhenTheSoundIsOn)
{
    // The setting is changed in memory after the start-up read. The clip then takes the place of
    // the beep, since the log must hold nothing else.
    settings().SoundOn = true;
    go("..", 1);
    StartEditorOnCurrent();
    EXPECT_EQ(events(), std::vector<std::string>{"play Z:\\zuv\\dameyo_f.wav"});
}

TEST_F(ExternalProgramsTest, FileManagerStartsWhateverTheCell)
{
    for (int col : {0, 1, 2, 4}) {
        go("SUB", col);
        StartFileManager();
    }
    // The log is not cleared between the four calls, so it must hold exactly one start per column
    // and no beep.
    EXPECT_EQ(events(), std::vector<std::string>(4, "start winfile.exe"));
}

TEST_F(ExternalProgramsTest, StartWithParametersOffersTheNameAndStartsTheAnswer)
{
    go("NOTE.TXT", 2);
    // Answers are used up in order: the first call gets a command line, the second an empty text,
    // which starts nothing. The cell is in the comment column, yet both boxes offer the file name.
    m_ui.answer_input("write.exe NOTE.TXT");
    m_ui.answer_input("");
    StartWithParameters("必要ならパラメータを追加してください。");
    StartWithParameters("コマンドを実行します。");
    EXPECT_EQ(m_ui.log(),
              (std::vector<std::string>{"inputbox 実行 必要ならパラメータを追加してください。 [NOTE.TXT]",
                                        "inputbox 実行 コマンドを実行します。 [NOTE.TXT]"}));
    EXPECT_EQ(std::count(events().begin(), events().end(), "start write.exe NOTE.TXT"), 1);
    // Every start is counted, whatever its command, to show that the empty answer caused none. The
    // rfind call with position 0 tests for a prefix.
    EXPECT_EQ(std::count_if(events().begin(), events().end(),
                            [](const std::string& e) { return e.rfind("start", 0) == 0; }),
              1);
}

TEST_F(ExternalProgramsTest, OpenWithViewerNeedsNoFileNameCell)
{
    write_file(drive_root('C') / "w" / "README", "x");
    // On this cell StartViewerOnCurrent would refuse. OpenWithViewer goes by its argument alone,
    // and README was even written after the directory was listed.
    go("SUB", 2);
    OpenWithViewer("README");
    EXPECT_EQ(events(), std::vector<std::string>{"start viewer.exe README"});
}

TEST_F(ExternalProgramsTest, FailedStartsAreReported)
{
    struct Case {
        const char* what;
        std::string file_manager;
        bool starter_fails;
        std::string message;
    };
    // The message names the host program and adds the configured one in parentheses when the two
    // differ. "C:\TOOLS\FM.EXE /N" becomes "fm (C:\TOOLS\FM.EXE)": the parameter is dropped, and
    // the host name loses directory and extension and is lower-cased. "thunar" is the same in both
    // forms and appears once. The empty setting is reported although the starter would succeed,
    // and the empty command leaves a blank line in the message.
    const std::vector<Case> cases = {
        {"file manager not installed", "winfile.exe", true,
         "プログラムが見つかりません: nautilus (winfile.exe)。オプションで設定してください。"},
        {"a program of its own not installed", "C:\\TOOLS\\FM.EXE /N", true,
         "プログラムが見つかりません: fm (C:\\TOOLS\\FM.EXE)。オプションで設定してください。"},
        {"a host program not installed", "thunar", true,
         "プログラムが見つかりません: thunar。オプションで設定してください。"},
        {"empty setting", "", false,
         "次のコマンドを起動できませんでした。\r\n\r\n" +
             platform::system_error_text(platform::kInvalidCall)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_services.log().clear();
        m_ui.clear_log();
        settings().FileManProg = c.file_manager;
        m_services.starter().set_result(c.starter_fails ? platform::Status::failure(platform::kFileNotFound)
                                                        : platform::Status());
        m_ui.answer_message(ui::kIdOk);
        StartFileManager();
        ASSERT_FALSE(events().empty());
        // Only the last two events are compared, because an attempted start may stand before them
        // in the log.
        EXPECT_EQ(events().back(), "msgbox 48 ZUV " + c.message);
        EXPECT_EQ(events()[events().size() - 2], "beep");
    }
}

}  // namespace
}  // namespace zuv::testing

namespace zuv::testing {
namespace {

// Twins in another letter case: each row's viewer, editor and parameter start name its own
// file, the one that resolves to it before any twin.
TEST_F(ExternalProgramsTest, EachCaseTwinStartsOnItsOwnFile)
{
    // The fixture already holds NOTE.TXT, so this needs a host file system that tells letter case
    // apart.
    write_file(drive_root('C') / "w" / "note.txt", "small");
    // The fixture listed the directory before the twin existed, so it has to be listed again.
    ListDirectory("*.*");
    const auto& s = listing();
    int small = -1;
    for (int r = 0; r < s.NumRows(); ++r)
        if (s.host_name(r) == "note.txt")
            small = r;
    // Without this stop a missing row would pass -1 on to the grid.
    ASSERT_GE(small, 0);
    struct Case {
        const char* what;
        void (*start)();
        std::string event;
    } cases[] = {
        {"viewer", StartViewerOnCurrent, "start viewer.exe note.txt"},
        {"editor", StartEditorOnCurrent, "start editor.exe note.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid().set_row(small);
        grid().set_col(1);
        m_services.log().clear();
        c.start();
        EXPECT_EQ(events(), std::vector<std::string>{c.event});
    }
    grid().set_row(small);
    grid().set_col(1);
    m_ui.clear_log();
    // The empty answer closes the box without a start. Only the text offered in it matters here.
    m_ui.answer_input("");
    StartWithParameters("実行するコマンドライン");
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().default_text, "note.txt");
}

}  // namespace
}  // namespace zuv::testing
