// A temporary drive C: for program-start tests: C:\DOC is current, PATH holds only a bin
// folder of the test's own, and helpers write files, executables and a recording program
// that writes what it received (arguments, folder, streams, session) into a file.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/temp_drives.h"

namespace zuv::platform {

class StartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* dir : {"c/DOC", "c/TOOLS", "c/ZUV", "bin"})
            m_drives.mkdir(dir);
        m_drives.add('C', "c");
        m_drives.install();
        ASSERT_TRUE(dos().change_directory("C:\\DOC"));
        const char* path = std::getenv("PATH");
        m_old_path = path ? path : "";
        ::setenv("PATH", bin().c_str(), 1);
        // The desktop's MIME database and association lists are the test's own (empty
        // until a test writes them), and no editor is set.
        for (const char* name : kDesktopVariables) {
            const char* value = std::getenv(name);
            m_old_desktop.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        for (const char* dir : {"xdg/data", "xdg/config", "xdg/home-data", "xdg/home-config"})
            std::filesystem::create_directories(m_root + "/" + dir);
        ::setenv("XDG_DATA_DIRS", (m_root + "/xdg/data").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_root + "/xdg/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_root + "/xdg/home-data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_root + "/xdg/home-config").c_str(), 1);
        ::unsetenv("VISUAL");
        ::unsetenv("EDITOR");
    }

    void TearDown() override
    {
        ::setenv("PATH", m_old_path.c_str(), 1);
        for (const auto& [name, value] : m_old_desktop) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

    // The shared MIME database's folder ("mime") and the applications folder of the
    // system's data directory.
    std::string mime_dir() const { return m_root + "/xdg/data/mime"; }
    std::string applications_dir() const { return m_root + "/xdg/data/applications"; }
    std::string user_config_dir() const { return m_root + "/xdg/home-config"; }

    std::string root() const { return m_root; }
    std::string bin() const { return m_root + "/bin"; }
    std::string doc() const { return m_root + "/c/DOC"; }

    void write_file(const std::string& path, const std::string& text, mode_t mode = 0644)
    {
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }

    void write_executable(const std::string& path, const std::string& body = "exit 0\n")
    {
        write_file(path, "#!/bin/sh\n" + body, 0755);
    }

    // A program that waits (at most 10 s) for the file "go" beside its record, then writes
    // the record: argc, each argument, its folder, its standard streams, whether descriptor
    // 50 was inherited, its session and parent, and whether "go" was seen.
    std::string write_recorder(const std::string& name)
    {
        std::string record = m_root + "/" + name + ".record";
        std::string go = m_root + "/go";
        write_executable(bin() + "/" + name,
                         "PATH=/usr/bin:/bin\n"
                         "in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1)\n"
                         "err=$(readlink /proc/$$/fd/2)\n"
                         "if [ -e /proc/$$/fd/50 ]; then leak=yes; else leak=no; fi\n"
                         "i=0; while [ ! -e '" +
                             go +
                             "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                             "if [ -e '" +
                             go +
                             "' ]; then seen=yes; else seen=no; fi\n"
                             "{ echo \"argc=$#\"; for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                             "  echo \"cwd=$(pwd)\"; echo \"streams=$in $out $err\"; echo \"leak=$leak\"\n"
                             "  echo \"session=$(cut -d' ' -f6 /proc/$$/stat)\"\n"
                             "  echo \"parent=$(cut -d' ' -f4 /proc/$$/stat)\"; echo \"go=$seen\"\n"
                             "} > '" +
                             record +
                             ".tmp'\n"
                             "mv '" +
                             record + ".tmp' '" + record + "'\n");
        return record;
    }

    void let_programs_go() { write_file(m_root + "/go", ""); }

    // The contents of a file once it exists (up to 15 s), else "".
    static std::string wait_for_file(const std::string& path)
    {
        for (int i = 0; i < 300; ++i) {
            std::ifstream in(path);
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

private:
    static constexpr const char* kDesktopVariables[] = {"XDG_DATA_DIRS",   "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                                        "XDG_CONFIG_HOME", "VISUAL",          "EDITOR"};
    TempDrives m_drives;  // removed with the fixture
    const std::string& m_root = m_drives.root();
    std::string m_old_path;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_old_desktop;
};

}  // namespace zuv::platform
