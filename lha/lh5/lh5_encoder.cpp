// The -lh5- driver. The input is cut into segments of 128 KiB (long enough for the blocks
// to be chosen well, short enough to keep every core busy); each segment travels with
// the 8 KiB before it, so worker threads code segments side by side while the calling
// thread reads the input and writes the finished segments in order. Only the calling
// thread calls `read` and `write`. A bounded number of segments is in flight, so memory
// does not grow with the input. The stream ends with the last block, padded with zero
// bits to a whole byte; empty input gives an empty stream.
#include "lha/lh5/lh5_encoder.h"

#include "lha/lh5/bit_writer.h"
#include "lha/lh5/block_coder.h"
#include "lha/lh5/crc16.h"
#include "lha/lh5/segment_coder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zuv::lha {

namespace {

using namespace lh5;

constexpr std::size_t kSegmentBytes = 2 * kMaxBlockSymbols;  // cut in blocks of at most kMaxBlockSymbols
constexpr unsigned kMaxThreads = 16;

struct Job {
    Segment segment;
    bool done = false;
};

// Worker threads that code queued segments; each thread keeps its own coder.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads)
    {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    ~WorkerPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_work.notify_all();
        for (auto& t : m_threads)
            t.join();
    }

    void submit(Job* job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(job);
        }
        m_work.notify_one();
    }

    void wait(Job* job)
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [job] { return job->done; });
    }

private:
    void work()
    {
        SegmentCoder coder;
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    return;
                job = m_queue.front();
                m_queue.pop_front();
            }
            coder.code(job->segment);
            {
                std::lock_guard lock(m_mutex);
                job->done = true;
            }
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Job*> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

class Compressor {
public:
    Compressor(const ReadFn& read, const WriteFn& write) : m_read(read), m_out(write) {}

    Lh5Result run()
    {
        Lh5Result result;
        auto first = std::make_unique<Job>();
        if (!read_segment(first->segment))
            return result;
        if (m_eof) {
            // A single segment: no threads needed.
            SegmentCoder coder;
            coder.code(first->segment);
            write_segment(first->segment);
        } else if (!run_parallel(std::move(first))) {
            return result;
        }
        flush_pending();
        m_out.finish();
        if (!m_out.ok())
            return result;
        result.ok = true;
        result.original_size = m_total;
        result.compressed_size = m_out.bytes_written();
        result.crc = m_crc;
        return result;
    }

private:
    bool run_parallel(std::unique_ptr<Job> first)
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
        // Segments are written in order: enough of them in flight that a slow one does
        // not leave the other threads idle behind it.
        const std::size_t in_flight = 4 * threads;
        // The jobs outlive the pool, whose threads may still be coding one of them.
        std::deque<std::unique_ptr<Job>> jobs;
        WorkerPool pool(threads);
        pool.submit(first.get());
        jobs.push_back(std::move(first));
        while (!jobs.empty()) {
            while (!m_eof && jobs.size() < in_flight) {
                auto job = std::make_unique<Job>();
                if (!read_segment(job->segment))
                    return false;
                if (job->segment.bytes.size() == static_cast<std::size_t>(job->segment.window))
                    break;
                pool.submit(job.get());
                jobs.push_back(std::move(job));
            }
            pool.wait(jobs.front().get());
            write_segment(jobs.front()->segment);
            if (!m_out.ok())
                return false;
            jobs.pop_front();
        }
        return true;
    }

    // Fills a segment with the window kept from the last one and up to kSegmentBytes of
    // new input; false on a read error.
    bool read_segment(Segment& s)
    {
        s.bytes.resize(m_window.size() + kSegmentBytes);
        std::copy(m_window.begin(), m_window.end(), s.bytes.begin());
        s.window = static_cast<int>(m_window.size());
        std::size_t have = m_window.size();
        while (!m_eof && have < s.bytes.size()) {
            std::uint8_t* dst = s.bytes.data() + have;
            const std::size_t room = s.bytes.size() - have;
            const long got = m_read(dst, room);
            if (got < 0 || static_cast<std::size_t>(got) > room)
                return false;
            if (got == 0) {
                m_eof = true;
                break;
            }
            m_crc = crc16_update(m_crc, dst, static_cast<std::size_t>(got));
            m_total += static_cast<std::uint64_t>(got);
            have += static_cast<std::size_t>(got);
        }
        s.bytes.resize(have);
        const std::size_t keep = std::min<std::size_t>(have, kWindow);
        m_window.assign(s.bytes.end() - static_cast<std::ptrdiff_t>(keep), s.bytes.end());
        return true;
    }

    // Writes the blocks of a segment, except its last, which waits for the first block of
    // the next segment: when one block for both comes out smaller, they are joined.
    void write_segment(const Segment& s)
    {
        std::size_t first = 0;
        for (std::size_t last : s.ends) {
            const Token* tokens = s.tokens.data() + first;
            const std::size_t count = last - first;
            first = last;
            if (!m_pending.empty() && join_pays(tokens, count)) {
                m_pending.insert(m_pending.end(), tokens, tokens + count);
                continue;
            }
            flush_pending();
            m_pending.assign(tokens, tokens + count);
        }
    }

    bool join_pays(const Token* tokens, std::size_t count)
    {
        if (m_pending.size() + count > kMaxBlockSymbols)
            return false;
        BlockStats a;
        a.add(m_pending.data(), m_pending.size());
        BlockStats b;
        b.add(tokens, count);
        BlockStats both = a;
        for (int i = 0; i < kNumLitLen; ++i)
            both.lit_len[i] += b.lit_len[i];
        for (int i = 0; i < kNumSlots; ++i)
            both.slot[i] += b.slot[i];
        return block_bits(both) < block_bits(a) + block_bits(b);
    }

    void flush_pending()
    {
        if (!m_pending.empty())
            write_block(m_out, m_pending.data(), m_pending.size());
        m_pending.clear();
    }

    const ReadFn& m_read;
    BitWriter m_out;
    std::vector<std::uint8_t> m_window;
    std::vector<Token> m_pending;
    bool m_eof = false;
    std::uint64_t m_total = 0;
    std::uint16_t m_crc = 0;
};

}

Lh5Result lh5_encode(const ReadFn& read, const WriteFn& write)
{
    Compressor compressor(read, write);
    return compressor.run();
}

}
