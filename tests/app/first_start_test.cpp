// The settings file shipped for a first start: what the options dialog would write for
// subdirectories listed, the voice off and the usual programs, so a first start shows
// folders and stays quiet.
#include "app_fixture.h"
#include "platform/app_dir.h"
#include "settings/settings_file.h"
#include "source_tree.h"

namespace zuv::testing {
namespace {

class FirstStart : public AppTest {};

TEST_F(FirstStart, TheShippedSettingsListSubdirectoriesWithTheVoiceOff)
{
    const std::string shipped = read_file(source_tree() / "assets" / "zuv.ini");
    write_file(app_dir() / "zuv.ini", shipped);
    state().AppDir = platform::app_dir();
    ASSERT_TRUE(read_settings(state()));
    EXPECT_EQ(state().ListAttr, 16);
    EXPECT_FALSE(state().SoundOn);
    EXPECT_EQ(state().ViewerProg, "notepad.exe");
    EXPECT_EQ(state().EditorProg, "notepad.exe");
    EXPECT_EQ(state().FileManProg, "winfile.exe");
    EXPECT_EQ(state().DList, "");

    // Byte for byte what the options dialog writes for these values: seven CR LF lines.
    SettingsValues v{true, false, "notepad.exe", "notepad.exe", "winfile.exe", ""};
    ASSERT_TRUE(write_settings(state(), v));
    EXPECT_EQ(read_file(app_dir() / "zuv.ini"), shipped);
}

}  // namespace
}  // namespace zuv::testing
