// The settings file: key words anywhere in a line, the defaults only for a missing file,
// and reading back what the options dialog writes.
#include "core/program_identity.h"
#include "platform/app_dir.h"
#include "settings/settings_file.h"
#include "settings/settings_state.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

TEST(SettingsLine, KeyWordsAnywhereAndTrueInAnyCase)
{
    struct Case {
        const char* line;
        int list_attr;
        bool sound;
    } cases[] = {
        {"SubDir = True", 16, false},       {"subdir=tRuE", 16, false}, {"SubDir = False", 0, false},
        {"Sound = TRUE", 0, true},          {"Sound = yes", 0, false},  {"Sound = 1", 0, false},
        {"  sound   =   true   ", 0, true},
    };
    // The word TRUE switches a value on in any letter case. Other words do not, so "Sound = 1" and
    // "Sound = yes" leave the sound off.
    for (const auto& c : cases) {
        Settings s;
        apply_settings_line(s, c.line);
        EXPECT_EQ(s.ListAttr, c.list_attr) << c.line;
        EXPECT_EQ(s.SoundOn, c.sound) << c.line;
    }
}

TEST(SettingsLine, OneLineCanSetSeveralValues)
{
    Settings s;
    // The line begins with neither key, yet holds "Editor" inside "MyEditor" and "VIEW" inside the
    // path. Both programs therefore take the text after "=", without the trailing blanks, and
    // FileMan, which the line lacks, stays empty.
    apply_settings_line(s, "MyEditor = C:\\VIEW\\ED.EXE  ");
    EXPECT_EQ(s.EditorProg, "C:\\VIEW\\ED.EXE");
    EXPECT_EQ(s.ViewerProg, "C:\\VIEW\\ED.EXE");
    EXPECT_EQ(s.FileManProg, "");

    Settings t;
    apply_settings_line(t, "Dlist   CDE");
    EXPECT_EQ(t.DList, "Dlist   CDE");  // no "=": the whole line without leading blanks
}

TEST(SettingsLine, LineBeginningWithAKeySetsThatKeyAlone)
{
    struct Case {
        const char* line;
        Settings want;
    };
    // Builds the wanted result from a state in which each field differs from its empty or false
    // value. A line that touches a second key by mistake then shows up as a lost "old", 16 or
    // true.
    auto with = [](auto set) {
        Settings s;
        s.ListAttr = 16;
        s.SoundOn = true;
        s.ViewerProg = s.EditorProg = s.FileManProg = s.DList = "old";
        set(s);
        return s;
    };
    // The values hold other key words on purpose. "SubDir = False VIEW" has to bring ListAttr from
    // 16 to 0 and leave ViewerProg at "old".
    const Case cases[] = {
        {"Editor = C:\\VIEW\\ED.EXE", with([](Settings& s) { s.EditorProg = "C:\\VIEW\\ED.EXE"; })},
        {"View = C:\\EDITOR\\FILEMAN\\V.EXE",
         with([](Settings& s) { s.ViewerProg = "C:\\EDITOR\\FILEMAN\\V.EXE"; })},
        {"FileMan = C:\\SUBDIR\\FM.EXE", with([](Settings& s) { s.FileManProg = "C:\\SUBDIR\\FM.EXE"; })},
        {"Dlist = SOUNDZ", with([](Settings& s) { s.DList = "SOUNDZ"; })},
        {"  Dlist   =   CD  ", with([](Settings& s) { s.DList = "CD"; })},
        {"SubDir = False VIEW", with([](Settings& s) { s.ListAttr = 0; })},
        {"sound= false DLIST", with([](Settings& s) { s.SoundOn = false; })},
        // No "=" right after the key: key words anywhere, as before.
        {"Viewer = less", with([](Settings& s) { s.ViewerProg = "less"; })},
        {"Sound off SubDir", with([](Settings& s) {
             // The line has no "=" and no TRUE, so both of the keys found in it go to off.
             s.SoundOn = false;
             s.ListAttr = 0;
         })},
    };
    for (const auto& c : cases) {
        // An empty change gives the same starting state that the wanted values were built from.
        Settings s = with([](Settings&) {});
        apply_settings_line(s, c.line);
        EXPECT_EQ(s.ListAttr, c.want.ListAttr) << c.line;
        EXPECT_EQ(s.SoundOn, c.want.SoundOn) << c.line;
        EXPECT_EQ(s.ViewerProg, c.want.ViewerProg) << c.line;
        EXPECT_EQ(s.EditorProg, c.want.EditorProg) << c.line;
        EXPECT_EQ(s.FileManProg, c.want.FileManProg) << c.line;
        EXPECT_EQ(s.DList, c.want.DList) << c.line;
    }
}

class SettingsFileTest : public AppTest {};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults)
{
    program().AppDir = platform::app_dir();
    ASSERT_TRUE(read_settings(settings()));
    EXPECT_FALSE(settings().SoundOn);
    EXPECT_EQ(settings().ViewerProg, "notepad.exe");
    EXPECT_EQ(settings().EditorProg, "notepad.exe");
    EXPECT_EQ(settings().FileManProg, "winfile.exe");
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_EQ(settings().DList, "");
}

TEST_F(SettingsFileTest, OnlyTheHeaderLineGivesEmptyValuesNotDefaults)
{
    // The file exists, so the notepad.exe and winfile.exe defaults must not come in. Keys it does
    // not mention read as empty, and the read still counts as a success.
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\n");
    program().AppDir = platform::app_dir();
    ASSERT_TRUE(read_settings(settings()));
    EXPECT_FALSE(settings().SoundOn);
    EXPECT_EQ(settings().ListAttr, 0);
    EXPECT_EQ(settings().ViewerProg, "");
    EXPECT_EQ(settings().EditorProg, "");
    EXPECT_EQ(settings().FileManProg, "");
}

TEST_F(SettingsFileTest, WrittenFileReadsBackAsTyped)
{
    program().AppDir = platform::app_dir();
    SettingsValues v{true, true, "less", "vi -n", "C:\\BIN\\FM.EXE", "CDZ"};
    ASSERT_TRUE(write_settings(settings(), v));
    // The whole file is compared byte for byte, so the header, the order of the keys, the spelling
    // of True and the CR LF line ends are all fixed here.
    EXPECT_EQ(read_file(app_dir() / "zuv.ini"),
              "[ZUV.INI]\r\nSubDir = True\r\nSound = True\r\nView = less\r\nEditor = vi -n\r\n"
              "FileMan = C:\\BIN\\FM.EXE\r\nDlist = CDZ\r\n");
    // A new object is read into, because settings() was already passed to write_settings and could
    // hold the values without any reading.
    Settings fresh;
    ASSERT_TRUE(read_settings(fresh));
    EXPECT_EQ(fresh.ListAttr, 16);
    EXPECT_TRUE(fresh.SoundOn);
    EXPECT_EQ(fresh.ViewerProg, "less");
    EXPECT_EQ(fresh.EditorProg, "vi -n");
    EXPECT_EQ(fresh.FileManProg, "C:\\BIN\\FM.EXE");
    EXPECT_EQ(fresh.DList, "CDZ");
}

TEST_F(SettingsFileTest, ValuesHoldingKeyWordsReadBackAsTyped)
{
    program().AppDir = platform::app_dir();
    // Each path holds the key word of another line, and FileMan even holds SUBDIR and TRUE. They
    // survive because a line that begins with a key and "=" sets that key alone.
    const SettingsValues v{
        false, false, "C:\\EDITOR\\VIEW.EXE", "C:\\VIEW\\ED.EXE", "C:\\SUBDIR\\TRUE\\FM.EXE", "SOUND"};
    ASSERT_TRUE(write_settings(settings(), v));
    Settings fresh;
    ASSERT_TRUE(read_settings(fresh));
    EXPECT_EQ(fresh.ListAttr, 0);
    EXPECT_FALSE(fresh.SoundOn);
    EXPECT_EQ(fresh.ViewerProg, v.View);
    EXPECT_EQ(fresh.EditorProg, v.Editor);
    EXPECT_EQ(fresh.FileManProg, v.FileMan);
    EXPECT_EQ(fresh.DList, v.Dlist);
}

TEST_F(SettingsFileTest, JapaneseValuesAreCp932OnDisk)
{
    program().AppDir = platform::app_dir();
    ASSERT_TRUE(write_settings(settings(), {false, false, "表示", "", "", ""}));
    const std::string bytes = read_file(app_dir() / "zuv.ini");
    // The second byte of the first character is 0x5C, the code of the backslash, so the value must
    // pass through as whole characters. The source text is UTF-8 and the four bytes are its CP932
    // form.
    EXPECT_NE(bytes.find("View = \x95\x5c\x8e\xa6\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zuv::testing
