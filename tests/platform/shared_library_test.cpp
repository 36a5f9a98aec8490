// Finding and opening the program's shared libraries: the directory of the binaries, and
// the errors that name the file when a library is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/shared_library.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Sets ZUV_BIN_DIR (or unsets it, for nullopt) for one test, and puts the old value back.
class BinDirGuard {
public:
    explicit BinDirGuard(std::optional<std::string> value)
    {
        if (const char* old = std::getenv("ZUV_BIN_DIR"))
            m_old = old;
        if (value)
            ::setenv("ZUV_BIN_DIR", value->c_str(), 1);
        else
            ::unsetenv("ZUV_BIN_DIR");
    }
    ~BinDirGuard()
    {
        if (m_old)
            ::setenv("ZUV_BIN_DIR", m_old->c_str(), 1);
        else
            ::unsetenv("ZUV_BIN_DIR");
    }

private:
    std::optional<std::string> m_old;
};

std::string program_dir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

TEST(BinaryDir, ComesFromTheVariableOrTheProgramFile)
{
    struct Case {
        std::optional<std::string> variable;
        std::string expected;
    };
    const Case cases[] = {
        {"/opt/zuv", "/opt/zuv"}, {"/opt/zuv/", "/opt/zuv"},     {"/", "/"},
        {"", program_dir()},      {std::nullopt, program_dir()},
    };
    for (const Case& c : cases) {
        BinDirGuard guard(c.variable);
        EXPECT_EQ(binary_dir(), c.expected) << (c.variable ? *c.variable : "(unset)");
    }
}

TEST(SharedLibrary, AMissingLibraryIsReportedByItsPath)
{
    TempDrives empty;
    BinDirGuard guard(empty.root());
    try {
        SharedLibrary library("libdirkit.so");
        FAIL() << "loaded a library that is not there";
    } catch (const LibraryError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("cannot load " + empty.root() + "/libdirkit.so: ", 0), 0u) << text;
    }
}

}  // namespace
}  // namespace zuv::platform
