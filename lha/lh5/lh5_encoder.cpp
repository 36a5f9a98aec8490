// The -lh5- driver: keeps the input in a buffer that holds the window behind the current
// position and up to one segment ahead, parses each segment into tokens, cuts the tokens
// into blocks and writes them. The stream ends with the last block, padded with zero bits
// to a whole byte; empty input gives an empty stream.
#include "lha/lh5/lh5_encoder.h"

#include "lha/lh5/bit_writer.h"
#include "lha/lh5/block_coder.h"
#include "lha/lh5/block_splitter.h"
#include "lha/lh5/crc16.h"
#include "lha/lh5/match_finder.h"
#include "lha/lh5/optimal_parser.h"

#include <cstring>
#include <vector>

namespace zuv::lha {

namespace {

using namespace lh5;

constexpr int kSegment = kMaxBlockSymbols;   // bytes parsed at a time: never more tokens than a block holds
constexpr int kCapacity = 2 * kWindow + kSegment;
constexpr int kMaxChain = 48;
constexpr int kFirstPasses = 3;
constexpr int kPasses = 2;

class Compressor {
public:
    Compressor(const ReadFn& read, const WriteFn& write)
        : m_read(read), m_out(write), m_buf(kCapacity), m_finder(kMaxChain), m_parser(m_finder)
    {
        m_costs = initial_costs();
    }

    Lh5Result run()
    {
        Lh5Result result;
        int pos = 0;
        bool first = true;
        for (;;) {
            if (pos >= 2 * kWindow) {
                const int shift = (pos - kWindow) & ~(kWindow - 1);
                std::memmove(m_buf.data(), m_buf.data() + shift, static_cast<std::size_t>(m_avail - shift));
                m_avail -= shift;
                pos -= shift;
                m_finder.rebase(shift);
            }
            if (!fill())
                return result;
            if (pos == m_avail)
                break;
            const int end = std::min(m_avail, pos + kSegment);
            m_parser.parse(m_buf.data(), pos, end, m_avail, first ? kFirstPasses : kPasses, m_costs, m_tokens);
            first = false;
            m_ends.clear();
            split_blocks(m_tokens.data(), m_tokens.size(), m_ends);
            std::size_t begin = 0;
            for (std::size_t e : m_ends) {
                write_block(m_out, m_tokens.data() + begin, e - begin);
                begin = e;
            }
            if (!m_out.ok())
                return result;
            pos = end;
        }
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
    // Reads until the buffer is full or the input ends; false on a read error.
    bool fill()
    {
        while (!m_eof && m_avail < kCapacity) {
            std::uint8_t* dst = m_buf.data() + m_avail;
            const long got = m_read(dst, static_cast<std::size_t>(kCapacity - m_avail));
            if (got < 0 || got > kCapacity - m_avail)
                return false;
            if (got == 0) {
                m_eof = true;
                break;
            }
            m_crc = crc16_update(m_crc, dst, static_cast<std::size_t>(got));
            m_total += static_cast<std::uint64_t>(got);
            m_avail += static_cast<int>(got);
        }
        return true;
    }

    const ReadFn& m_read;
    BitWriter m_out;
    std::vector<std::uint8_t> m_buf;
    int m_avail = 0;
    bool m_eof = false;
    std::uint64_t m_total = 0;
    std::uint16_t m_crc = 0;
    MatchFinder m_finder;
    OptimalParser m_parser;
    Costs m_costs;
    std::vector<Token> m_tokens;
    std::vector<std::size_t> m_ends;
};

}

Lh5Result lh5_encode(const ReadFn& read, const WriteFn& write)
{
    Compressor compressor(read, write);
    return compressor.run();
}

}
