// The -lh5- driver. The input is cut into segments of 128 KiB (long enough for the blocks
// to be chosen well, short enough to keep every core busy); each segment travels with
// the 8 KiB before it, so worker threads code segments side by side while the calling
// thread reads the input and writes the finished segments in order. A worker also writes
// the blocks inside its segment into a bit string of their own; the calling thread writes
// only the first and the last block of each segment (which may join the neighbouring
// segment's block) and copies the bit strings between them. Only the calling thread calls
// `read` and `write`. A bounded number of segments is in flight, so memory does not grow
// with the input. The stream ends with the last block, padded with zero bits to a whole
// byte; empty input gives an empty stream. The stream is the same whatever the number of
// threads: every choice depends on the segment's bytes alone.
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
    std::vector<std::uint8_t> middle;  // the blocks between the first and the last, as bits
    std::uint64_t middle_bits = 0;
    bool done = false;
};

// Whether one block for both token runs comes out smaller than two.
bool join_pays(const Token* a, std::size_t a_count, const Token* b, std::size_t b_count)
{
    if (a_count + b_count > kMaxBlockSymbols)
        return false;
    BlockStats sa;
    sa.add(a, a_count);
    BlockStats sb;
    sb.add(b, b_count);
    BlockStats both = sa;
    for (int i = 0; i < kNumLitLen; ++i)
        both.lit_len[i] += sb.lit_len[i];
    for (int i = 0; i < kNumSlots; ++i)
        both.slot[i] += sb.slot[i];
    return block_bits(both) < block_bits(sa) + block_bits(sb);
}

// Codes a segment and writes its inner blocks (all but the first and the last) into the
// job's bit string, joining neighbours where one block is smaller.
void code_job(SegmentCoder& coder, Job& job)
{
    Segment& s = job.segment;
    coder.code(s);
    job.middle.clear();
    job.middle_bits = 0;
    if (s.ends.size() < 3)
        return;
    const WriteFn append = [&job](const std::uint8_t* data, std::size_t size) {
        job.middle.insert(job.middle.end(), data, data + size);
        return true;
    };
    BitWriter bits(append);
    std::size_t from = s.ends[0];  // the pending block: tokens [from, to)
    std::size_t to = s.ends[1];
    for (std::size_t k = 2; k + 1 < s.ends.size(); ++k) {
        const std::size_t end = s.ends[k];
        if (join_pays(s.tokens.data() + from, to - from, s.tokens.data() + to, end - to)) {
            to = end;
            continue;
        }
        write_block(bits, s.tokens.data() + from, to - from);
        from = to;
        to = end;
    }
    write_block(bits, s.tokens.data() + from, to - from);
    job.middle_bits = bits.bit_count();
    bits.finish();
}

// Worker threads that code queued segments; each thread keeps its own coder.
class WorkerPool {
public:
    // Up to `threads` workers, started one per job submitted, so that a short input does
    // not pay for threads (and their coders' tables) it has no work for.
    explicit WorkerPool(unsigned threads) : m_max(threads) {}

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
        if (m_threads.size() < m_max)
            m_threads.emplace_back([this] { work(); });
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
            code_job(coder, *job);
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
    const std::size_t m_max;
    std::vector<std::thread> m_threads;
};

class Compressor {
public:
    Compressor(const ReadFn& read, const WriteFn& write, unsigned threads)
        : m_read(read), m_out(write),
          m_threads(threads ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads))
    {
    }

    Lh5Result run()
    {
        Lh5Result result;
        auto first = std::make_unique<Job>();
        if (!read_segment(first->segment))
            return result;
        if (m_eof || m_threads == 1) {
            // A single segment, or a single thread: the segments are coded here.
            SegmentCoder coder;
            code_job(coder, *first);
            write_segment(*first);
            while (!m_eof && m_out.ok()) {
                if (!read_segment(first->segment))
                    return result;
                if (first->segment.bytes.size() == static_cast<std::size_t>(first->segment.window))
                    break;
                code_job(coder, *first);
                write_segment(*first);
            }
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
        const unsigned threads = m_threads;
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
            write_segment(*jobs.front());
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

    // Writes the first block of a segment (joined to the last one of the segment before
    // when that pays), the inner blocks' bits, and keeps the last block pending: it may
    // join the next segment's first.
    void write_segment(const Job& job)
    {
        const Segment& s = job.segment;
        std::size_t first = 0;
        for (std::size_t k = 0; k < s.ends.size(); ++k) {
            if (k == 1 && s.ends.size() >= 3) {
                flush_pending();
                append_bits(job.middle, job.middle_bits);
                k = s.ends.size() - 1;
                first = s.ends[k - 1];
            }
            const std::size_t last = s.ends[k];
            const Token* tokens = s.tokens.data() + first;
            const std::size_t count = last - first;
            first = last;
            if (!m_pending.empty() && join_pays(m_pending.data(), m_pending.size(), tokens, count)) {
                m_pending.insert(m_pending.end(), tokens, tokens + count);
                continue;
            }
            flush_pending();
            m_pending.assign(tokens, tokens + count);
        }
    }

    void append_bits(const std::vector<std::uint8_t>& bytes, std::uint64_t bits)
    {
        std::size_t at = 0;
        for (; bits >= 32; bits -= 32, at += 4)
            m_out.put(32, (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                              (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3]);
        for (; bits >= 8; bits -= 8)
            m_out.put(8, bytes[at++]);
        if (bits > 0)
            m_out.put(static_cast<unsigned>(bits), static_cast<std::uint32_t>(bytes[at] >> (8 - bits)));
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
    unsigned m_threads;
};

}  // namespace

Lh5Result lh5_encode(const ReadFn& read, const WriteFn& write, unsigned threads)
{
    Compressor compressor(read, write, std::min(threads, kMaxThreads));
    return compressor.run();
}

}  // namespace zuv::lha
