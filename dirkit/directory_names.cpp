// Reading a host directory's names: getdents64 on its descriptor straight into one buffer
// used again for every directory, the names kept in one block of text, short names asked
// for only where a name does not fit 8.3 itself, one sort into name order on a key made
// once per name.
#include "dirkit/directory_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/alias_maker.h"
#include "platform/dos_names.h"

namespace zuv::dirkit {
namespace {

int rank(std::string_view name)
{
    if (name.size() > 2 || name.empty() || name[0] != '.')
        return 2;
    return name.size() == 1 ? 0 : name[1] == '.' ? 1 : 2;
}

bool same_time(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

unsigned char upper(char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

std::uint64_t big_endian_word(const unsigned char* bytes)
{
    std::uint64_t v;
    std::memcpy(&v, bytes, sizeof v);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}

void make_key(Names::Name& n)
{
    unsigned char bytes[16] = {};
    for (std::size_t i = 0; i < n.short_size; ++i)
        bytes[i] = upper(n.short_name[i]);
    n.key[0] = big_endian_word(bytes);
    n.key[1] = big_endian_word(bytes + 8);
}

// listed_before for two names of one directory (neither is "." nor ".."): upper-cased
// bytes zero-padded compare as the key words do, a shorter name before a longer one it
// begins; names alike but for letter case by their bytes.
bool before(const Names::Name& a, const Names::Name& b)
{
    if (a.key[0] != b.key[0])
        return a.key[0] < b.key[0];
    if (a.key[1] != b.key[1])
        return a.key[1] < b.key[1];
    return Names::short_name(a) < Names::short_name(b);
}

}  // namespace

bool listed_before(std::string_view a, std::string_view b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

DirectoryStamp DirectoryStamp::of(const struct stat& st, const timespec& now)
{
    DirectoryStamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    s.settled = st.st_mtim.tv_sec + 1 < now.tv_sec && st.st_ctim.tv_sec + 1 < now.tv_sec;
    return s;
}

bool directory_status(int fd, struct stat& st, std::uint64_t& mount)
{
    struct statx x {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID, &x) != 0)
        return false;
    st = {};
    st.st_dev = makedev(x.stx_dev_major, x.stx_dev_minor);
    st.st_ino = x.stx_ino;
    st.st_mode = x.stx_mode;
    st.st_nlink = x.stx_nlink;
    st.st_uid = x.stx_uid;
    st.st_gid = x.stx_gid;
    st.st_rdev = makedev(x.stx_rdev_major, x.stx_rdev_minor);
    st.st_size = static_cast<off_t>(x.stx_size);
    st.st_blksize = static_cast<blksize_t>(x.stx_blksize);
    st.st_blocks = static_cast<blkcnt_t>(x.stx_blocks);
    st.st_atim = {x.stx_atime.tv_sec, x.stx_atime.tv_nsec};
    st.st_mtim = {x.stx_mtime.tv_sec, x.stx_mtime.tv_nsec};
    st.st_ctim = {x.stx_ctime.tv_sec, x.stx_ctime.tv_nsec};
    mount = (x.stx_mask & STATX_MNT_ID) ? x.stx_mnt_id : 0;
    return true;
}

bool DirectoryStamp::holds_for(const struct stat& st) const
{
    return settled && dev == st.st_dev && ino == st.st_ino && same_time(mtime, st.st_mtim) &&
           same_time(ctime, st.st_ctim);
}

// A name that fits 8.3 is its own short name; the others are left without one (size 0)
// until give_aliases.
void Names::add(std::string_view name, std::uint8_t type)
{
    Name& n = m_names.emplace_back();
    n.at = static_cast<std::uint32_t>(m_text.size());
    n.size = static_cast<std::uint32_t>(name.size());
    n.type = type;
    m_text.insert(m_text.end(), name.begin(), name.end());
    m_text.push_back('\0');
    if (name.size() <= sizeof n.short_name && platform::fits_8_3(name, platform::NameBytes::kUtf8)) {
        std::memcpy(n.short_name, name.data(), name.size());
        n.short_size = static_cast<std::uint8_t>(name.size());
    }
}

// The aliases of the names that do not fit 8.3, given in byte order of those names. An
// alias always holds a "~", so of the names that fit only those holding one can take an
// alias's place.
void Names::give_aliases()
{
    thread_local std::vector<std::uint32_t> long_ones;
    long_ones.clear();
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i].short_size == 0)
            long_ones.push_back(static_cast<std::uint32_t>(i));
    }
    if (long_ones.empty())
        return;
    thread_local platform::AliasMaker maker;
    maker.start(long_ones.size());
    for (const Name& n : m_names) {
        if (std::memchr(n.short_name, '~', n.short_size))
            maker.take(short_name(n));
    }
    std::sort(long_ones.begin(), long_ones.end(), [&](std::uint32_t a, std::uint32_t b) {
        return host_name(m_names[a]) < host_name(m_names[b]);
    });
    for (const std::uint32_t i : long_ones) {
        Name& n = m_names[i];
        char alias[platform::AliasMaker::kLongest];
        const std::size_t size = maker.make(host_name(n), alias);
        if (size <= sizeof n.short_name) {
            std::memcpy(n.short_name, alias, size);
            n.short_size = static_cast<std::uint8_t>(size);
        }
    }
}

bool Names::read(int fd)
{
    m_text.clear();
    m_names.clear();
    alignas(dirent64) thread_local char buffer[32768];
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
            at += e->d_reclen;
            const std::string_view name = e->d_name;
            if (name == "." || name == "..")
                continue;
            add(name, e->d_type);
        }
    }
    give_aliases();
    for (Name& n : m_names)
        make_key(n);
    std::sort(m_names.begin(), m_names.end(), before);
    return true;
}

}  // namespace zuv::dirkit
