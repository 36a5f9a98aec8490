// The entries of one directory that match a wildcard, as the find record presents them.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dirkit/directory_names.h"
#include "dirkit/dos_stamp.h"
#include "dirkit/search_path.h"

namespace zuv::dirkit {

struct ListedEntry {
    // As it stands on disk ("." and ".." for those entries): a NUL-terminated name kept by
    // the listing's `names`.
    std::string_view host_name;
    char name[13] = {};  // the 8.3 name or the short alias, NUL-terminated
    // The directory's own type of the entry (DT_REG, DT_DIR, DT_LNK, ...), DT_UNKNOWN when
    // it does not say.
    std::uint8_t type = 0;
    bool detailed = false;  // the fields below are filled in
    std::uint8_t attributes = 0;
    DosStamp stamp;
    std::uint32_t size = 0;

    // Known from the directory itself to be a regular file.
    bool regular() const { return type == DT_REG; }
};

// An open directory a listing keeps, so that its subdirectories open relative to it while
// its enumeration is walked. Few are kept at a time (the nesting of a walk); past that the
// descriptor is closed at once and subdirectories open by their whole path.
class HeldDirectory {
public:
    static constexpr int kMostHeld = 32;

    HeldDirectory() = default;
    // Takes over `fd` (closing it at once when too many are held already).
    explicit HeldDirectory(int fd);
    HeldDirectory(HeldDirectory&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    HeldDirectory& operator=(HeldDirectory&& other) noexcept;
    HeldDirectory(const HeldDirectory&) = delete;
    HeldDirectory& operator=(const HeldDirectory&) = delete;
    ~HeldDirectory() { close(); }

    int fd() const { return m_fd; }

private:
    void close();

    int m_fd = -1;
};

struct Listing {
    std::string host_dir;
    std::vector<ListedEntry> entries;  // in name order
    // The directory's names as read, shared by every listing of that reading.
    std::shared_ptr<const void> names;
    std::size_t names_kept = 0;  // how many names `names` holds
    HeldDirectory dir;           // the directory, when it is kept open
};

// Where a directory is known to be on the host: its path, and when it was found as the
// entry `name` of a listing that keeps its directory open, that directory's descriptor.
struct KnownHost {
    std::string path;
    int parent_fd = -1;
    std::string name;
};

// Which entries the caller is expected to report: all of them, or the directories only.
enum class Expect { kAll, kDirectories };

// The entries of spec.directory whose 8.3 name matches spec.pattern, "." and ".." included
// below a drive root, in name order. `known_host` is where the directory is when the
// caller already knows it (tried first; the DOS path is resolved when it fails). The
// entries `expect` names are detailed while the directory is open. Empty when the
// directory cannot be read. The reading of a directory whose times are two seconds older
// than `now()` is kept and used again while those times stay.
timespec real_time_now();
std::optional<Listing> list_matching(const SearchSpec& spec, const KnownHost* known_host, Expect expect,
                                     Now now = real_time_now);

// Fills in the attributes, size and date of an entry of `host_dir` from the disk, if that
// was not done yet. False when the entry is gone.
bool detail(const std::string& host_dir, ListedEntry& entry);

// Whether an entry of `host_dir` is itself a symbolic link (asked of the disk when the
// directory did not say).
bool is_link(const std::string& host_dir, const ListedEntry& entry);

}  // namespace zuv::dirkit
