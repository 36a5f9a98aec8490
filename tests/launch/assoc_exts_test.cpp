// The association list from the "[Extensions]" section of the system settings file.
#include "launch/assoc_exts.h"
#include "platform/app_dir.h"
#include "platform/dos_names.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

// Each test writes a settings file, calls LoadAssocExts and compares the string it leaves in the
// listing state. That string starts as one blank, and each line read adds a blank and its
// upper-cased text up to "=". The main window is not started, so SetUp sets AppDir itself.
class AssocExtsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        program().AppDir = platform::app_dir();
    }
};

TEST_F(AssocExtsTest, SectionLinesUpToTheNextSection)
{
    write_file(app_dir() / "win.ini",
               "[windows]\r\ntxt=wrong.exe ^.txt\r\n"
               "[Extensions]\r\ntxt=notepad.exe ^.txt\r\nbmp=pbrush.exe ^.bmp\r\n\r\n"
               "no equals sign\r\n;doc=x ^.doc\r\nwri=write.exe ^.wri [x]\r\npdf=xdg-open ^.pdf\r\n");
    LoadAssocExts();
    // The empty line and the line without "=" add just their blank, hence three blanks before
    // ";DOC=". The "[" in the wri line ends the section, so PDF is absent.
    EXPECT_EQ(listing().AssocExts(), "  TXT= BMP=   ;DOC=");
}

TEST_F(AssocExtsTest, HeaderMustMatchExactly)
{
    write_file(app_dir() / "win.ini", "[extensions]\r\ntxt=a ^.txt\r\n [Extensions]\r\nbmp=b ^.bmp\r\n");
    LoadAssocExts();
    EXPECT_EQ(listing().AssocExts(), " ");
}

TEST_F(AssocExtsTest, SectionRunningToTheEndOfTheFileAndMissingFile)
{
    write_file(app_dir() / "win.ini", "[Extensions]\nlzh=lha.exe ^.lzh");
    LoadAssocExts();
    EXPECT_EQ(listing().AssocExts(), "  LZH=");
    std::filesystem::remove(app_dir() / "win.ini");
    // Loading again replaces the earlier list, so LZH must be gone.
    LoadAssocExts();
    EXPECT_EQ(listing().AssocExts(), " ");
}

TEST_F(AssocExtsTest, WindirNamesTheDirectoryAsDosOrHostPath)
{
    const fs::path windows = drive_root('C') / "windows";
    write_file(windows / "win.ini", "[Extensions]\r\ndoc=write.exe ^.doc\r\n");
    for (const std::string& value : {std::string("C:\\WINDOWS"), windows.string()}) {
        setenv("windir", value.c_str(), 1);
        EXPECT_EQ(platform::ascii_upper(system_settings_path()), "C:\\WINDOWS\\WIN.INI") << value;
        LoadAssocExts();
        EXPECT_EQ(listing().AssocExts(), "  DOC=") << value;
    }
    // The environment belongs to the whole process and would redirect later tests.
    unsetenv("windir");
}

}  // namespace
}  // namespace zuv::testing
