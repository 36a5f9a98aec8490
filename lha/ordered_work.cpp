// Worker threads taking pieces from a queue; the calling thread hands the results over in
// order. A piece that throws (out of memory) gives a failed result instead of ending the
// process.
#include "lha/ordered_work.h"

#include <algorithm>
#include <exception>

namespace zuv::lha {
namespace {

WorkResult run_guarded(const OrderedWork::Work& work)
{
    try {
        return work();
    } catch (const std::exception& e) {
        return {WorkResult::failed, std::string("内部エラー: ") + e.what()};
    }
}

}  // namespace

OrderedWork::OrderedWork(unsigned threads, Sink sink)
    : m_threads(std::max(threads, 1u)), m_sink(std::move(sink))
{
}

OrderedWork::~OrderedWork()
{
    {
        // Setting the flag under the lock keeps a worker from missing it between its check and its
        // sleep. Clearing the queue drops pieces not yet started; running ones are waited for by
        // the joins.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.clear();
    }
    m_queued.notify_all();
    for (auto& t : m_workers)
        t.join();
}

unsigned OrderedWork::default_threads(unsigned limit)
{
    // hardware_concurrency() may return 0, which becomes 1. A limit of 0 counts as 1, as clamp
    // needs its bounds in order.
    return std::clamp(std::thread::hardware_concurrency(), 1u, std::max(limit, 1u));
}

void OrderedWork::add_result(WorkResult result)
{
    auto piece = std::make_shared<Piece>();
    // Finished before it is queued and never put in m_waiting, so no worker touches it; it only
    // holds its place in the order.
    piece->finished = true;
    piece->result = std::move(result);
    {
        std::lock_guard lock(m_mutex);
        m_order.push_back(std::move(piece));
    }
    deliver(false);
}

void OrderedWork::add_work(Work work)
{
    if (m_threads == 1) {
        add_result(run_guarded(work));
        return;
    }
    if (m_workers.empty())
        start_threads();
    auto piece = std::make_shared<Piece>();
    piece->work = std::move(work);
    {
        std::lock_guard lock(m_mutex);
        // The piece sits in both queues: a worker takes it from m_waiting while its place in
        // m_order stays.
        m_order.push_back(piece);
        m_waiting.push_back(std::move(piece));
    }
    m_queued.notify_one();
    deliver(false);
    // Enough pieces in flight that a long one does not leave the other workers idle,
    // few enough to keep memory and open files bounded.
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            // With 4 threads this returns once fewer than 8 pieces remain, counting finished ones
            // still held behind a slower front piece.
            if (m_order.size() < 2 * static_cast<std::size_t>(m_threads))
                break;
        }
        deliver(true);
    }
}

void OrderedWork::finish()
{
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_order.empty())
                return;
        }
        deliver(true);
    }
}

void OrderedWork::start_threads()
{
    for (unsigned i = 0; i < m_threads; ++i)
        m_workers.emplace_back([this] { run_workers(); });
}

void OrderedWork::run_workers()
{
    for (;;) {
        std::shared_ptr<Piece> piece;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping)
                return;
            piece = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        // Runs without the lock, so that workers proceed side by side.
        WorkResult result = run_guarded(piece->work);
        {
            std::lock_guard lock(m_mutex);
            piece->result = std::move(result);
            piece->finished = true;
        }
        m_finished.notify_all();
    }
}

void OrderedWork::deliver(bool wait)
{
    for (;;) {
        std::shared_ptr<Piece> piece;
        {
            std::unique_lock lock(m_mutex);
            if (m_order.empty())
                return;
            // The front cannot change during the wait, because only the calling thread removes
            // pieces.
            if (wait)
                m_finished.wait(lock, [this] { return m_order.front()->finished; });
            if (!m_order.front()->finished)
                return;
            piece = std::move(m_order.front());
            m_order.pop_front();
        }
        // Only the first piece is waited for; those behind it go out if they are ready.
        wait = false;
        // Called without the lock, so a slow sink does not hold up the workers.
        m_sink(piece->result);
    }
}

}  // namespace zuv::lha
