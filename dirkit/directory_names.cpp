// Reading a host directory's names: getdents64 on its descriptor straight into one buffer
// used again for every directory, the short names of all of them at once, one sort into
// name order.
#include "dirkit/directory_names.h"

#include <dirent.h>

#include <algorithm>

#include "platform/dos_names.h"

namespace zuv::dirkit {
namespace {

int rank(std::string_view name)
{
    return name == "." ? 0 : name == ".." ? 1 : 2;
}

bool same_time(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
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

bool DirectoryStamp::holds_for(const struct stat& st) const
{
    return settled && dev == st.st_dev && ino == st.st_ino && same_time(mtime, st.st_mtim) &&
           same_time(ctime, st.st_ctim);
}

bool read_names(int fd, Names& out)
{
    alignas(dirent64) static char buffer[32768];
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
            if (out.names.empty())
                out.names.reserve(std::size_t(n) / 32);
            out.names.emplace_back(name);
            out.types.push_back(e->d_type);
        }
    }
    out.shorts = platform::short_names(out.names);
    out.order.resize(out.names.size());
    for (std::size_t i = 0; i < out.order.size(); ++i)
        out.order[i] = static_cast<std::uint32_t>(i);
    std::sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return listed_before(out.shorts[a], out.shorts[b]);
    });
    return true;
}

}  // namespace zuv::dirkit
