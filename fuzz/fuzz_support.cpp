// The temporary tree of a fuzz process and the snapshot that guards it.
#include "fuzz/fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/dos_fs.h"
#include "platform/drive_map.h"

namespace zuv::fuzz {
namespace {

// Gives a fuzz process one temporary folder whose subfolder serves as C:, and compares two
// recorded states of a folder tree. The folder is set up once, when a path is first asked for, and
// its static owner deletes it at a normal exit; fail aborts, which runs no destructors, so the
// folder then stays on disk. A TreeSnapshot walks the disk only while it is constructed, and
// difference compares the stored records alone.
struct Tree {
    fs::path root;
    fs::path drive;
    Tree()
    {
        std::string pattern = (fs::temp_directory_path() / "zuv-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name from
        // here on.
        if (!mkdtemp(pattern.data()))
            fail("mkdtemp failed");
        root = pattern;
        drive = root / "drive";
        fs::create_directories(drive);
        fs::current_path(drive);
        platform::DriveMap map;
        map.add({'C', drive.string(), platform::kDriveFixed, ""});
        platform::install_dos(map);
    }
    ~Tree()
    {
        std::error_code ignored;
        // The process steps out of the tree before deleting it; the error_code forms keep the
        // destructor from throwing.
        fs::current_path(root.parent_path(), ignored);
        fs::remove_all(root, ignored);
    }
};

Tree& tree()
{
    static Tree t;
    return t;
}

}  // namespace

const fs::path& fuzz_root() { return tree().root; }
const fs::path& drive_c() { return tree().drive; }

void write_file(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + path.string());
}

std::string as_text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

TreeSnapshot::TreeSnapshot(const fs::path& top, const fs::path& skip)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(top, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = it->path().lexically_relative(top);
        if (relative == skip) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0)
            continue;
        Entry e;
        e.mode = st.st_mode;
        e.size = S_ISDIR(st.st_mode) ? 0 : st.st_size;
        e.mtime_ns = S_ISDIR(st.st_mode) ? 0
                                         : std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        e.inode = st.st_ino;
        if (S_ISLNK(st.st_mode))
            e.link = fs::read_symlink(it->path(), error).string();
        m_entries.emplace(relative.string(), e);
    }
}

std::string TreeSnapshot::difference(const TreeSnapshot& later) const
{
    // A renamed entry is reported here under its old path, before the second loop could find the
    // new one.
    for (const auto& [path, entry] : m_entries) {
        auto it = later.m_entries.find(path);
        if (it == later.m_entries.end())
            return "removed or renamed: " + path;
        if (!(it->second == entry))
            return "changed: " + path;
    }
    for (const auto& [path, entry] : later.m_entries)
        if (!m_entries.count(path))
            return "created: " + path;
    return "";
}

}  // namespace zuv::fuzz
