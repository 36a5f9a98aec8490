// Reading ahead of a walk.
//
// Every directory the walk is expected to enter has a key: the positions, in walk order, of
// the subdirectories leading to it from the directory the guess started at. Keys compare
// as the walk comes to the directories (an ancestor before its descendants, a subtree
// before the next sibling), so the workers always read the nearest directory no one has
// read yet, and a walk arriving at key K has passed for good every key before K but its
// own ancestors.
//
// Planned readings are kept per directory whose subdirectories are still to be read (its
// descriptor, shared by the readings of its subdirectories, and their names), under the
// key of its next subdirectory. A worker takes the smallest, reads the subdirectory and
// plans its subdirectories in turn; the readings wait, keyed by host path, for `take`. No
// more than kMostAhead readings are held, so the workers stay a bounded distance ahead and
// memory follows the walk's depth, not its length.
#include "dirkit/read_ahead.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/host_path.h"

namespace zuv::dirkit {
namespace {

using Key = std::vector<std::uint32_t>;
using Clock = std::chrono::steady_clock;

// What was read ahead is dropped when the walk has not come for it for this long.
constexpr auto kIdleLimit = std::chrono::seconds(1);

bool is_prefix(const Key& a, const Key& b)
{
    return a.size() <= b.size() && std::equal(a.begin(), a.end(), b.begin());
}

Key child_key(const Key& parent, std::size_t position)
{
    Key key = parent;
    key.push_back(static_cast<std::uint32_t>(position));
    return key;
}

// A mutex whose holders hold it for a moment only: a thread that finds it taken tries again
// for a while before it sleeps, so that the walk's thread is not put to sleep and woken
// again at every reading the workers hand it.
class BriefMutex {
public:
    void lock()
    {
        for (int i = 0; i < 256; ++i) {
            if (m_mutex.try_lock())
                return;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        m_mutex.lock();
    }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

// A directory descriptor shared by the readings of its subdirectories.
struct SharedDirectory {
    int fd = -1;
    explicit SharedDirectory(int descriptor) : fd(descriptor) {}
    SharedDirectory(const SharedDirectory&) = delete;
    SharedDirectory& operator=(const SharedDirectory&) = delete;
    ~SharedDirectory()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A directory whose subdirectories are still to be read.
struct Planned {
    Key key;  // the directory's own key
    std::string host;
    std::shared_ptr<SharedDirectory> dir;
    std::vector<std::string> subdirectories;  // host names, in walk order
    std::size_t next = 0;                     // the next one to read
};

struct Held {
    Key key;
    bool in_progress = true;
    AheadReading reading;
};

// The subdirectories a walk enters: plain directories by the directory's own word (a link
// or an unknown type is left to the walk), not hidden, with a short name.
std::vector<std::string> subdirectories_of(const Names& names)
{
    std::vector<std::string> out;
    for (const Names::Name& n : names.names()) {
        const std::string_view name = names.host_name(n);
        if (n.type == DT_DIR && n.short_size != 0 && name.front() != '.')
            out.emplace_back(name);
    }
    return out;
}

// The names of readings ahead go back to the workers once the walk is done with them, so
// that their memory is made and freed by the same threads and kept for the next reading,
// instead of the walk's thread freeing what workers allocated, at every directory.
class SpareNames {
public:
    static SpareNames& pool()
    {
        // Never destroyed: names may come back after the read-ahead is gone, at exit.
        static SpareNames* one = new SpareNames;
        return *one;
    }

    std::shared_ptr<Names> get()
    {
        Names* names = nullptr;
        {
            std::lock_guard lock(m_mutex);
            if (!m_spare.empty()) {
                names = m_spare.back();
                m_spare.pop_back();
            }
        }
        if (!names)
            names = new Names;
        return std::shared_ptr<Names>(names, [](Names* n) { pool().give_back(n); });
    }

private:
    void give_back(Names* names)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_spare.size() < ReadAhead::kMostAhead && !names->large()) {
                m_spare.push_back(names);
                return;
            }
        }
        delete names;
    }

    std::mutex m_mutex;
    std::vector<Names*> m_spare;
};

struct WorkerReading {
    AheadReading reading;
    std::vector<std::string> subdirectories;
};

WorkerReading read_directory(int parent_fd, const std::string& name, Now now)
{
    WorkerReading out;
    const int fd = ::openat(parent_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return out;
    const timespec read_at = now();
    struct stat st {};
    std::shared_ptr<Names> names = SpareNames::pool().get();
    if (!directory_status(fd, st, out.reading.mount) || !names->read(fd)) {
        ::close(fd);
        return out;
    }
    out.reading.fd = fd;
    out.reading.stamp = DirectoryStamp::of(st, read_at);
    out.subdirectories = subdirectories_of(*names);
    out.reading.names = std::move(names);
    return out;
}

}  // namespace

struct ReadAhead::State {
    BriefMutex mutex;
    std::condition_variable_any work;      // something to read, or the end
    std::condition_variable_any progress;  // a reading finished
    std::map<Key, Planned> planned;        // under the key of each one's next subdirectory
    std::unordered_map<std::string, Held> held;
    std::map<Key, std::string> held_order;  // the hosts of `held` by key
    std::uint64_t generation = 0;           // counts the cancellations
    bool walk_known = false;                // where the walk is: a directory and its key
    std::string walk_host;
    Key walk_key;
    Now now = nullptr;
    Clock::time_point last_take;
    std::atomic<unsigned> workers = 0;
    std::size_t reading = 0;  // workers at a reading
    std::size_t handed_over = 0;
    bool waiting = false;  // someone waits for `progress`
    // The workers stopped at the limit of readings held, until half of them are taken.
    bool paused = false;
    bool stop = false;
    std::vector<std::thread> threads;

    void cancel_locked()
    {
        ++generation;
        planned.clear();
        for (auto& [host, h] : held) {
            if (h.reading.fd >= 0)
                ::close(h.reading.fd);
        }
        held.clear();
        held_order.clear();
        paused = false;
        walk_known = false;
    }

    // Workers that stopped at the limit go on once half of it is taken, all at once.
    void resume_if_room()
    {
        if (paused && held.size() <= kMostAhead / 2) {
            paused = false;
            work.notify_all();
        }
    }

    // Plans `p` again under the key of its next subdirectory, or lets it go when none is left.
    void replan(Planned&& p)
    {
        if (p.next < p.subdirectories.size()) {
            Key next = child_key(p.key, p.next);
            planned.emplace(std::move(next), std::move(p));
        }
    }

    // The walk has arrived at `key`: what lies before it, its ancestors apart, is passed.
    // (A walk that skips nothing finds nothing here: everything kept comes after `key`.)
    void passed_before(const Key& key)
    {
        for (auto it = held_order.begin(); it != held_order.end() && it->first < key;) {
            if (is_prefix(it->first, key)) {
                ++it;
                continue;
            }
            const auto h = held.find(it->second);
            if (h->second.reading.fd >= 0)
                ::close(h->second.reading.fd);
            held.erase(h);
            it = held_order.erase(it);
        }
        std::vector<Planned> kept;
        for (auto it = planned.begin(); it != planned.end() && it->first < key;) {
            Planned& p = it->second;
            if (is_prefix(it->first, key)) {
                ++it;
                continue;
            }
            if (p.key.size() < key.size() && is_prefix(p.key, key)) {
                // An ancestor: its subdirectories after the walk's branch are still to come.
                p.next = std::max<std::size_t>(p.next, key[p.key.size()] + 1);
                kept.push_back(std::move(p));
            }
            it = planned.erase(it);
        }
        for (Planned& p : kept)
            replan(std::move(p));
    }

    // Marks the subdirectory `host` of a planned directory as reached by the walk itself
    // (no worker came to it); its key, or none when it was not planned.
    std::optional<Key> reach_planned(const std::string& host)
    {
        const std::size_t slash = host.rfind('/');
        if (slash == std::string::npos)
            return std::nullopt;
        const std::string_view parent = slash == 0 ? std::string_view("/")
                                                   : std::string_view(host).substr(0, slash);
        const std::string_view name = std::string_view(host).substr(slash + 1);
        for (auto it = planned.begin(); it != planned.end(); ++it) {
            Planned& p = it->second;
            if (p.host != parent)
                continue;
            for (std::size_t i = p.next; i < p.subdirectories.size(); ++i) {
                if (p.subdirectories[i] != name)
                    continue;
                Key key = child_key(p.key, i);
                Planned moved = std::move(p);
                planned.erase(it);
                moved.next = i + 1;
                replan(std::move(moved));
                return key;
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    // Starts the workers not running yet, with every signal blocked (signals are for the
    // program's own threads). Where the system gives fewer threads, fewer read ahead.
    void start_workers()
    {
        if (threads.size() >= workers)
            return;
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        try {
            while (threads.size() < workers)
                threads.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            workers = static_cast<unsigned>(threads.size());
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    void run()
    {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (held.size() >= kMostAhead)
                paused = true;
            if (planned.empty() || paused) {
                if ((!planned.empty() || !held.empty()) && Clock::now() - last_take > kIdleLimit) {
                    cancel_locked();
                    if (waiting)
                        progress.notify_all();
                }
                // With nothing held the workers sleep until a walk wants them.
                if (planned.empty() && held.empty())
                    work.wait(lock);
                else
                    work.wait_for(lock, kIdleLimit);
                continue;
            }
            try {
                read_next(lock);
            } catch (const std::bad_alloc&) {
                // Nothing more is read ahead for now; the walk reads for itself.
                if (!lock.owns_lock())
                    lock.lock();
                cancel_locked();
                progress.notify_all();
            }
        }
    }

    // Reads the first directory planned (the lock is let go meanwhile).
    void read_next(std::unique_lock<BriefMutex>& lock)
    {
        auto first = planned.begin();
        const Key key = first->first;
        Planned p = std::move(first->second);
        planned.erase(first);
        const std::string name = p.subdirectories[p.next];
        const std::string host = platform::host_child(p.host, name);
        const std::shared_ptr<SharedDirectory> parent = p.dir;
        ++p.next;
        replan(std::move(p));
        if (!held.emplace(host, Held{key, true, {}}).second)
            return;
        held_order.emplace(key, host);
        const std::uint64_t started = generation;
        const Now clock = now;
        ++reading;
        lock.unlock();
        WorkerReading r;
        std::shared_ptr<SharedDirectory> shared;
        try {
            r = read_directory(parent->fd, name, clock);
            if (r.reading.fd >= 0 && !r.subdirectories.empty()) {
                shared = std::make_shared<SharedDirectory>(-1);
                shared->fd = ::fcntl(r.reading.fd, F_DUPFD_CLOEXEC, 0);
            }
        } catch (const std::bad_alloc&) {
            // Left to the walk, which reports a failure as its own reading would.
            if (r.reading.fd >= 0)
                ::close(r.reading.fd);
            r = {};
            shared.reset();
        }
        lock.lock();
        --reading;
        const auto it = held.find(host);
        if (started != generation || it == held.end() || it->second.key != key) {
            // Dropped meanwhile (its place in `held_order` went with it).
            if (r.reading.fd >= 0)
                ::close(r.reading.fd);
        } else {
            it->second.in_progress = false;
            it->second.reading = std::move(r.reading);
            if (shared && shared->fd >= 0) {
                replan(Planned{key, host, std::move(shared), std::move(r.subdirectories), 0});
                work.notify_all();
            }
        }
        if (waiting)
            progress.notify_all();
    }
};

ReadAhead& ReadAhead::instance()
{
    static ReadAhead one(std::min(2u, std::max(1u, std::thread::hardware_concurrency()) - 1));
    return one;
}

ReadAhead::ReadAhead(unsigned workers) : m(std::make_unique<State>()) { m->workers = workers; }

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard lock(m->mutex);
        m->stop = true;
        m->cancel_locked();
    }
    m->work.notify_all();
    for (std::thread& t : m->threads)
        t.join();
}

std::optional<AheadReading> ReadAhead::take(const std::string& host)
{
    if (m->workers == 0)
        return std::nullopt;
    std::unique_lock lock(m->mutex);
    m->last_take = Clock::now();
    auto it = m->held.find(host);
    if (it == m->held.end()) {
        if (std::optional<Key> key = m->reach_planned(host)) {
            m->passed_before(*key);
            m->walk_known = true;
            m->walk_host = host;
            m->walk_key = std::move(*key);
            m->resume_if_room();
        } else {
            m->cancel_locked();
            m->walk_known = true;
            m->walk_host = host;
            m->walk_key.clear();
        }
        return std::nullopt;
    }
    m->waiting = true;
    m->progress.wait(lock, [&] {
        it = m->held.find(host);
        return it == m->held.end() || !it->second.in_progress;
    });
    m->waiting = false;
    if (it == m->held.end())
        return std::nullopt;
    Held h = std::move(it->second);
    m->held.erase(it);
    m->held_order.erase(h.key);
    m->passed_before(h.key);
    m->walk_known = true;
    m->walk_host = host;
    m->walk_key = std::move(h.key);
    ++m->handed_over;
    m->resume_if_room();
    if (h.reading.fd < 0)
        return std::nullopt;
    return std::move(h.reading);
}

bool ReadAhead::status_of(const std::string& host, struct stat& st, std::uint64_t& mount)
{
    if (m->workers == 0)
        return false;
    std::lock_guard lock(m->mutex);
    const auto it = m->held.find(host);
    return it != m->held.end() && !it->second.in_progress && it->second.reading.fd >= 0 &&
           directory_status(it->second.reading.fd, st, mount);
}

void ReadAhead::expect_subdirectories(const std::string& host, int fd, const Names& names, Now now)
{
    if (m->workers == 0)
        return;
    std::vector<std::string> subdirectories = subdirectories_of(names);
    std::lock_guard lock(m->mutex);
    if (!m->walk_known || m->walk_host != host) {
        m->cancel_locked();
        m->walk_known = true;
        m->walk_host = host;
        m->walk_key.clear();
    }
    // A plan made from an earlier reading of the directory gives way to this one.
    for (auto it = m->planned.begin(); it != m->planned.end(); ++it) {
        if (it->second.key == m->walk_key) {
            m->planned.erase(it);
            break;
        }
    }
    if (subdirectories.empty())
        return;
    m->start_workers();
    if (m->workers == 0)
        return;
    auto shared = std::make_shared<SharedDirectory>(-1);
    shared->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (shared->fd < 0)
        return;
    m->now = now;
    m->last_take = Clock::now();
    m->replan(Planned{m->walk_key, host, std::move(shared), std::move(subdirectories), 0});
    m->work.notify_all();
}

void ReadAhead::cancel()
{
    std::lock_guard lock(m->mutex);
    m->cancel_locked();
}

void ReadAhead::wait_until_idle()
{
    std::unique_lock lock(m->mutex);
    m->waiting = true;
    m->progress.wait(lock, [&] { return m->reading == 0 && (m->planned.empty() || m->paused); });
    m->waiting = false;
}

std::size_t ReadAhead::handed_over() const
{
    std::lock_guard lock(m->mutex);
    return m->handed_over;
}

}  // namespace zuv::dirkit
