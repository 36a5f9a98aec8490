// What the fuzz targets share: one temporary tree per process with drive C: mapped to its
// "drive" folder (the working directory), whole-file writes, and a snapshot of a tree that
// tells whether anything in it was created, renamed, removed or changed.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zuv::fuzz {

namespace fs = std::filesystem;

// The tree: ROOT/drive is C: and the working directory (created at the first call, removed
// when the process ends).
const fs::path& fuzz_root();
const fs::path& drive_c();

void write_file(const fs::path& path, std::string_view bytes);
std::string as_text(const std::uint8_t* data, std::size_t size);

// Aborts with a message (the fuzzer keeps the input).
[[noreturn]] void fail(const std::string& what);

// Type, size, time, inode and link target of every entry below a directory, by relative
// path; `skip` (relative) and what lies below it are left out.
class TreeSnapshot {
public:
    TreeSnapshot(const fs::path& top, const fs::path& skip);
    // The first difference from another snapshot, "" when there is none.
    std::string difference(const TreeSnapshot& later) const;

private:
    struct Entry {
        mode_t mode = 0;
        off_t size = 0;
        std::int64_t mtime_ns = 0;
        ino_t inode = 0;
        std::string link;
        bool operator==(const Entry&) const = default;
    };
    std::map<std::string, Entry> m_entries;
};

}  // namespace zuv::fuzz
