// The read-ahead of directories on worker threads.
//
// The list of directories is a queue from the first one not yet taken; `m_next` is the
// first one no worker has begun. A worker begins the next one only while fewer than
// kMostAhead readings are held (made or in progress, not taken) and their names stay
// within kNameBudget, so the read-ahead never runs further ahead of the caller than that.
// Slots are named across lists by their position counted from the first list ever
// started (`m_first` is that of the queue's front) and by the list's generation, so that a
// worker whose slot was dropped while it read lets its reading go.
#include "dirkit/read_ahead.h"

#include <system_error>

namespace zuv::dirkit {

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

bool ReadAhead::may_read() const
{
    return m_next < m_slots.size() && m_held < kMostAhead && m_names_held < kNameBudget;
}

void ReadAhead::release(Slot& slot)
{
    if (slot.state == Slot::State::kReading || slot.state == Slot::State::kDone)
        --m_held;
    if (slot.reading)
        m_names_held -= slot.reading->names->names.size();
    slot.reading.reset();
    slot.state = Slot::State::kTaken;
}

void ReadAhead::start(std::vector<std::string> host_paths, Now now)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        for (Slot& s : m_slots)
            release(s);
        m_first += m_slots.size();
        m_slots.clear();
        for (std::string& path : host_paths) {
            m_slots.emplace_back();
            m_slots.back().path = std::move(path);
        }
        m_next = 0;
        m_now = now;
        if (m_workers.empty() && !m_slots.empty()) {
            // Without threads nothing is read ahead: every slot stays queued and every
            // directory is read by its caller.
            try {
                for (int i = 0; i < kWorkers; ++i)
                    m_workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
            }
        }
        wake = m_waiting > 0 && may_read();
    }
    if (wake)
        m_changed.notify_all();
}

void ReadAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_waiting;
        m_changed.wait(lock, [this] { return m_quit || may_read(); });
        --m_waiting;
        if (m_quit)
            return;
        const std::uint64_t generation = m_generation;
        const std::size_t position = m_first + m_next;
        Slot& slot = m_slots[m_next++];
        slot.state = Slot::State::kReading;
        ++m_held;
        ++m_busy;
        const std::string path = slot.path;
        const Now now = m_now;
        lock.unlock();
        std::optional<Reading> reading;
        try {
            reading = read_directory(path, now);
        } catch (...) {
            // Out of memory: the caller reads the directory itself.
        }
        lock.lock();
        --m_busy;
        if (generation == m_generation && position >= m_first && position - m_first < m_slots.size()) {
            Slot& same = m_slots[position - m_first];
            if (same.state == Slot::State::kReading) {
                same.state = Slot::State::kDone;
                if (reading)
                    m_names_held += reading->names->names.size();
                same.reading = std::move(reading);
            }
        }
        if (m_watching)
            m_idle.notify_all();
    }
}

std::optional<Reading> ReadAhead::take(const std::string& host_path)
{
    std::optional<Reading> reading;
    bool freed = false;
    {
        std::lock_guard lock(m_mutex);
        std::size_t at = 0;
        while (at < m_slots.size() && m_slots[at].path != host_path)
            ++at;
        if (at == m_slots.size())
            return std::nullopt;
        // A reading still in progress is not waited for: the caller reads the directory
        // sooner than it would be woken, and the worker's reading is let go.
        if (m_slots[at].state == Slot::State::kDone)
            reading = m_slots[at].reading;
        // This one and those before it are done with; one not begun yet is not begun.
        for (std::size_t i = 0; i <= at; ++i) {
            freed = freed || m_slots[i].state != Slot::State::kQueued;
            release(m_slots[i]);
        }
        m_next = m_next > at ? m_next - (at + 1) : 0;
        m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(at + 1));
        m_first += at + 1;
        // Sleeping workers are woken once half the window is free, not for every slot.
        freed = freed && m_waiting > 0 && may_read() && m_held <= kMostAhead / 2;
    }
    if (freed)
        m_changed.notify_all();
    return reading;
}

void ReadAhead::drop()
{
    start({}, m_now);
}

void ReadAhead::wait_idle()
{
    std::unique_lock lock(m_mutex);
    // Workers left asleep until more of the window is free are set going first.
    m_changed.notify_all();
    m_watching = true;
    m_idle.wait(lock, [this] { return m_busy == 0 && (m_workers.empty() || !may_read()); });
    m_watching = false;
}

std::size_t ReadAhead::readings_held() const
{
    std::lock_guard lock(m_mutex);
    return m_held;
}

ReadAhead& read_ahead()
{
    static ReadAhead instance;
    return instance;
}

}  // namespace zuv::dirkit
