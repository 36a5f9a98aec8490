// Test access to the built libdirkit.so and to the temporary drives its calls see.
#include "dirkit/dirkit_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace dirkit_test {
namespace fs = std::filesystem;
namespace {

struct Drives {
    fs::path top, c, d;
    Drives()
    {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        std::string pattern = (fs::temp_directory_path() / "dirkit-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        top = pattern;
        c = top / "c";
        d = top / "d";
        fs::create_directories(c);
        fs::create_directories(d);
        const std::string map = "C=" + c.string() + ";D=" + d.string();
        ::setenv("ZUV_DRIVES", map.c_str(), 1);
        fs::current_path(c);
    }
    ~Drives()
    {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(top, ignored);
    }
};

const Drives& drives()
{
    static const Drives instance;
    return instance;
}

template <class F>
F symbol(void* handle, const char* name)
{
    void* p = ::dlsym(handle, name);
    if (p == nullptr)
        throw std::runtime_error(std::string("missing export ") + name);
    return reinterpret_cast<F>(p);
}

}  // namespace

std::string library_path()
{
    // The test program is built into the same bin/ directory as the library.
    const char* bin = std::getenv("ZUV_BIN_DIR");
    const fs::path dir = bin && *bin ? fs::path(bin) : fs::read_symlink("/proc/self/exe").parent_path();
    return (dir / "libdirkit.so").string();
}

const DirKit& dirkit()
{
    static const DirKit kit = [] {
        drives();
        void* handle = ::dlopen(library_path().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            throw std::runtime_error(std::string("dlopen: ") + ::dlerror());
        DirKit k;
        k.find_first = symbol<decltype(k.find_first)>(handle, "FINDFIRST");
        k.find_next = symbol<decltype(k.find_next)>(handle, "FINDNEXT");
        k.get_ffblk = symbol<decltype(k.get_ffblk)>(handle, "GETFFBLK");
        k.set_ffblk = symbol<decltype(k.set_ffblk)>(handle, "SETFFBLK");
        k.space_to_tab = symbol<decltype(k.space_to_tab)>(handle, "SPACE2TAB");
        k.tab_to_space = symbol<decltype(k.tab_to_space)>(handle, "TAB2SPACE");
        k.lib_main = symbol<decltype(k.lib_main)>(handle, "LIBMAIN");
        k.exit_procedure = symbol<decltype(k.exit_procedure)>(handle, "WEP");
        return k;
    }();
    return kit;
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
    std::ofstream(path, std::ios::binary).flush();
    fs::resize_file(path, size);
}

void set_local_time(const fs::path& path, int year, int month, int day,
                    int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("utimensat failed on " + path.string());
}

Found find_first(int mode, const std::string& path)
{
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

}  // namespace dirkit_test
