// The -lh5- compressor: LZ77 over an 8 KiB window, coded in blocks of static Huffman tables,
// in the bit stream that every LHA reader decodes. It reads and writes through callbacks, so
// memory stays bounded whatever the size of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zuv::lha {

// Reads up to `size` bytes into `buf`; returns the count read, 0 at the end, -1 on error.
using ReadFn = std::function<long(std::uint8_t* buf, std::size_t size)>;
// Writes all `size` bytes; false on error (e.g. disk full).
using WriteFn = std::function<bool(const std::uint8_t* data, std::size_t size)>;

struct Lh5Result {
    bool ok = false;  // false: a read or write failed
    std::uint64_t original_size = 0;
    std::uint64_t compressed_size = 0;
    std::uint16_t crc = 0;  // crc16 of the original data
};

// Compresses the whole input as one -lh5- stream (8 KiB dictionary), with up to `threads`
// worker threads (0: as many as the machine has cores, at most 16). The stream is the
// same whatever the count.
Lh5Result lh5_encode(const ReadFn& read, const WriteFn& write, unsigned threads = 0);

}  // namespace zuv::lha
