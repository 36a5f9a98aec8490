// Test access to the built libdirkit.so and to the temporary drives its calls see.
#include "dirkit/dirkit_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "dirkit/directory_listing.h"
#include "platform/shared_library.h"
#include "platform/temp_drives.h"

namespace dirkit_test {
namespace fs = std::filesystem;
namespace {

struct Drives {
    zuv::platform::TempDrives temp;
    fs::path c, d;
    // The time zone is fixed first, since mktime in set_local_time and the clock times expected in
    // found lines depend on it.
    Drives()
    {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        c = temp.add('C', "c");
        d = temp.add('D', "d");
        temp.install();
    }
};

const Drives& drives()
{
    // Built on the first call and kept until the program exits, so all tests share one pair of
    // drives.
    static const Drives instance;
    return instance;
}

}  // namespace

std::string library_path() { return zuv::platform::binary_dir() + "/libdirkit.so"; }

const DirKit& dirkit()
{
    // Called for its effect alone: the drives must be mapped before the library is fetched.
    drives();
    return zuv::platform::dirkit_library();
}

const fs::path& drive_c() { return drives().c; }
const fs::path& drive_d() { return drives().d; }

fs::path fresh_dir(const std::string& name)
{
    const fs::path dir = drive_c() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void make_file(const fs::path& path, std::uint64_t size)
{
    // The temporary stream creates or empties the file and closes it at the end of the statement;
    // resize_file then sets the length without writing data.
    std::ofstream(path, std::ios::binary).flush();
    fs::resize_file(path, size);
}

void set_local_time(const fs::path& path, int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    // Access and modification time are both set. Call this after the last change to the file or
    // directory, which would move the modification time again.
    const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("utimensat failed on " + path.string());
}

Found find_first(int mode, const std::string& path)
{
    // The longest line, with a three-digit year, has 43 characters, and its ending zero fills the
    // 44. Zeroing the buffer makes `line` empty when nothing is written.
    char buffer[44] = {};
    const int r = dirkit().find_first(static_cast<std::int16_t>(mode), path.c_str(), buffer, 0);
    return {r, buffer};
}

Found find_next()
{
    char buffer[44] = {};
    const int r = dirkit().find_next(buffer, 0);
    return {r, buffer};
}

std::string name_of(const std::string& line)
{
    std::string name = line.substr(0, std::min<std::size_t>(12, line.size()));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\n'))
        name.pop_back();
    return name;
}

void walk(const std::string& d, const std::string& pattern, std::vector<std::string>& found)
{
    for (Found f = find_first(0, d + pattern); f.result != -1; f = find_next()) {
        if (f.result != 16)
            found.push_back(d + name_of(f.line));
    }
    for (Found f = find_first(10, d + "*.*"); f.result != -1; f = find_next()) {
        const std::string name = name_of(f.line);
        if (name != "." && name != ".." && f.result == 16) {
            // The searches of the nested walk overwrite the library's current find record. Without
            // putting it back, the next find_next would go on from the finished inner search.
            ffblk save;
            dirkit().get_ffblk(&save, 0);
            walk(d + name + "\\", pattern, found);
            dirkit().set_ffblk(&save, 0);
        }
    }
}

timespec ten_seconds_ahead()
{
    timespec t = zuv::dirkit::real_time_now();
    t.tv_sec += 10;
    return t;
}

}  // namespace dirkit_test
