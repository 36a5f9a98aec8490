// Directories read ahead of a walk on a few worker threads: when the subdirectories of a
// directory are listed, their names are read (openat, getdents64, short names, sorting)
// while the caller is still busy with the ones before, so that the caller's FINDFIRST on
// the next one finds its names ready and only looks up its matches.
//
// What is read ahead is bounded (a few directories past the one in use, and a budget of
// names), used at most once, and dropped as soon as the walk leaves the order it was read
// for: a new list of directories replaces the old one, and taking a directory drops the
// readings of those before it. A reading is only names and the directory's stamp; it is
// used only where the directory, opened again by the caller, still shows the identity and
// times the reading saw (DirectoryStamp::holds_for), and the entries are looked up at call
// time. No descriptor stays open once a reading is made.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dirkit/directory_names.h"

namespace zuv::dirkit {

class ReadAhead {
public:
    static constexpr int kWorkers = 3;
    // Readings made or in progress but not yet taken, at most.
    static constexpr std::size_t kMostAhead = 12;
    // Names held by readings not yet taken, at most (a reading past it waits).
    static constexpr std::size_t kNameBudget = 1 << 14;

    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    // Reads the directories of `host_paths` ahead, in that order, instead of anything
    // queued or read before. `now` is the clock the readings are stamped by.
    void start(std::vector<std::string> host_paths, Now now);
    // The reading of `host_path` when it is one of the list and its reading is done; the
    // readings of the directories before it are dropped, and its own when it is still in
    // progress. Empty when it was not read ahead (or not yet) or could not be read.
    std::optional<Reading> take(const std::string& host_path);
    // Drops everything queued and read.
    void drop();

    // Reads ahead as far as the window allows and waits until that is done.
    void wait_idle();
    std::size_t readings_held() const;

private:
    struct Slot {
        std::string path;
        enum class State : std::uint8_t { kQueued, kReading, kDone, kTaken } state = State::kQueued;
        std::optional<Reading> reading;
    };

    void work();
    bool may_read() const;
    void release(Slot& slot);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;   // workers wait for something to read
    std::condition_variable m_idle;      // wait_idle waits for the workers
    std::vector<std::thread> m_workers;
    bool m_quit = false;
    std::uint64_t m_generation = 0;
    Now m_now = nullptr;
    std::deque<Slot> m_slots;      // the list, from the first directory not yet taken
    std::size_t m_first = 0;       // position of m_slots.front()
    std::size_t m_next = 0;        // index in m_slots of the next to read
    std::size_t m_held = 0;        // slots read or being read, not taken
    std::size_t m_names_held = 0;
    int m_busy = 0;                // workers reading
    int m_waiting = 0;             // workers waiting for something to read
    bool m_watching = false;       // wait_idle is waiting
};

// The library's read-ahead.
ReadAhead& read_ahead();

}  // namespace zuv::dirkit
