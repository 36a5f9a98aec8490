// The entries of one directory that match a wildcard, as the find record presents them:
// names by their 8.3 form (a long host name by its alias), attributes limited to the DOS
// bits, sizes clamped to 32 bits (a directory's size is 0), dates packed.
//
// The entries the caller will report are looked up relative to the open directory while it
// is read; the others only if they are ever reported, so that a walk asking for
// subdirectories never looks at the files the directory itself says are regular.
#include "dirkit/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_names.h"

namespace zuv::dirkit {
namespace {

int rank(std::string_view name)
{
    return name == "." ? 0 : name == ".." ? 1 : 2;
}

ListedEntry dot_entry(const char* name)
{
    ListedEntry e;
    e.host_name = name;
    std::strcpy(e.name, name);
    return e;
}

std::string join(const std::string& host_dir, const std::string& name)
{
    return (host_dir == "/" ? "" : host_dir) + "/" + name;
}

// What the platform's host_entry gives, looked up relative to an open directory.
int entry_at(int dir_fd, const char* name, platform::HostEntry& entry)
{
    entry = platform::HostEntry();
    if (::fstatat(dir_fd, name, &entry.st, 0) == 0)
        return 0;
    const int err = errno;
    if (err == ENOENT && ::fstatat(dir_fd, name, &entry.st, AT_SYMLINK_NOFOLLOW) == 0) {
        entry.dangling = true;
        return 0;
    }
    return err;
}

// Fills the entry's fields from what the disk said of it.
void fill(ListedEntry& entry, const platform::HostEntry* found, const std::string& path)
{
    const bool dot = entry.host_name == "." || entry.host_name == "..";
    const int attributes = dot ? platform::kAttrDirectory
                               : platform::dos_attributes(*found, entry.host_name, path);
    entry.attributes = static_cast<std::uint8_t>(attributes & 0x3F);
    entry.stamp = pack_stamp(platform::dos_date_time(found->st.st_mtim));
    entry.size = 0;
    if (!(attributes & platform::kAttrDirectory) && !found->dangling)
        entry.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(found->st.st_size), std::numeric_limits<std::uint32_t>::max()));
    entry.detailed = true;
}

// The names of a directory as readdir gives them, with what it says of their type.
struct Names {
    std::vector<std::string> names;
    std::vector<bool> regular;
};

// The last directory read, kept so that the enumeration that follows on the same directory
// (the files, then the subdirectories) need not read it again. It is used only while the
// directory's identity and times are unchanged and its last change lay well before it was
// read, so that a change made after the reading cannot carry the same time.
struct LastRead {
    std::string host_dir;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    bool settled = false;
    Names names;
};

bool same_time(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

const Names* cached_names(const LastRead& last, const std::string& host_dir, const struct stat& st)
{
    if (!last.settled || last.host_dir != host_dir || last.dev != st.st_dev || last.ino != st.st_ino ||
        !same_time(last.mtime, st.st_mtim) || !same_time(last.ctime, st.st_ctim))
        return nullptr;
    return &last.names;
}

void remember(LastRead& last, const std::string& host_dir, const struct stat& st, const Names& names)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    last.host_dir = host_dir;
    last.dev = st.st_dev;
    last.ino = st.st_ino;
    last.mtime = st.st_mtim;
    last.ctime = st.st_ctim;
    last.settled = st.st_mtim.tv_sec + 1 < now.tv_sec && st.st_ctim.tv_sec + 1 < now.tv_sec;
    last.names = names;
}

int open_directory(const SearchSpec& spec, const std::string* known_host, std::string& host)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (known_host) {
        const int fd = ::open(known_host->c_str(), flags);
        if (fd >= 0) {
            host = *known_host;
            return fd;
        }
    }
    platform::Result<std::string> resolved = platform::dos().host_path(spec.directory);
    if (!resolved)
        return -1;
    host = std::move(*resolved);
    return ::open(host.c_str(), flags);
}

bool read_names(int fd, Names& out)
{
    const int own = ::dup(fd);
    if (own < 0)
        return false;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        ::close(own);
        return false;
    }
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        out.names.emplace_back(name);
        out.regular.push_back(e->d_type == DT_REG);
    }
    ::closedir(dir);
    return true;
}

}  // namespace

bool listed_before(std::string_view a, std::string_view b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    const auto upper = [](char c) {
        return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::optional<Listing> list_matching(const SearchSpec& spec, const std::string* known_host,
                                     Expect expect)
{
    static LastRead last;
    Listing listing;
    const int fd = open_directory(spec, known_host, listing.host_dir);
    if (fd < 0)
        return std::nullopt;
    struct stat own{};
    if (::fstat(fd, &own) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    Names fresh;
    const Names* read = cached_names(last, listing.host_dir, own);
    if (read == nullptr) {
        if (!read_names(fd, fresh)) {
            ::close(fd);
            return std::nullopt;
        }
        remember(last, listing.host_dir, own, fresh);
        read = &fresh;
    }

    // "." and ".." carry the directory's own time, as both are written when a DOS directory
    // is made.
    const bool root = spec.directory.size() == 3 && spec.directory.ends_with(":\\");
    if (!root) {
        platform::HostEntry self;
        self.st = own;
        for (const char* dot : {".", ".."}) {
            if (platform::dos_wildcard_match(spec.pattern, dot)) {
                listing.entries.push_back(dot_entry(dot));
                fill(listing.entries.back(), &self, listing.host_dir);
            }
        }
    }
    const std::vector<std::string> shorts = platform::short_names(read->names);
    for (std::size_t i = 0; i < read->names.size(); ++i) {
        // A name longer than 8.3 allows cannot be presented; the alias rule never makes one.
        const std::string& short_name = shorts[i];
        if (short_name.empty() || short_name.size() > 12 ||
            !platform::dos_wildcard_match(spec.pattern, short_name))
            continue;
        ListedEntry e;
        e.host_name = read->names[i];
        std::memcpy(e.name, short_name.data(), short_name.size());
        e.regular = read->regular[i];
        if (expect == Expect::kAll || !e.regular) {
            platform::HostEntry found;
            if (entry_at(fd, e.host_name.c_str(), found) == 0)
                fill(e, &found, join(listing.host_dir, e.host_name));
        }
        listing.entries.push_back(std::move(e));
    }
    ::close(fd);

    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return listed_before(a.name, b.name); });
    return listing;
}

bool detail(const std::string& host_dir, ListedEntry& entry)
{
    if (entry.detailed)
        return true;
    const std::string path = join(host_dir, entry.host_name);
    platform::HostEntry found;
    if (platform::host_entry(path, found) != 0)
        return false;
    fill(entry, &found, path);
    return true;
}

}  // namespace zuv::dirkit
