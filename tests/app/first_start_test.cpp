// The settings file shipped for a first start: what the options dialog would write for
// subdirectories listed, the voice off and the usual programs, so a first start shows
// folders and stays quiet.
#include "core/program_identity.h"
#include "platform/app_dir.h"
#include "settings/settings_file.h"
#include "settings/settings_state.h"
#include "support/app_fixture.h"
#include "support/source_tree.h"

namespace zuv::testing {
namespace {

class FirstStart : public AppTest {};

TEST_F(FirstStart, TheShippedSettingsListSubdirectoriesWithTheVoiceOff)
{
    const std::string shipped = read_file(source_tree() / "assets" / "zuv.ini");
    write_file(app_dir() / "zuv.ini", shipped);
    program().AppDir = platform::app_dir();
    ASSERT_TRUE(read_settings(settings()));
    EXPECT_EQ(settings().ListAttr, 16);
    EXPECT_FALSE(settings().SoundOn);
    EXPECT_EQ(settings().ViewerProg, "notepad.exe");
    EXPECT_EQ(settings().EditorProg, "notepad.exe");
    EXPECT_EQ(settings().FileManProg, "winfile.exe");
    EXPECT_EQ(settings().DList, "");

    // Byte for byte what the options dialog writes for these values: seven CR LF lines.
    SettingsValues v{true, false, "notepad.exe", "notepad.exe", "winfile.exe", ""};
    ASSERT_TRUE(write_settings(settings(), v));
    EXPECT_EQ(read_file(app_dir() / "zuv.ini"), shipped);
}

}  // namespace
}  // namespace zuv::testing
