// The program's own shared libraries (libdirkit.so, liblha.so): found in the directory of
// the program's binaries, opened once and kept open for the rest of the process.
#pragma once

#include <stdexcept>
#include <string>

namespace zuv::platform {

// A library that cannot be loaded, or lacks an export; the text names the file.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the program's binaries are: ZUV_BIN_DIR when it is set (the test runs point it at
// the build), else the directory of the program file. No trailing "/".
std::string binary_dir();

class SharedLibrary {
public:
    // Opens `file_name` in binary_dir(), resolving every symbol now. Throws LibraryError
    // ("cannot load /opt/zuv/libdirkit.so: ...") when it cannot.
    explicit SharedLibrary(const std::string& file_name);
    // The library stays loaded: its state lives as long as the process.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& path() const { return m_path; }

    // The address of the export `name`; throws LibraryError naming the file and the export
    // when there is none.
    void* address(const char* name) const;
    template <class F>
    F function(const char* name) const
    {
        return reinterpret_cast<F>(address(name));
    }

private:
    std::string m_path;
    void* m_handle = nullptr;
};

}  // namespace zuv::platform
