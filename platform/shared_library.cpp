// Opening the program's shared libraries from the directory of its binaries.
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/host_path.h"

namespace zuv::platform {

std::string binary_dir()
{
    if (const char* dir = std::getenv("ZUV_BIN_DIR"); dir && *dir) {
        std::string path = dir;
        // A lone "/" survives the size check, while "/opt/zuv//" becomes "/opt/zuv".
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return ".";
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string path(exe, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    // For "/zuv" the slash is at 0 and substr would give an empty string, so the root itself is
    // returned.
    return slash == 0 ? "/" : path.substr(0, slash);
}

SharedLibrary::SharedLibrary(const std::string& file_name)
{
    m_path = host_child(binary_dir(), file_name);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps the exports out of other libraries' symbol lookups.
    m_handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        throw LibraryError("cannot load " + m_path + ": " + (why ? why : "unknown error"));
    }
}

void* SharedLibrary::address(const char* name) const
{
    dlerror();
    void* p = dlsym(m_handle, name);
    if (!p)
        throw LibraryError(m_path + " has no export " + name);
    return p;
}

}  // namespace zuv::platform
