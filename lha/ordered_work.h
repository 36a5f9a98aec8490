// Work done side by side whose results come out in order: pieces of work run on worker
// threads, and each result is handed to the sink on the calling thread, in the order the
// pieces were added, also when a later one finishes first. Results known at once (a line
// for a member that needs no work) take their place in the same order. A bounded number of
// pieces is in flight, so memory does not grow with the count.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zuv::lha {

// What one piece of extraction gave: its kind and its report line.
struct WorkResult {
    enum Kind { done, skipped, failed };
    Kind kind = done;
    std::string line;
};

class OrderedWork {
public:
    using Work = std::function<WorkResult()>;
    using Sink = std::function<void(const WorkResult&)>;

    // `threads` workers at most, started at the first piece of work; with one, the work
    // runs on the calling thread when it is added.
    OrderedWork(unsigned threads, Sink sink);
    ~OrderedWork();  // waits for the work in flight; its results are dropped
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    void add_result(WorkResult result);
    void add_work(Work work);
    // Hands over every result, waiting for the work still running.
    void finish();

    // A thread count for the machine: its cores, at most `limit`.
    static unsigned default_threads(unsigned limit);

private:
    struct Piece {
        Work work;
        bool finished = false;
        WorkResult result;
    };

    void start_threads();
    void run_workers();
    // Hands over the finished results at the front; with `wait`, waits until the front
    // piece is finished first.
    void deliver(bool wait);

    const unsigned m_threads;
    Sink m_sink;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Piece>> m_order;    // every piece not yet handed over
    std::deque<std::shared_ptr<Piece>> m_waiting;  // pieces no worker has taken yet
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

}  // namespace zuv::lha
