// DirectoryWatch over inotify: one non-blocking descriptor, one watch at a time. Only the
// entries of the directory count (made, removed, renamed in or out, written and closed,
// attributes or dates changed), not reads and not writes still going on.
#include "platform/directory_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace zuv::platform {

namespace {

constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                                       IN_ATTRIB;

class InotifyWatch : public DirectoryWatch {
public:
    explicit InotifyWatch(int fd) : m_fd(fd) {}
    ~InotifyWatch() override { ::close(m_fd); }
    InotifyWatch(const InotifyWatch&) = delete;
    InotifyWatch& operator=(const InotifyWatch&) = delete;

    bool watch(const std::string& host_directory) override
    {
        if (m_wd >= 0)
            (void)::inotify_rm_watch(m_fd, m_wd);
        m_wd = ::inotify_add_watch(m_fd, host_directory.c_str(), kEntryEvents | IN_ONLYDIR);
        // Events of the directory watched before say nothing about this one.
        (void)drain();
        return m_wd >= 0;
    }

    bool changed() override { return drain(); }

private:
    // Reads every event queued; true when one was about the watched directory's entries
    // (or the queue overflowed, which may have lost such an event).
    bool drain()
    {
        bool changed = false;
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return changed;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_Q_OVERFLOW) ||
                    (m_wd >= 0 && event->wd == m_wd && (event->mask & kEntryEvents)))
                    changed = true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd;
    int m_wd = -1;
};

}  // namespace

std::unique_ptr<DirectoryWatch> open_directory_watch()
{
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<InotifyWatch>(fd);
}

}  // namespace zuv::platform
