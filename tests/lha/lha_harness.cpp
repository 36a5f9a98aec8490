// Test access to the built liblha.so and helpers for the archive tests.
#include "lha/lha_harness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "lha/lh5/crc16.h"
#include "lha/public/lha.h"
#include "platform/lha_library.h"
#include "platform/shared_library.h"
#include "platform/temp_drives.h"

namespace lha_test {
namespace {

// The library reads the drive map at its first call, not when it is loaded.
struct Library {
    // Must stay the first member: root and d are initialised from it, and members are built in the
    // order of declaration.
    zuv::platform::TempDrives drives;
    fs::path root, d;
    const zuv::platform::LhaLibrary& exports;

    // Both drives are added by the initialisers, before the body installs the map. The time zone
    // is fixed so that local times in listings don't depend on the machine.
    Library() : root(drives.add('C', "c")), d(drives.add('D', "d")), exports(zuv::platform::lha_library())
    {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        drives.install();
        // Some tests call the library with the rights of an ordinary user, who must reach C:.
        fs::permissions(drives.root(), fs::perms(0755));
    }
};

// Every access to the library and its drives goes through here, so whichever comes first does the
// setup before any command can run. The directories are then shared by all tests in the program.
Library& library()
{
    static Library instance;
    return instance;
}

}  // namespace

void put16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

fs::path bin_dir() { return zuv::platform::binary_dir(); }

// `size` must not be negative and must fit in 16 bits, as the library takes it as int16_t.
LhaRun lha(const std::string& command_line, int size)
{
    // The 16 extra bytes are a guard zone, filled like the rest with 0x7F so that a write beyond
    // `size` shows.
    std::vector<char> buf(static_cast<std::size_t>(size) + 16, '\x7F');
    LhaRun r;
    r.result = library().exports.run(command_line.c_str(), buf.data(), static_cast<int16_t>(size));
    // The report must end within the buffer; the bytes beyond it stay untouched.
    auto end = std::find(buf.begin(), buf.begin() + size, '\0');
    // With a size of 0 there is no room even for the NUL; the whole buffer is then guard zone and
    // the report comes out empty.
    if (size > 0) {
        EXPECT_NE(end, buf.begin() + size) << "report not NUL-terminated within " << size;
    }
    for (std::size_t i = static_cast<std::size_t>(size); i < buf.size(); ++i)
        EXPECT_EQ(buf[i], '\x7F') << "written past the buffer";
    r.report.assign(buf.begin(), end);
    return r;
}

int lha_set_cursor_mode(int mode) { return library().exports.set_cursor_mode(static_cast<int16_t>(mode)); }
int lha_set_background_mode(int mode)
{
    return library().exports.set_background_mode(static_cast<int16_t>(mode));
}

const fs::path& drive_c() { return library().root; }
const fs::path& drive_d() { return library().d; }

// The directory is named after suite and test, which keeps tests apart on the shared drive.
void LhaTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names; left in, they would nest directories and
    // make m_dir and m_dos more than one level deep.
    for (char& c : name)
        if (c == '/' || c == '\\')
            c = '_';
    m_dir = drive_c() / name;
    // Clears what an earlier run of the same test in this process may have left, for instance when
    // tests are repeated.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    fs::current_path(m_dir);
    m_dos = "C:\\" + name;
}

void LhaTest::TearDown()
{
    // Leaves the directory before deleting it, so that the process keeps a valid working
    // directory. A failed deletion is ignored here, since SetUp deletes again and throws if it
    // can't.
    fs::current_path(drive_c());
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
}

void write_file(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A file that can't be opened reads as an empty string, without an error.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets access and modification time alike, in whole seconds. A symbolic link is stamped itself,
// not its target, and mtime_of reads it the same way.
void set_mtime(const fs::path& path, std::int64_t unix_time)
{
    struct timespec times[2] = {{static_cast<time_t>(unix_time), 0}, {static_cast<time_t>(unix_time), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("utimensat failed on " + path.string());
}

std::int64_t mtime_of(const fs::path& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return -1;
    return st.st_mtime;
}

// Symbolic links and directories are left out, so an empty directory doesn't show. Sorting is
// needed because the iteration order is unspecified, and it lets two trees be compared directly.
std::vector<std::pair<std::string, std::string>> tree_of(const fs::path& dir)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && !e.is_symlink())
            out.emplace_back(fs::relative(e.path(), dir).string(), read_file(e.path()));
    std::sort(out.begin(), out.end());
    return out;
}

// The standard fixes the sequence of mt19937, so a seed gives the same bytes with any library.
std::string random_bytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (auto& c : s)
        c = static_cast<char>(rng() & 0xFF);
    return s;
}

std::string text_bytes(std::size_t size, std::uint32_t seed)
{
    static const char* words[] = {"archive",   "member",  "header",   "the",    "of",    "a",       "file",
                                  "directory", "extract", "compress", "window", "drive", "comment", "list",
                                  "ZUV",       "1994",    "data",     "name",   "and"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < size) {
        s += words[rng() % (sizeof words / sizeof *words)];
        s += (rng() % 11 == 0) ? "\r\n" : " ";
    }
    // The loop stops at or past `size`, so the last word or line end may be cut short.
    s.resize(size);
    return s;
}

// `dir` stands in single quotes and must not contain one. If the cd fails the command doesn't run
// and the shell's failure status is returned; -1 means that the pipe couldn't be opened or the
// shell didn't exit normally.
int run_in(const fs::path& dir, const std::string& command, std::string* output)
{
    std::string full = "cd '" + dir.string() + "' && " + command + " 2>&1";
    FILE* p = ::popen(full.c_str(), "r");
    if (p == nullptr)
        return -1;
    std::string text;
    char buf[4096];
    std::size_t n;
    // Reads to the end before pclose, as a child with more output than the pipe holds would
    // otherwise block.
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        text.append(buf, n);
    int status = ::pclose(p);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool have_tool(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string level2_member(const CraftedMember& m)
{
    struct Ext {
        char type;
        std::string data;
    };
    // The 0x00 header must come first: its two zero bytes are the place of the header CRC, which
    // is filled in by fixed offset below.
    std::vector<Ext> exts = {{'\x00', std::string(2, '\0')}, {'\x01', m.raw_name}};
    if (!m.raw_dir.empty())
        exts.push_back({'\x02', m.raw_dir});
    std::string mode;
    put16(mode, m.unix_mode);
    exts.push_back({'\x50', mode});
    if (m.code_page) {
        std::string cp;
        put16(cp, m.code_page & 0xFFFF);
        put16(cp, m.code_page >> 16);
        exts.push_back({'\x46', cp});
    }
    std::string h;
    // Holds the place of the total header size, known only once everything is appended.
    put16(h, 0);
    h += m.method;
    std::string sizes;
    put16(sizes, static_cast<std::uint32_t>(m.data.size() & 0xFFFF));
    put16(sizes, static_cast<std::uint32_t>(m.data.size() >> 16));
    h += sizes;
    h += m.original_size ? std::string() : sizes;
    if (m.original_size) {
        put16(h, *m.original_size & 0xFFFF);
        put16(h, *m.original_size >> 16);
    }
    put16(h, m.mtime & 0xFFFF);
    put16(h, m.mtime >> 16);
    h += '\x20';
    h += '\x02';
    // The default is the CRC of the stored bytes. For a compressed member that must pass its
    // check, the caller gives the CRC of the unpacked data.
    put16(h, m.crc ? *m.crc : zuv::lha::crc16_update(0, m.data.data(), m.data.size()));
    h += static_cast<char>(m.os_id);
    for (const auto& e : exts) {
        // The size counts itself, the type byte and the data: "A.TXT" gives 5 + 3 = 8. A size of 0
        // after the loop ends the chain.
        put16(h, static_cast<std::uint32_t>(e.data.size() + 3));
        h += e.type;
        h += e.data;
    }
    put16(h, 0);
    // A low size byte of 0 would look like the end mark of an archive, so a header of 256 bytes,
    // for example, is padded to 257.
    if ((h.size() & 0xFF) == 0)
        h += '\0';
    h[0] = static_cast<char>(h.size() & 0xFF);
    h[1] = static_cast<char>(h.size() >> 8);
    // Comes after the size is written, because the CRC covers the whole header with its own field
    // still zero. With a 5-byte method the fixed part is 24 bytes; size and type of the first
    // extended header take 24 to 26, leaving 27 and 28.
    std::uint16_t crc = zuv::lha::crc16_update(0, h.data(), h.size());
    h[27] = static_cast<char>(crc & 0xFF);
    h[28] = static_cast<char>(crc >> 8);
    return h + m.data;
}

// The size byte limits `raw_path` to 233 bytes, as the other covered fields take 22. `data` must
// be under 65536 bytes, since the upper half of both sizes is written as 0.
std::string level0_member(const std::string& raw_path, const std::string& data)
{
    std::string b;  // from offset 2: the part the checksum covers
    b += "-lh0-";
    std::string sizes;
    put16(sizes, static_cast<std::uint32_t>(data.size()));
    put16(sizes, 0);
    b += sizes + sizes;
    put16(b, 0x6000);  // 12:00:00
    // The DOS date packs years since 1980, month and day: 44 * 512 + 1 * 32 + 1 = 0x5821.
    put16(b, 0x5821);  // 2024-01-01
    b += '\x20';
    b += '\x00';
    b += static_cast<char>(raw_path.size());
    b += raw_path;
    put16(b, zuv::lha::crc16_update(0, data.data(), data.size()));
    unsigned sum = 0;
    for (unsigned char c : b)
        sum += c;
    // The size byte leaves out itself and the checksum: "OLD.TXT" gives 22 + 7 = 29.
    return std::string(1, static_cast<char>(b.size())) + static_cast<char>(sum & 0xFF) + b + data;
}

}  // namespace lha_test
