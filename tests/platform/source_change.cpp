// The interposed copy calls of SourceChange: copy_file_range and the reflink ioctl of the
// test program take precedence over the C library's, which they call for everything else.
#include "platform/source_change.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace zuv::platform {
namespace {

// Holds one process-wide record of a watched file, told by device and inode, and runs a callback
// after the first copy_file_range call that reads from it. SourceChange's constructor fills the
// record, its destructor disarms it, and the two interposed C functions consult it under its
// mutex. As there is a single record, a second SourceChange would overwrite the first. rewrite()
// stands apart from the record and supplies changes that such a callback can make.
struct Armed {
    std::mutex mutex;
    bool armed = false;
    bool happened = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::function<void()> change;
};

Armed& armed()
{
    static Armed one;
    return one;
}

// Reads the record without locking, so the caller must hold its mutex. A descriptor that fstat
// refuses counts as another file.
bool is_armed_file(int fd)
{
    struct stat st;
    Armed& a = armed();
    return a.armed && fstat(fd, &st) == 0 && st.st_dev == a.dev && st.st_ino == a.ino;
}

template <class F>
F next_definition(const char* name)
{
    static_assert(sizeof(F) == sizeof(void*));
    // RTLD_NEXT starts the search after the object that holds this code; a plain lookup could find
    // the interposing function itself and recurse without end.
    void* found = dlsym(RTLD_NEXT, name);
    if (!found)
        std::abort();
    F f;
    // The bytes are copied because a void* and a function pointer have no portable cast between
    // them; the assertion above keeps the sizes equal.
    __builtin_memcpy(&f, &found, sizeof f);
    return f;
}

}  // namespace

SourceChange::SourceChange(const std::string& host_path, std::function<void()> change)
{
    // Looked up before the record is touched, so a missing file throws and arms nothing.
    struct stat st;
    if (stat(host_path.c_str(), &st) != 0)
        throw std::runtime_error("no file to change: " + host_path);
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.armed = true;
    a.happened = false;
    a.dev = st.st_dev;
    a.ino = st.st_ino;
    a.change = std::move(change);
}

SourceChange::~SourceChange()
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.armed = false;
    a.change = nullptr;
}

bool SourceChange::happened() const
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    return a.happened;
}

const char* rewrite_name(Rewrite how)
{
    switch (how) {
    case Rewrite::kOtherLength: return "truncated and written with another length";
    case Rewrite::kSameLength: return "written over with the same length";
    case Rewrite::kReplacedByRename: return "replaced by a file renamed onto its name";
    }
    return "";
}

void rewrite(const std::string& host_path, Rewrite how, const std::string& bytes)
{
    struct stat before;
    if (stat(host_path.c_str(), &before) != 0)
        throw std::runtime_error("no file to rewrite: " + host_path);
    const std::string written = how == Rewrite::kReplacedByRename ? host_path + ".new" : host_path;
    // The temporary stream is closed at the end of this statement. The times are set after that,
    // or a late flush would move them again.
    std::ofstream(written, std::ios::binary | std::ios::trunc) << bytes;
    // Written in the same tick of the clock as the copy's start, a file can keep its time;
    // another program's write a second later would not. The replacement keeps the time.
    timespec times[2] = {before.st_atim, before.st_mtim};
    if (how == Rewrite::kSameLength)
        times[1].tv_sec += 1;
    utimensat(AT_FDCWD, written.c_str(), times, 0);
    if (how == Rewrite::kReplacedByRename && rename(written.c_str(), host_path.c_str()) != 0)
        throw std::runtime_error("rename failed: " + written);
}

}  // namespace zuv::platform

using zuv::platform::armed;

extern "C" ssize_t copy_file_range(int in, off64_t* in_offset, int out, off64_t* out_offset, size_t length,
                                   unsigned int flags)
{
    using Real = ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int);
    static const Real real = zuv::platform::next_definition<Real>("copy_file_range");
    const ssize_t n = real(in, in_offset, out, out_offset, length, flags);
    const int saved = errno;
    std::function<void()> change;
    {
        auto& a = armed();
        std::lock_guard lock(a.mutex);
        if (!a.happened && zuv::platform::is_armed_file(in)) {
            a.happened = true;
            // Copied out and called after the unlock: the change may copy files itself and come
            // back here, which would deadlock on the mutex. happened is already set, so such a
            // nested call does not run it again.
            change = a.change;
        }
    }
    if (change)
        change();
    // The change may make calls that alter errno, while the caller must see the result of the real
    // copy.
    errno = saved;
    return n;
}

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    using Real = int (*)(int, unsigned long, void*);
    static const Real real = zuv::platform::next_definition<Real>("ioctl");
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (request == FICLONE) {
        auto& a = armed();
        std::lock_guard lock(a.mutex);
        // For FICLONE the third argument is the source descriptor, passed as an integer, and fd is
        // the target. Once the change has happened, reflinks of the file reach the real ioctl
        // again.
        if (a.armed && !a.happened &&
            zuv::platform::is_armed_file(static_cast<int>(reinterpret_cast<long>(argument)))) {
            errno = EOPNOTSUPP;
            return -1;
        }
    }
    return real(fd, request, argument);
}
