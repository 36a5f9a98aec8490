// The program and both libraries share one current directory per drive: a directory the
// program makes current on another drive is where "D:NAME", "D:" and "D:SUB\" lead in
// liblha.so and libdirkit.so, and a change of the current drive is followed by both,
// with the directory of the drive left behind kept.
#include <cstring>
#include <string>
#include <vector>

#include "lha/lha_harness.h"
#include "platform/dirkit_library.h"
#include "platform/dos_fs.h"

namespace lha_test {
namespace {

using zuv::platform::dos;

// The names FINDFIRST and FINDNEXT of libdirkit.so report for `pattern` (mode 0).
std::vector<std::string> dirkit_names(const std::string& pattern)
{
    const auto& kit = zuv::platform::dirkit_library();
    std::vector<std::string> names;
    char line[44] = {};
    for (int r = kit.find_first(0, pattern.c_str(), line, 0); r != -1; r = kit.find_next(line, 0)) {
        std::string name(line, ::strnlen(line, 12));
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n'))
            name.pop_back();
        names.push_back(name);
    }
    return names;
}

class SharedDrives : public LhaTest {
protected:
    void SetUp() override
    {
        LhaTest::SetUp();
        m_d = drive_d() / m_dir.filename();
        fs::remove_all(m_d);
        fs::create_directories(m_d / "SUB");
    }
    void TearDown() override
    {
        EXPECT_TRUE(dos().change_drive("C"));
        EXPECT_TRUE(dos().change_directory("D:\\"));
        LhaTest::TearDown();
        fs::remove_all(m_d);
    }

    fs::path m_d;  // host path of D:'s current directory
};

TEST_F(SharedDrives, RelativeNamesOnAnotherDriveMeanTheProgramsDirectory)
{
    write_file(m_dir / "A.TXT", "alpha");
    const std::string d_dir = "D:\\" + m_dir.filename().string();
    ASSERT_TRUE(dos().change_directory(d_dir));
    ASSERT_EQ(dos().current_drive(), 'C');

    LhaRun r = lha("a D:X.LZH A.TXT");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_TRUE(fs::exists(m_d / "X.LZH")) << r.report;
    r = lha("x D:X.LZH D:SUB\\");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(read_file(m_d / "SUB" / "A.TXT"), "alpha");
    r = lha("x D:X.LZH D:");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_EQ(read_file(m_d / "A.TXT"), "alpha");

    EXPECT_EQ(dirkit_names("D:*.*"), (std::vector<std::string>{".", "..", "A.TXT", "SUB", "X.LZH"}));
    EXPECT_EQ(dirkit_names("D:SUB\\*.*"), (std::vector<std::string>{".", "..", "A.TXT"}));

    // D: becomes the current drive, at the directory it had; C: keeps its own.
    ASSERT_TRUE(dos().change_drive("D"));
    EXPECT_EQ(dos().current_directory(), d_dir);
    EXPECT_EQ(dirkit_names("*.LZH"), (std::vector<std::string>{"X.LZH"}));
    EXPECT_EQ(dirkit_names("C:*.TXT"), (std::vector<std::string>{"A.TXT"}));
    r = lha("a C:Y.LZH A.TXT");
    EXPECT_EQ(r.result, 0) << r.report;
    EXPECT_TRUE(fs::exists(m_dir / "Y.LZH")) << r.report;
}

}  // namespace
}  // namespace lha_test
