// The -lh5-, -lh6- and -lh7- decompressor: blocks of static Huffman tables over a history
// of 8, 32 or 64 KiB, decoded through lookup tables. Output goes to the caller in large
// pieces; a stream that breaks a rule (a table that is no prefix code, a code with no
// symbol, a count out of range) or that ends before the data does is damaged, and
// decoding stops there. The history starts as blanks, as LHA decoders have it, for
// streams that copy from before their start.
#pragma once

#include "lha/lh5/lh5_encoder.h"

#include <cstdint>

namespace zuv::lha {

enum class Lh5Method { lh5, lh6, lh7 };

struct Lh5DecodeResult {
    enum Status { ok, damaged, read_failed, write_failed };
    Status status = damaged;
    std::uint64_t produced = 0;  // bytes handed to `write`
    std::uint16_t crc = 0;       // crc16 of those bytes
};

// Decodes the first `original_size` bytes of a stream, whose bytes come from `read`.
// `ok` means that many bytes came out.
Lh5DecodeResult lh5_decode(Lh5Method method, const ReadFn& read, std::uint64_t original_size,
                           const WriteFn& write);

}  // namespace zuv::lha
