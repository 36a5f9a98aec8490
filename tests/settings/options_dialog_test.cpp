// The options dialog: it opens from the settings in memory over the current directory's
// programs, its small buttons copy the chosen program, "登録" writes the seven lines and the
// values in memory, "ｷｬﾝｾﾙ" leaves the file untouched, and a failed write loses nothing.
#include <algorithm>
#include <chrono>

#include "core/program_identity.h"
#include "settings/options_dialog.h"
#include "settings/settings_file.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

const char kStartIni[] = "[ZUV.INI]\r\nSubDir = True\r\nSound = False\r\nView = less\r\nEditor = vi\r\n"
                         "FileMan = mc\r\nDlist = CD\r\n; a comment\r\n";

class OptionsDialogTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Replaces the map of the base fixture, which holds C alone. C stays first because
        // map_drives makes the first drive the current one.
        map_drives({{'C', platform::kDriveFixed, ""}, {'D', platform::kDriveRemovable, "CARD"}});
        write_file(drive_root('C') / "bin" / "EDIT.EXE", "");
        write_file(drive_root('C') / "bin" / "MORE.COM", "");
        write_file(drive_root('C') / "bin" / "readme.txt", "");
        write_file(drive_root('C') / "bin" / "geany", "#!/bin/sh\n");
        // geany has no extension, so its execute permission is what gets it into the list of
        // programs, from which readme.txt is left out.
        fs::permissions(drive_root('C') / "bin" / "geany", fs::perms::owner_exec, fs::perm_options::add);
        write_file(drive_root('C') / "ROOT.EXE", "");
        write_file(ini(), kStartIni);
        start_main(drive_root('C') / "bin");
    }
    void TearDown() override
    {
        // The base TearDown destroys form1 and form4 but not this form, so it goes here, while the
        // directories still exist.
        form5.destroy();
        AppTest::TearDown();
    }
    fs::path ini() const { return app_dir() / "zuv.ini"; }

    // Opens the dialog and runs `script` on it while it is shown.
    void open(std::function<void(Form5&)> script)
    {
        m_ui.on_modal("Form5", [script](ui::Form& f) { script(static_cast<Form5&>(f)); });
        OpenOptionsDialog();
    }
};

TEST_F(OptionsDialogTest, OpensFromTheSettingsInMemoryOverTheCurrentDirectorysPrograms)
{
    settings().SoundOn = true;  // changed in memory only: the dialog shows memory, not the file
    settings().ListAttr = 0;
    open([](Form5& f) {
        EXPECT_EQ(f.caption(), "オプション登録");
        EXPECT_EQ(f.left(), (1280 * 15 - f.width()) / 2);
        EXPECT_EQ(f.top(), (1024 * 15 - f.height()) / 2);
        EXPECT_TRUE(f.Check1.checked());
        EXPECT_FALSE(f.Check2.checked());
        EXPECT_EQ(f.Text1.text(), "less");
        EXPECT_EQ(f.Text2.text(), "vi");
        EXPECT_EQ(f.Text3.text(), "mc");
        EXPECT_EQ(f.Text4.text(), "CD");
        EXPECT_EQ(f.Drive1.drive_letter(), 'C');
        EXPECT_EQ(f.Dir1.path(), "C:\\bin");
        EXPECT_EQ(f.File1.path(), "C:\\bin");
        std::vector<std::string> names;
        for (int i = 0; i < f.File1.list_count(); ++i)
            names.push_back(f.File1.list(i));
        EXPECT_EQ(names, (std::vector<std::string>{"EDIT.EXE", "geany", "MORE.COM"}));
        f.Command2.user_click();
    });
    EXPECT_FALSE(form5.loaded());
}

TEST_F(OptionsDialogTest, TabGoesThroughTheControlsInTheirOrder)
{
    open([](Form5& f) {
        std::vector<std::string> order;
        for (int i = 0; i < 15; ++i) {
            order.push_back(f.focused() ? f.focused()->name() : "-");
            f.focus_next();
        }
        EXPECT_EQ(order, (std::vector<std::string>{"Check2", "Check1", "Drive1", "Dir1", "Command1",
                                                   "Command2", "File1", "Text1", "Text2", "Text3", "Command3",
                                                   "Command4", "Command5", "Text4", "Check2"}));
        f.Command2.user_click();
    });
}

TEST_F(OptionsDialogTest, RegisterWritesTheSevenLinesThenTheValuesInMemory)
{
    open([](Form5& f) {
        f.Check2.set_checked(false);
        f.Check1.set_checked(true);
        // In CP932 the second byte of 表 is 5C, the code of the backslash, so a path split or
        // escaped byte by byte would come out damaged.
        f.Text1.user_set_text("C:\\表示\\VIEW.EXE");
        f.Text2.user_set_text("  gedit --new-window ");
        f.Text3.user_set_text("");
        f.Text4.user_set_text("CDEFGHIJK");
        f.Command1.user_click();
    });
    EXPECT_FALSE(form5.loaded());
    // The file is written as a whole and not edited line by line, so the comment line of kStartIni
    // is gone. The blanks typed around the editor still stand in it; they are dropped only on
    // reading.
    EXPECT_EQ(read_file(ini()),
              "[ZUV.INI]\r\nSubDir = False\r\nSound = True\r\nView = C:\\\x95\x5c\x8e\xa6\\VIEW.EXE\r\n"
              "Editor =   gedit --new-window \r\nFileMan = \r\nDlist = CDEFGHIJK\r\n");
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_TRUE(settings().SoundOn);
    EXPECT_EQ(settings().ViewerProg, "C:\\表示\\VIEW.EXE");
    EXPECT_EQ(settings().EditorProg, "  gedit --new-window ");
    EXPECT_EQ(settings().FileManProg, "");
    EXPECT_EQ(settings().DList, "CDEFGHIJK");

    // Read back as the next start reads it: the values as typed, blanks around them aside.
    Settings again;
    ASSERT_TRUE(read_settings(again));
    EXPECT_EQ(again.ListAttr, 0);
    EXPECT_TRUE(again.SoundOn);
    EXPECT_EQ(again.ViewerProg, "C:\\表示\\VIEW.EXE");
    EXPECT_EQ(again.EditorProg, "gedit --new-window");
    EXPECT_EQ(again.FileManProg, "");
    EXPECT_EQ(again.DList, "CDEFGHIJK");
}

TEST_F(OptionsDialogTest, CancelLeavesTheFileItsTimeStampAndTheSettingsAlone)
{
    // Two days back, so that even a rewrite with identical bytes would show in the time stamp.
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(ini(), old_time);
    const Settings before = settings();
    open([](Form5& f) {
        f.Check2.set_checked(false);
        f.Text1.user_set_text("other");
        f.Command2.user_click();
    });
    EXPECT_FALSE(form5.loaded());
    EXPECT_EQ(read_file(ini()), kStartIni);
    EXPECT_EQ(fs::last_write_time(ini()), old_time);
    EXPECT_EQ(settings().ListAttr, before.ListAttr);
    EXPECT_EQ(settings().ViewerProg, before.ViewerProg);

    // The next opening starts from the settings again, not from what was typed.
    open([](Form5& f) {
        EXPECT_EQ(f.Text1.text(), "less");
        EXPECT_TRUE(f.Check2.checked());
        f.Command2.user_click();
    });
}

TEST_F(OptionsDialogTest, AFailedWriteKeepsTheFileTheSettingsAndTheDialog)
{
    struct Case {
        const char* what;
        // The text typed as viewer. The second case uses an emoji in UTF-8, which CP932 has no
        // code for, so the write fails on the text although the file itself could be replaced.
        const char* viewer;
        bool ini_is_directory;
    } cases[] = {
        {"the file cannot be replaced", "new.exe", true},
        {"a character the file cannot hold", "\xF0\x9F\x98\x80.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before may have left a directory with something in it, which a plain remove
        // would refuse.
        fs::remove_all(ini());
        if (c.ini_is_directory)
            fs::create_directories(ini() / "x");
        else
            write_file(ini(), kStartIni);
        const Settings before = settings();
        // The log is emptied in each pass, so that the single box expected below belongs to this
        // pass.
        m_ui.clear_log();
        // Queued ahead, because the message comes up inside the click on Command1.
        m_ui.answer_message(ui::kIdOk);
        open([&](Form5& f) {
            f.Text1.user_set_text(c.viewer);
            f.Command1.user_click();
            EXPECT_TRUE(f.loaded()) << "the dialog stays open with what was typed";
            EXPECT_EQ(f.Text1.text(), c.viewer);
            f.Command2.user_click();
        });
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].style, ui::kMbOk | ui::kMbExclamation);
        EXPECT_FALSE(m_ui.boxes()[0].prompt.empty());
        EXPECT_EQ(settings().ViewerProg, before.ViewerProg);
        if (!c.ini_is_directory)
            EXPECT_EQ(read_file(ini()), kStartIni);
        else
            EXPECT_TRUE(fs::is_directory(ini()));
    }
}

TEST_F(OptionsDialogTest, SmallButtonsPutTheChosenProgramIntoTheirBox)
{
    open([](Form5& f) {
        struct Case {
            const char* dir;
            const char* file;
            ui::CommandButton* button;
            ui::TextBox* box;
            const char* expected;
        } cases[] = {
            {"C:\\bin", "EDIT.EXE", &f.Command3, &f.Text1, "C:\\bin\\EDIT.EXE"},
            {"C:\\bin", "geany", &f.Command4, &f.Text2, "C:\\bin\\geany"},
            {"C:\\", "ROOT.EXE", &f.Command5, &f.Text3, "C:\\ROOT.EXE"},  // one "\" at the root
        };
        for (const Case& c : cases) {
            ASSERT_TRUE(f.Dir1.set_path(c.dir));
            EXPECT_EQ(f.File1.path(), c.dir);
            int index = -1;
            for (int i = 0; i < f.File1.list_count(); ++i)
                if (f.File1.list(i) == c.file)
                    index = i;
            ASSERT_GE(index, 0) << c.file;
            f.File1.user_click(index);
            c.button->user_click();
            EXPECT_EQ(c.box->text(), c.expected);
        }
        // Without a chosen file the typed text stays.
        ASSERT_TRUE(f.Dir1.set_path("C:\\bin"));
        f.Text1.user_set_text("typed");
        f.Command3.user_click();
        EXPECT_EQ(f.Text1.text(), "typed");
        f.Command2.user_click();
    });
}

TEST_F(OptionsDialogTest, ADriveThatCannotBeReadIsRefusedWithABeep)
{
    fs::remove_all(drive_root('D'));  // the medium is gone
    open([this](Form5& f) {
        m_services.log().clear();
        (void)f.Drive1.set_drive("d:");
        EXPECT_NE(std::find(events().begin(), events().end(), "beep"), events().end());
        EXPECT_EQ(f.Drive1.drive_letter(), 'C');
        EXPECT_EQ(f.Dir1.path(), "C:\\bin");
        f.Command2.user_click();
    });
}

}  // namespace
}  // namespace zuv::testing
