// Where AppDir lies, the drives that make it and the data directory reachable, and the
// look-up of the program's own files in AppDir before the data directory.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app_dir.h"
#include "platform/temp_drives.h"

namespace zuv::platform {
namespace {

// Table tests hand made-up paths to choose_app_dir and add_drives_for and compare plain strings,
// while the later tests work on real files. ProgramFile maps the test program's directory as P:
// beside a temporary C:, so that the drive letter in program_file's answer tells which directory
// won. The PrepareAppDir tests steer prepare_app_dir through ZUV_APPDIR. State that outlives a
// test is put back: the probe file in the program's directory is removed, and AppDirVariable
// restores the environment.
TEST(AppDirChoice, ByVariableProgramDirectoryAndConfigurationDirectory)
{
    struct Case {
        const char* what;
        AppDirSources sources;
        std::string expected;
    };
    // The sources stand in the order ZUV_APPDIR, program directory, whether it is writable,
    // XDG_CONFIG_HOME, HOME. Only a configuration directory gets "/zuv" appended, and a slash at
    // the end is not doubled: "/home/ann/.cfg/" gives "/home/ann/.cfg/zuv".
    const Case cases[] = {
        {"ZUV_APPDIR wins over a writable program directory",
         {"/home/ann/zuv/", "/opt/zuv", true, "/home/ann/.cfg", "/home/ann"},
         "/home/ann/zuv"},
        {"a writable program directory",
         {"", "/home/ann/build/bin", true, "/home/ann/.cfg", "/home/ann"},
         "/home/ann/build/bin"},
        {"a read-only program directory: XDG_CONFIG_HOME",
         {"", "/usr/lib/zuv", false, "/home/ann/.cfg/", "/home/ann"},
         "/home/ann/.cfg/zuv"},
        {"no XDG_CONFIG_HOME: ~/.config",
         {"", "/usr/lib/zuv", false, "", "/home/ann/"},
         "/home/ann/.config/zuv"},
        {"a relative XDG_CONFIG_HOME is ignored",
         {"", "/usr/lib/zuv", false, "cfg", "/home/ann"},
         "/home/ann/.config/zuv"},
        {"no HOME either", {"", "/usr/lib/zuv", false, "", ""}, "/.config/zuv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choose_app_dir(c.sources), c.expected) << c.what;
}

// Each drive is followed by a space, the last one too, so the expected strings end in a space.
std::string letters_and_roots(const DriveMap& map)
{
    std::string out;
    for (const Drive& d : map.drives())
        out += std::string(1, d.letter) + "=" + d.root + " ";
    return out;
}

TEST(AppDirDrives, AnUnheldDirectoryGetsTheLastFreeLetter)
{
    struct Mapped {
        char letter;
        const char* root;
    };
    struct Case {
        const char* what;
        std::vector<Mapped> drives;
        std::string app_dir, data_dir;
        std::string expected;
    };
    // Letters are given out from Z: downwards, AppDir first, but the map lists its drives by
    // letter, so X= stands before Y=. "/home/anna" begins with the characters of "/home/ann" and
    // still needs a drive, as a parent must end at a slash. In the last case "/opt/zuv/bin" is
    // covered by the Z: just added for "/opt/zuv", so each directory has to be checked against the
    // map as it has grown.
    const Case cases[] = {
        {"both held by C:", {{'C', "/home/ann"}}, "/home/ann/.config/zuv", "/home/ann/zuv", "C=/home/ann "},
        {"a root of / holds everything",
         {{'C', "/home/ann"}, {'Z', "/"}},
         "/tmp/a",
         "/usr/lib/zuv",
         "C=/home/ann Z=/ "},
        {"AppDir on no drive: Z:",
         {{'C', "/home/ann"}},
         "/tmp/app",
         "/home/ann/bin",
         "C=/home/ann Z=/tmp/app "},
        {"a prefix of a name is no parent",
         {{'C', "/home/ann"}},
         "/home/anna",
         "/home/ann",
         "C=/home/ann Z=/home/anna "},
        {"both unheld, Z: taken: Y: and X:",
         {{'C', "/srv/c"}, {'Z', "/srv/z"}},
         "/tmp/app/",
         "/usr/lib/zuv",
         "C=/srv/c X=/usr/lib/zuv Y=/tmp/app Z=/srv/z "},
        {"the data directory below AppDir's new drive gets none",
         {{'C', "/srv/c"}},
         "/opt/zuv",
         "/opt/zuv/bin",
         "C=/srv/c Z=/opt/zuv "},
    };
    for (const Case& c : cases) {
        // add_drives_for changes the map it is given, so each case starts with a new one.
        DriveMap map;
        for (const Mapped& d : c.drives)
            map.add({d.letter, d.root, kDriveFixed, ""});
        add_drives_for(map, {c.app_dir, c.data_dir});
        EXPECT_EQ(letters_and_roots(map), c.expected) << c.what;
    }
}

TEST(AppDirDrives, EveryLetterTakenAddsNothing)
{
    DriveMap map;
    for (char l = 'A'; l <= 'Z'; ++l)
        map.add({l, "/srv/" + std::string(1, l), kDriveFixed, ""});
    add_drives_for(map, {"/tmp/app"});
    EXPECT_EQ(map.drives().size(), 26u);
    // The count alone would not show an existing letter pointed at the new directory.
    for (const Drive& d : map.drives())
        EXPECT_NE(d.root, "/tmp/app");
}

// The data directory is the test program's own directory; AppDir a drive of its own.
class ProgramFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        drives.add('C');
        // P: gives the program's directory a DOS name; without a drive that holds it, the shipped
        // file could not be named in the expected "P:\\" form.
        drives.map().add({'P', program_dir_host(), kDriveFixed, ""});
        drives.install();
    }
    TempDrives drives;
};

TEST_F(ProgramFile, AppDirFirstThenTheDataDirectoryThenAppDirAgain)
{
    const std::string probe = "app_dir_test_probe.txt";
    const std::string shipped = program_dir_host() + "/" + probe;
    // The program's directory is no temporary one, so a probe left by a run that broke off would
    // spoil the first check.
    std::remove(shipped.c_str());

    EXPECT_EQ(program_file("C:\\", probe), "C:\\" + probe) << "found nowhere: AppDir's name";

    drives.write(std::string("C/") + probe, "own");
    EXPECT_EQ(program_file("C:\\", probe), "C:\\" + probe) << "AppDir's own";

    std::filesystem::remove(drives.root() + "/C/" + probe);
    {
        // The unnamed stream is destroyed at the end of the statement, so the bytes are on file
        // before the look-up.
        std::ofstream(shipped) << "shipped";
    }
    EXPECT_EQ(program_file("C:\\", probe), "P:\\" + probe) << "the data directory's";

    drives.write(std::string("C/") + probe, "own");
    EXPECT_EQ(program_file("C:\\", probe), "C:\\" + probe) << "AppDir's own still comes first";
    std::remove(shipped.c_str());
}

// ZUV_APPDIR set for one test, and put back.
class AppDirVariable {
public:
    explicit AppDirVariable(const std::string& value)
    {
        // The old value is copied because setenv may invalidate the pointer getenv returned. An
        // empty optional means the variable was not set, which the destructor restores with
        // unsetenv rather than with an empty value.
        if (const char* old = std::getenv("ZUV_APPDIR"))
            m_old = old;
        setenv("ZUV_APPDIR", value.c_str(), 1);
    }
    ~AppDirVariable()
    {
        if (m_old)
            setenv("ZUV_APPDIR", m_old->c_str(), 1);
        else
            unsetenv("ZUV_APPDIR");
    }

private:
    std::optional<std::string> m_old;
};

// A file that cannot be opened reads as "", and binary mode keeps the \r\n line ends comparable.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The data directory is the test program's directory (the build's bin/, which holds the
// shipped zuv.ini).
TEST(PrepareAppDir, AFirstStartCreatesAppDirWithTheShippedSettingsOnly)
{
    TempDrives drives;
    const std::string shipped = read_all(program_dir_host() + "/zuv.ini");
    // Stops here if the shipped file is missing, since two missing files would both read as "" and
    // compare equal below.
    ASSERT_NE(shipped.find("SubDir = True"), std::string::npos) << "the build copies zuv.ini to bin/";
    const std::string dir = drives.path("config/zuv");
    AppDirVariable variable(dir);
    std::ostringstream warnings;

    ASSERT_TRUE(prepare_app_dir(warnings));
    EXPECT_EQ(read_all(dir + "/zuv.ini"), shipped) << "created with its parents, and seeded";

    {
        std::ofstream(dir + "/zuv.ini", std::ios::binary) << "[ZUV.INI]\r\nSound = True\r\n";
    }
    ASSERT_TRUE(prepare_app_dir(warnings));
    EXPECT_EQ(read_all(dir + "/zuv.ini"), "[ZUV.INI]\r\nSound = True\r\n") << "the user's settings stay";

    // Only the file goes and the directory stays, which shows that seeding depends on the
    // directory being new, not on zuv.ini being absent.
    std::filesystem::remove(dir + "/zuv.ini");
    ASSERT_TRUE(prepare_app_dir(warnings));
    EXPECT_FALSE(std::filesystem::exists(dir + "/zuv.ini")) << "an existing directory is not seeded again";
    // The stream gathers the output of all three starts, so one check covers them.
    EXPECT_EQ(warnings.str(), "");
}

TEST(PrepareAppDir, ADirectoryThatCannotBeMadeIsReported)
{
    TempDrives drives;
    // A plain file as parent makes creation fail whatever the user's rights, even for root.
    const std::string file = drives.write("plain", "x");
    AppDirVariable variable(file + "/zuv");
    std::ostringstream warnings;
    EXPECT_FALSE(prepare_app_dir(warnings));
    EXPECT_NE(warnings.str().find(file + "/zuv"), std::string::npos) << warnings.str();
}

}  // namespace
}  // namespace zuv::platform
