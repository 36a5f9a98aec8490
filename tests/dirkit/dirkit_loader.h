// Test access to the built libdirkit.so, loaded as the program loads it, and to the drives
// its calls see: C: and D: are temporary directories, mapped (and exported as ZUV_DRIVES)
// before the library's first call, with the working directory at C:\.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "dirkit/dirkit.h"
#include "platform/dirkit_library.h"

namespace dirkit_test {

using DirKit = zuv::platform::DirkitLibrary;

// The library's file: in ZUV_BIN_DIR, else beside the test program.
std::string library_path();

// The loaded library; the drives are mapped before it is first returned.
const DirKit& dirkit();

// Host directories of C: and D: (which stay for the whole test program).
const std::filesystem::path& drive_c();
const std::filesystem::path& drive_d();

// A fresh directory under C:\ for one test, named `name` (removed first if it exists).
std::filesystem::path fresh_dir(const std::string& name);

// Writes a file of `size` bytes (sparse) with the local modification time given.
void make_file(const std::filesystem::path& path, std::uint64_t size = 0);
void set_local_time(const std::filesystem::path& path, int year, int month, int day, int hour, int minute,
                    int second);

// FINDFIRST / FINDNEXT with a 44-byte buffer; `line` gets the text written.
struct Found {
    int result;
    std::string line;
};
Found find_first(int mode, const std::string& path);
Found find_next();

// Ten seconds after the real time: a clock for the library's own directory reading, to
// which every directory of a test looks settled.
timespec ten_seconds_ahead();

// The name at the start of a found line (its first 12 columns, trailing blanks dropped).
std::string name_of(const std::string& line);

// The search window's walk of directory d (ending in "\"): the files matching `pattern`
// go into `found`, then each subdirectory is walked with the find record parked around it.
void walk(const std::string& d, const std::string& pattern, std::vector<std::string>& found);

}  // namespace dirkit_test
