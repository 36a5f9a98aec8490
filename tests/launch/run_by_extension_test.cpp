// Running the current row's file: the association search of "[Extensions]" in the system
// settings file, the command line it builds, programs through the input box, the viewer
// as the fallback, and failed starts reported with the command.
#include "launch/run_by_extension.h"
#include "support/app_fixture.h"
#include "support/source_tree.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Each case prepares a directory and an association file, makes one row current, calls
// RunByExtension with an extension and compares the recorded events. An associated program is
// started with the document's full DOS path, while the viewer gets the bare name. The fixture's
// list and select do the preparing, and list has to run before a test changes settings or the
// starter's result. Loops over cases tear the fixture down and set it up again, so that files and
// settings of one case do not reach the next.
class RunByExtensionTest : public AppTest {
protected:
    // Lists `dir` (below C:'s root; "" is the root) holding `files`, with `win_ini` as the
    // program directory's system settings file, and makes `current` the current row.
    void list(const std::string& dir, const std::vector<std::string>& files, const std::string& win_ini,
              const std::string& current)
    {
        write_file(app_dir() / "win.ini", win_ini);
        const fs::path host = dir.empty() ? drive_root('C') : drive_root('C') / dir;
        fs::create_directories(host);
        for (const auto& f : files)
            write_file(host / f, "x");
        // The files have to exist by now, because this call makes the listing that select
        // searches.
        start_main(host);
        select(current);
        m_services.log().clear();
        // A failure set by an earlier case must not carry over. Tests that want one set it after
        // list returns.
        m_services.starter().set_result(platform::Status());
        m_ui.clear_log();
    }
    void select(const std::string& name)
    {
        // Column 1 is the file name cell. If the name is not listed, the test is marked as failed
        // and the current cell stays as it was.
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == name) {
                grid().set_row(r);
                grid().set_col(1);
                return;
            }
        ADD_FAILURE() << name << " is not listed";
    }
};

// The extension is given apart from the file name because RunByExtension receives it as an
// argument. The expected start is written without the leading "start ", which the test adds.
struct AssociationCase {
    const char* what;
    std::string dir;  // below C:\ ("" is the root)
    std::string file;
    std::string ext;
    std::string section;  // the win.ini text
    std::string started;  // the one start expected
};

TEST_F(RunByExtensionTest, StartsTheAssociatedProgramOrTheViewer)
{
    const std::string both = "[Extensions]\r\nbmp=pbrush.exe ^.bmp\r\ntxt=notepad.exe ^.txt\r\n";
    // Letter case shows which way was taken: the program text of an association is upper-cased,
    // the viewer setting is used as written. For "txt=notepad.exe ^.txt" the text between "=" and
    // "^" is "notepad.exe " with its blank, so README.TXT in DOC gives "NOTEPAD.EXE
    // C:\DOC\README.TXT". Two blanks before "^" stay two, and a line without "^" gets one added.
    // An expected "notepad.exe A.TXT" therefore means that no line matched.
    const std::vector<AssociationCase> cases = {
        {"worked example", "DOC", "README.TXT", "TXT", both, "NOTEPAD.EXE C:\\DOC\\README.TXT"},
        {"drive root: no doubled backslash", "", "README.TXT", "TXT", both, "NOTEPAD.EXE C:\\README.TXT"},
        {"TX does not match a TXT line", "DOC", "A.TX", "TX", both, "notepad.exe A.TX"},
        {"TX matches its own line", "DOC", "A.TX", "TX", both + "tx=write.exe ^.tx\r\n",
         "WRITE.EXE C:\\DOC\\A.TX"},
        {"the first of two lines wins", "DOC", "A.TXT", "TXT",
         "[Extensions]\r\ntxt=first.exe ^.txt\r\ntxt=second.exe ^.txt\r\n", "FIRST.EXE C:\\DOC\\A.TXT"},
        {"a line holding [ ends the section", "DOC", "A.TXT", "TXT",
         "[Extensions]\r\nwri=write.exe ^.wri [x]\r\ntxt=notepad.exe ^.txt\r\n", "notepad.exe A.TXT"},
        {"the next section ends it", "DOC", "A.TXT", "TXT",
         "[Extensions]\r\nbmp=pbrush.exe ^.bmp\r\n[Other]\r\ntxt=notepad.exe ^.txt\r\n", "notepad.exe A.TXT"},
        {"no [Extensions] at all", "DOC", "A.TXT", "TXT", "[windows]\r\ntxt=notepad.exe ^.txt\r\n",
         "notepad.exe A.TXT"},
        {"the header must match exactly", "DOC", "A.TXT", "TXT", "[extensions]\r\ntxt=notepad.exe ^.txt\r\n",
         "notepad.exe A.TXT"},
        {"blanks or ; before = never match", "DOC", "A.TXT", "TXT",
         "[Extensions]\r\n txt=a.exe ^.txt\r\ntxt =b.exe ^.txt\r\n;txt=c.exe ^.txt\r\n\r\nno equals\r\n",
         "notepad.exe A.TXT"},
        {"BAT is no program", "DOC", "GO.BAT", "BAT", both, "notepad.exe GO.BAT"},
        {"the program text keeps its blanks", "DOC", "A.PDF", "PDF",
         "[Extensions]\r\npdf=xdg-open  ^.pdf\r\n", "XDG-OPEN  C:\\DOC\\A.PDF"},
        {"a line without ^ gets the document after a blank", "DOC", "A.TXT", "TXT",
         "[Extensions]\r\ntxt=notepad.exe\r\n", "NOTEPAD.EXE C:\\DOC\\A.TXT"},
        {"a section running to the end of the file", "DOC", "A.LZH", "LZH", "[Extensions]\nlzh=lha.exe ^.lzh",
         "LHA.EXE C:\\DOC\\A.LZH"},
        {"a name with a blank is quoted", "MY DOCS", "MY NOTE.TXT", "TXT", both,
         "NOTEPAD.EXE \"C:\\MY DOCS\\MY NOTE.TXT\""},
        {"the viewer gets a quoted bare name", "DOC", "MY NOTE.XYZ", "XYZ", both,
         "notepad.exe \"MY NOTE.XYZ\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // OTHER.BMP is a second row with an association of its own in several cases, so starting
        // the wrong row would be noticed.
        list(c.dir, {c.file, "OTHER.BMP"}, c.section, c.file);
        RunByExtension(c.ext);
        EXPECT_EQ(events(), std::vector<std::string>{"start " + c.started});
        // TearDown comes before SetUp here, and the loop ends on SetUp, because the test framework
        // runs TearDown once more after the body.
        TearDown();
        SetUp();
    }
}

TEST_F(RunByExtensionTest, TheShippedWinIniOpensCommonFilesThroughTheDesktop)
{
    // This is the file in the assets directory itself, so a change to its associations has to be
    // matched in the cases below.
    const std::string shipped = read_file(source_tree() / "assets" / "win.ini");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"NOTES.TXT", "start NOTEPAD.EXE C:\\W\\NOTES.TXT"},
        {"PHOTO.PNG", "start XDG-OPEN C:\\W\\PHOTO.PNG"},
        {"PHOTO.JPEG", "start XDG-OPEN C:\\W\\PHOTO.JPEG"},
        {"REPORT.DOCX", "start XDG-OPEN C:\\W\\REPORT.DOCX"},
        {"SHEET.ODS", "start XDG-OPEN C:\\W\\SHEET.ODS"},
        {"PAPER.PDF", "start XDG-OPEN C:\\W\\PAPER.PDF"},
        {"SONG.FLAC", "start XDG-OPEN C:\\W\\SONG.FLAC"},
        {"CLIP.MP4", "start XDG-OPEN C:\\W\\CLIP.MP4"},
        {"SRC.ZIP", "start XDG-OPEN C:\\W\\SRC.ZIP"},
        {"SRC.TAR.GZ", "start XDG-OPEN C:\\W\\SRC.TAR.GZ"},
        {"INDEX.HTML", "start IEXPLORE.EXE C:\\W\\INDEX.HTML"},
        {"OLD.LZH", "start notepad.exe OLD.LZH"},
    };
    for (const auto& [file, started] : cases) {
        SCOPED_TRACE(file);
        list("W", {file}, shipped, file);
        // The extension is the first three characters after the first dot: PHOTO.JPEG gives "JPE",
        // REPORT.DOCX gives "DOC" and SRC.TAR.GZ gives "TAR". Longer extensions are therefore
        // found through their three-letter lines. LZH has no matching line and falls back to the
        // viewer.
        const std::string rest = file.substr(file.find('.') + 1);
        RunByExtension(rest.substr(0, 3));
        EXPECT_EQ(events(), std::vector<std::string>{started});
        TearDown();
        SetUp();
    }
}

TEST_F(RunByExtensionTest, TheSectionIsReadAfreshOnEveryCall)
{
    list("DOC", {"A.TXT"}, "[Extensions]\r\n", "A.TXT");
    RunByExtension("TXT");
    // The file changes while the main window stays open. The first call found an empty section and
    // used the viewer, and the second must find the new line without any reload.
    write_file(app_dir() / "win.ini", "[Extensions]\r\ntxt=write.exe ^.txt\r\n");
    RunByExtension("TXT");
    EXPECT_EQ(events(),
              (std::vector<std::string>{"start notepad.exe A.TXT", "start WRITE.EXE C:\\DOC\\A.TXT"}));
}

TEST_F(RunByExtensionTest, ProgramsAreOfferedAsAnEditableCommandLine)
{
    // The lines for exe and com are a trap: if programs went through the association search,
    // wrong.exe would appear among the starts.
    const std::string ini = "[Extensions]\r\nexe=wrong.exe ^.exe\r\ncom=wrong.exe ^.com\r\n";
    struct Case {
        const char* file;
        const char* ext;
        std::string answer;
        std::vector<std::string> started;
    };
    // The answer is started as typed, with or without a parameter, and an empty answer starts
    // nothing.
    const std::vector<Case> cases = {
        {"RUN.EXE", "EXE", "RUN.EXE", {"start RUN.EXE"}},
        {"RUN.EXE", "EXE", "RUN.EXE /X", {"start RUN.EXE /X"}},
        {"TOOL.COM", "COM", "TOOL.COM", {"start TOOL.COM"}},
        {"RUN.EXE", "EXE", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " answered [" + c.answer + "]");
        list("BIN", {c.file}, ini, c.file);
        // The box is answered during the call below, so the answer must be waiting beforehand.
        m_ui.answer_input(c.answer);
        RunByExtension(c.ext);
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        // The file name appears twice: in the prompt, followed by the fixed text, and as the
        // command line offered for editing.
        EXPECT_EQ(m_ui.boxes()[0],
                  (ui::testing::Box{ui::testing::Box::Kind::Input, std::string(c.file) + "を実行します", 0,
                                    "ファイルの実行", c.file}));
        // Only starts are kept, so other entries in the log do not affect the comparison.
        std::vector<std::string> started;
        for (const auto& e : events())
            if (e.rfind("start ", 0) == 0)
                started.push_back(e);
        EXPECT_EQ(started, c.started);
        TearDown();
        SetUp();
    }
}

TEST_F(RunByExtensionTest, FailedStartsAreReportedWithTheCommand)
{
    struct Case {
        const char* what;
        std::string view;  // the viewer setting
        bool remove_file;  // the document is gone since the listing
        bool starter_fails;
        std::string ext;
        std::vector<std::string> expected;
    };
    const std::string ini = "[Extensions]\r\ntxt=notepad.exe ^.txt\r\n";
    const std::string missing = "ファイルが見つかりません";
    // When the starter fails, the attempt is logged first and the message names the program that
    // was not found. When the document is gone there is no start event at all: the failure is
    // found before the starter is called, and the message quotes the whole command. The empty
    // viewer setting also fails before a start, and its command is just the blank and the name.
    // "XYZ" leads to the viewer although the file is A.TXT, because the argument decides and not
    // the name.
    const std::vector<Case> cases = {
        {"program not installed",
         "notepad.exe",
         false,
         true,
         "TXT",
         {"start NOTEPAD.EXE C:\\DOC\\A.TXT", "play Z:\\zuv\\hendesu_f.wav",
          "msgbox 48 ZUV プログラムが見つかりません: gedit (NOTEPAD.EXE)。オプションで設定してください。"}},
        {"viewer not installed",
         "notepad.exe",
         false,
         true,
         "XYZ",
         {"start notepad.exe A.TXT", "play Z:\\zuv\\hendesu_f.wav",
          "msgbox 48 ZUV プログラムが見つかりません: gedit (notepad.exe)。オプションで設定してください。"}},
        {"document gone",
         "notepad.exe",
         true,
         false,
         "TXT",
         {"play Z:\\zuv\\hendesu_f.wav",
          "msgbox 48 ZUV 次のコマンドを起動できませんでした。\r\nNOTEPAD.EXE C:\\DOC\\A.TXT\r\n" + missing}},
        {"viewer on a gone document",
         "notepad.exe",
         true,
         false,
         "XYZ",
         {"play Z:\\zuv\\hendesu_f.wav",
          "msgbox 48 ZUV 次のコマンドを起動できませんでした。\r\nnotepad.exe A.TXT\r\n" + missing}},
        {"empty viewer setting",
         "",
         false,
         false,
         "XYZ",
         {"play Z:\\zuv\\hendesu_f.wav", "msgbox 48 ZUV 次のコマンドを起動できませんでした。\r\n A.TXT\r\n" +
                                             platform::system_error_text(5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list("DOC", {"A.TXT"}, ini, "A.TXT");
        // Both settings are changed after list, so that its start of the main window cannot
        // replace them. With the sound on, a failure plays a clip.
        settings().SoundOn = true;
        settings().ViewerProg = c.view;
        // The file is removed only now, so its row is still in the listing and still current.
        if (c.remove_file)
            fs::remove(drive_root('C') / "DOC" / "A.TXT");
        // This has to follow list, which sets the starter back to success.
        if (c.starter_fails)
            m_services.starter().set_result(platform::Status::failure(platform::kFileNotFound));
        m_ui.answer_message(ui::kIdOk);
        RunByExtension(c.ext);
        EXPECT_EQ(events(), c.expected);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace zuv::testing

namespace zuv::testing {
namespace {

// Twins in another letter case: the second one runs its own document, through its
// association and, without one, in the viewer.
TEST_F(RunByExtensionTest, ACaseTwinRunsItsOwnFile)
{
    const struct {
        const char* what;
        std::string section;
        // The path ends in read.txt as the file is spelled. Upper-casing applies to the program
        // text and leaves the document's name alone.
        std::string started;
    } cases[] = {
        {"association", "[Extensions]\r\ntxt=notepad.exe ^.txt\r\n", "NOTEPAD.EXE C:\\DOC\\read.txt"},
        {"viewer", "[Extensions]\r\n", "notepad.exe read.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both twins exist in each round, so starting READ.TXT by mistake would show in the event.
        // The rounds share one fixture: the second writes the same two files again and replaces
        // the association file.
        list("DOC", {"READ.TXT", "read.txt"}, c.section, "read.txt");
        RunByExtension("TXT");
        EXPECT_EQ(events(), std::vector<std::string>{"start " + c.started});
    }
}

}  // namespace
}  // namespace zuv::testing
