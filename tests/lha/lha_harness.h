// Test access to the built liblha.so, loaded as the program loads it, with C: and D:
// mapped (and exported as ZUV_DRIVES before the first call) to temporary directories that
// stay for the whole test program. Also small helpers: files, archives
// crafted byte by byte, and the peer tools (lhasa, bsdtar, 7z, jlha) run in a directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lha_test {

namespace fs = std::filesystem;

struct LhaRun {
    int result = -1;
    std::string report;
};

// Runs one command line through the library's LHA with a buffer of `size` bytes.
LhaRun lha(const std::string& command_line, int size = 8000);
int lha_set_cursor_mode(int mode);
int lha_set_background_mode(int mode);

// The directory of the built program and libraries: ZUV_BIN_DIR, else that of the test.
fs::path bin_dir();

// The host directories of C:\ and D:\.
const fs::path& drive_c();
const fs::path& drive_d();

// Each test works in its own fresh directory C:\<test name>, which is also the working
// directory (the library's current directory) while the test runs.
class LhaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path m_dir;     // host path
    std::string m_dos;  // "C:\NAME"
};

void write_file(const fs::path& path, const std::string& bytes);
std::string read_file(const fs::path& path);
void set_mtime(const fs::path& path, std::int64_t unix_time);
std::int64_t mtime_of(const fs::path& path);
// Every regular file below `dir`, by relative path, with its bytes.
std::vector<std::pair<std::string, std::string>> tree_of(const fs::path& dir);

// Deterministic test data.
std::string random_bytes(std::size_t size, std::uint32_t seed);
std::string text_bytes(std::size_t size, std::uint32_t seed);

// Runs a shell command in `dir`; its exit status (and its output in `output` if given).
int run_in(const fs::path& dir, const std::string& command, std::string* output = nullptr);
// Whether a peer program is installed (zuv.sh installs them before the tests).
bool have_tool(const std::string& name);

// Little-endian 16- and 32-bit fields appended to bytes being crafted.
void put16(std::string& s, std::uint32_t v);
void put32(std::string& s, std::uint32_t v);

// Members for crafted archives: a level-2 member with exactly the fields given (the
// extended headers 0x00, 0x01, 0x02 when a directory is given, 0x50, and 0x46 unless the
// code page is 0), or a level-0 "-lh0-" member whose name is `raw_path`.
struct CraftedMember {
    std::string raw_dir{};  // components ended by 0xFF
    std::string raw_name{};
    std::string data{};  // stored as it is (compressed data for other methods)
    std::string method = "-lh0-";
    std::uint32_t code_page = 932;
    std::uint8_t os_id = 'U';
    std::uint16_t unix_mode = 0100644;
    std::uint32_t mtime = 1700000000;
    std::optional<std::uint32_t> original_size{};  // default: the size of `data`
    std::optional<std::uint16_t> crc{};            // default: the CRC of `data`
};
std::string level2_member(const CraftedMember& member);
std::string level0_member(const std::string& raw_path, const std::string& data);

}  // namespace lha_test
