// The entries of one directory that match a wildcard, as the find record presents them:
// names by their 8.3 form (a long host name by its alias), attributes limited to the DOS
// bits, sizes clamped to 32 bits (a directory's size is 0), dates packed. "." and ".."
// carry the directory's own time, as both are written when a DOS directory is made.
//
// The entries the caller will report are looked up relative to the open directory while it
// is read; the others only if they are ever reported, so that a walk asking for
// subdirectories never looks at the files the directory itself says are regular.
//
// The names of the last directory read are kept, sorted once, with its open descriptor, so
// that the enumeration that follows on the same directory (the files, then the
// subdirectories) need not read it again. They are used only while the directory, as its
// descriptor shows it, has the same identity and times and its last change lay well before
// it was read, so that a change made after the reading cannot carry the same time. The
// listing of a second enumeration for the subdirectories keeps the descriptor while it
// lives, and the subdirectories a walk enters from it are opened relative to it (see
// HeldDirectory).
#include "dirkit/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include "dirkit/read_ahead.h"
#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_names.h"
#include "platform/host_path.h"

namespace zuv::dirkit {
namespace {

// The last directory read. Its descriptor stays open until the next enumeration, which
// either uses the names again (the subdirectories after the files) and then lets it go, or
// reads another directory; so no directory is held open for longer than that.
struct LastRead {
    std::string host_dir;
    int fd = -1;
    DirectoryStamp stamp;
    std::shared_ptr<Names> names = std::make_shared<Names>();
    bool read_ahead = false;  // the names were read by the read-ahead (see read_ahead.h)

    void let_go()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

ListedEntry dot_entry(const char* name)
{
    ListedEntry e;
    e.host_name = name;
    e.type = DT_DIR;
    std::strcpy(e.name, name);
    return e;
}

// Reads the directory `fd` as the last reading. The names of the reading before are read
// over when no listing holds them any more (and they are not large), so that a walk keeps
// the memory of one directory's names for the next.
bool read_afresh(LastRead& last, const std::string& host_dir, int fd, const DirectoryStamp& stamp)
{
    last.let_go();
    last.host_dir.clear();
    if (last.names.use_count() != 1 || last.names->large())
        last.names = std::make_shared<Names>();
    if (!last.names->read(fd))
        return false;
    last.fd = fd;
    last.host_dir = host_dir;
    last.stamp = stamp;
    last.read_ahead = false;
    return true;
}

// Makes the reading of `host` that the read-ahead holds, if it holds one that is still
// good, the last reading, with its descriptor, status and mount id.
bool take_read_ahead(LastRead& last, const std::string& host, struct stat& st, std::uint64_t& mount, int& fd)
{
    std::optional<AheadReading> ahead = ReadAhead::instance().take(host);
    if (!ahead)
        return false;
    if (!directory_status(ahead->fd, st, mount) || !ahead->stamp.holds_for(st)) {
        ::close(ahead->fd);
        return false;
    }
    last.let_go();
    last.host_dir = host;
    last.fd = ahead->fd;
    last.stamp = ahead->stamp;
    last.names = std::move(ahead->names);
    last.read_ahead = true;
    fd = last.fd;
    return true;
}

// An entry looked up relative to an open directory (or AT_FDCWD), following symbolic links.
// A link whose target cannot be reached, because it is missing or because the links loop,
// is still an entry of its directory: it is given by the link's own status, as dangling.
int entry_at(int dir_fd, const char* name, platform::HostEntry& entry)
{
    entry = platform::HostEntry();
    if (::fstatat(dir_fd, name, &entry.st, 0) == 0)
        return 0;
    const int err = errno;
    if ((err == ENOENT || err == ELOOP) && ::fstatat(dir_fd, name, &entry.st, AT_SYMLINK_NOFOLLOW) == 0) {
        entry.dangling = true;
        return 0;
    }
    return err;
}

// Who may write what: a walk decides the read-only bit of each entry from its mode bits as
// access() would (owner, group, others; the super-user writes anything that has a write
// bit; nothing on a read-only mount), instead of asking the kernel once per file.
// Access-control lists are not consulted. The credentials and the mount's read-only flag
// are taken again for another mount (told by its id, so that a read-only bind mount of a
// writable file system is told apart) and after a second, so that a walk does not ask for
// them in every directory; where the mount id is not known, in every directory. The
// supplementary groups are taken only when an entry needs them.
class WriteCheck {
public:
    // `mount` is the id of the directory's mount, 0 when not known.
    void prepare(int dir_fd, std::uint64_t mount)
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        const bool known_mount = mount != 0;
        if (m_valid && known_mount && mount == m_mount && now.tv_sec <= m_taken + 1)
            return;
        m_valid = known_mount;
        m_mount = mount;
        m_taken = now.tv_sec;
        m_euid = ::geteuid();
        m_egid = ::getegid();
        m_groups_known = false;
        struct statvfs fs {};
        m_read_only_mount = ::fstatvfs(dir_fd, &fs) == 0 && (fs.f_flag & ST_RDONLY);
    }

    bool writable(const struct stat& st)
    {
        if (m_read_only_mount)
            return false;
        if (m_euid == 0)
            return (st.st_mode & 0222) != 0;
        if (st.st_uid == m_euid)
            return st.st_mode & S_IWUSR;
        if (st.st_gid == m_egid || in_groups(st.st_gid))
            return st.st_mode & S_IWGRP;
        return st.st_mode & S_IWOTH;
    }

private:
    bool in_groups(gid_t gid)
    {
        if (!m_groups_known) {
            m_groups_known = true;
            m_groups.clear();
            const int n = ::getgroups(0, nullptr);
            if (n > 0) {
                m_groups.resize(std::size_t(n));
                m_groups.resize(std::size_t(std::max(0, ::getgroups(n, m_groups.data()))));
            }
        }
        return std::find(m_groups.begin(), m_groups.end(), gid) != m_groups.end();
    }

    bool m_valid = false;
    std::uint64_t m_mount = 0;
    time_t m_taken = 0;
    uid_t m_euid = 0;
    gid_t m_egid = 0;
    bool m_groups_known = false;
    std::vector<gid_t> m_groups;
    bool m_read_only_mount = false;
};

// platform::dos_attributes for an entry of an open directory.
int attributes_at(std::string_view name, const platform::HostEntry& found, WriteCheck& check)
{
    int attributes = 0;
    if (found.is_directory())
        attributes |= platform::kAttrDirectory;
    else if (!found.is_regular())
        attributes |= platform::kAttrSystem;
    if (name.front() == '.')
        attributes |= platform::kAttrHidden;
    if (!found.is_directory() && !found.dangling && !check.writable(found.st))
        attributes |= platform::kAttrReadOnly;
    return attributes;
}

// The packed local time of a modification time. The files of a directory mostly share a
// few seconds, so the last conversion is kept.
DosStamp stamp_of(const timespec& mtime)
{
    static time_t last_second = 0;
    static DosStamp last_stamp;
    static bool known = false;
    if (!known || mtime.tv_sec != last_second) {
        last_stamp = pack_stamp(platform::dos_date_time(mtime));
        last_second = mtime.tv_sec;
        known = true;
    }
    return last_stamp;
}

void fill(ListedEntry& entry, const platform::HostEntry& found, int attributes)
{
    entry.attributes = static_cast<std::uint8_t>(attributes & platform::kAttrAll);
    entry.stamp = stamp_of(found.st.st_mtim);
    entry.size = 0;
    if (!(attributes & platform::kAttrDirectory) && !found.dangling)
        entry.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(found.st.st_size), std::numeric_limits<std::uint32_t>::max()));
    entry.detailed = true;
}

// Whether the last reading holds for the directory `host`: the same path, and its held
// descriptor shows the same directory with the same times (a change, a rename or removal
// of it changes its ctime). The descriptor is handed over to the caller.
bool reuse(LastRead& last, const std::string& host, struct stat& st, std::uint64_t& mount, int& fd,
           bool& read_ahead)
{
    if (last.fd < 0 || host != last.host_dir)
        return false;
    if (!directory_status(last.fd, st, mount) || !last.stamp.holds_for(st)) {
        last.let_go();
        return false;
    }
    fd = last.fd;
    last.fd = -1;
    read_ahead = last.read_ahead;
    return true;
}

// Where the names of a listing come from: read now, read ahead by a worker, or the last
// reading used again.
enum class Source { kRead, kReadAhead, kReused };

// The directory's host path, its status and mount id and an open descriptor, where its
// names are to come from (`kRead`: they are still to be read), and whether those names
// were read by the read-ahead. A known host path is tried first; the DOS path is resolved
// when that fails.
bool locate(const SearchSpec& spec, const KnownHost* known_host, LastRead& last, std::string& host,
            struct stat& st, std::uint64_t& mount, int& fd, Source& source, bool& read_ahead)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    fd = -1;
    source = Source::kReused;
    read_ahead = false;
    const auto known = [&] {
        if (reuse(last, host, st, mount, fd, read_ahead))
            return true;
        if (take_read_ahead(last, host, st, mount, fd)) {
            source = Source::kReadAhead;
            read_ahead = true;
            return true;
        }
        return false;
    };
    if (known_host) {
        host = known_host->path;
        if (known())
            return true;
        fd = known_host->parent_fd >= 0 ? ::openat(known_host->parent_fd, known_host->name.c_str(), flags)
                                        : ::open(host.c_str(), flags);
    }
    if (fd < 0) {
        platform::Result<std::string> resolved = platform::dos().host_path(spec.directory);
        if (!resolved)
            return false;
        host = std::move(*resolved);
        if (known())
            return true;
        fd = ::open(host.c_str(), flags);
        if (fd < 0)
            return false;
    }
    if (!directory_status(fd, st, mount)) {
        ::close(fd);
        fd = -1;
        return false;
    }
    source = Source::kRead;
    return true;
}

}  // namespace

namespace {
int held_directories = 0;
}  // namespace

HeldDirectory::HeldDirectory(int fd) : m_fd(fd)
{
    if (m_fd < 0)
        return;
    if (held_directories >= kMostHeld) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    ++held_directories;
}

HeldDirectory& HeldDirectory::operator=(HeldDirectory&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

void HeldDirectory::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        --held_directories;
        m_fd = -1;
    }
}

timespec real_time_now()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

std::optional<Listing> list_matching(const SearchSpec& spec, const KnownHost* known_host, Expect expect,
                                     Now now)
{
    static LastRead last;
    Listing listing;
    struct stat own {};
    std::uint64_t mount = 0;
    int fd = -1;
    Source source = Source::kRead;
    bool read_ahead = false;
    // The clock is read before the directory's status (see DirectoryStamp).
    const timespec read_at = now();
    if (!locate(spec, known_host, last, listing.host_dir, own, mount, fd, source, read_ahead))
        return std::nullopt;
    if (source == Source::kRead &&
        !read_afresh(last, listing.host_dir, fd, DirectoryStamp::of(own, read_at))) {
        ::close(fd);
        return std::nullopt;
    }
    const Names& read = *last.names;
    listing.names = last.names;
    listing.names_kept = read.names().size();

    // Matching names, in name order. A name without a short name of at most 12 bytes
    // cannot be presented (the alias rule never makes one).
    const platform::DosWildcard wildcard(spec.pattern);
    static std::vector<const Names::Name*> matching;
    matching.clear();
    for (const Names::Name& n : read.names()) {
        if (n.short_size != 0 && wildcard.matches(Names::short_name(n)))
            matching.push_back(&n);
    }
    listing.entries.reserve(2 + matching.size());
    const bool root = spec.directory.size() == 3 && spec.directory.ends_with(":\\");
    if (!root) {
        platform::HostEntry self;
        self.st = own;
        for (const char* dot : {".", ".."}) {
            if (wildcard.matches(dot)) {
                listing.entries.push_back(dot_entry(dot));
                fill(listing.entries.back(), self, platform::kAttrDirectory);
            }
        }
    }
    static WriteCheck check;
    bool prepared = false;
    for (const Names::Name* match : matching) {
        const Names::Name& n = *match;
        ListedEntry& e = listing.entries.emplace_back();
        e.host_name = read.host_name(n);
        std::memcpy(e.name, n.short_name, n.short_size);
        e.type = n.type;
        if (expect == Expect::kAll || !e.regular()) {
            if (!prepared) {
                check.prepare(fd, mount);
                prepared = true;
            }
            platform::HostEntry found;
            // The subdirectories of a directory read ahead were opened from this very
            // reading, so while it holds, their descriptors show what their names do.
            std::uint64_t ignored = 0;
            if ((read_ahead && e.type == DT_DIR &&
                 ReadAhead::instance().status_of(platform::host_child(listing.host_dir, e.host_name),
                                                 found.st, ignored)) ||
                entry_at(fd, read.host_name_c(n), found) == 0)
                fill(e, found, attributes_at(e.host_name, found, check));
        }
    }
    // A walk enters the subdirectories next; those of a directory not read ahead are read
    // ahead now (the others were planned by the reading ahead of the directory).
    if (expect == Expect::kDirectories && !read_ahead)
        ReadAhead::instance().expect_subdirectories(listing.host_dir, fd, read, now);
    // A reading used again for the subdirectories is given up by the last reading; the
    // listing keeps it, as the enumeration whose subdirectories are entered next. One used
    // again for every entry stays the last reading, as a reading made now would: so the
    // last directory listed is held open alike however often it was listed.
    if (source == Source::kReused) {
        if (expect == Expect::kDirectories)
            listing.dir = HeldDirectory(fd);
        else
            last.fd = fd;
    }
    return listing;
}

bool detail(const std::string& host_dir, ListedEntry& entry)
{
    if (entry.detailed)
        return true;
    const std::string path = platform::host_child(host_dir, entry.host_name);
    platform::HostEntry found;
    if (entry_at(AT_FDCWD, path.c_str(), found) != 0)
        return false;
    fill(entry, found, platform::dos_attributes(found, entry.host_name, path));
    return true;
}

bool is_link(const std::string& host_dir, const ListedEntry& entry)
{
    if (entry.type != DT_UNKNOWN)
        return entry.type == DT_LNK;
    struct stat st {};
    return ::lstat(platform::host_child(host_dir, entry.host_name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace zuv::dirkit
