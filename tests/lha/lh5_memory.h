// Our -lh5- coder over bytes in memory, for the coder's tests and benchmark: inputs made
// from a seed, and the encoder and decoder reading from a buffer in pieces of a chosen
// size (as much as asked by default) and writing into another.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "lha/lh5/lh5_decoder.h"
#include "lha/lh5/lh5_encoder.h"

namespace zuv::lha::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kAsAsked = std::numeric_limits<std::size_t>::max();

inline Bytes random_bytes(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(gen());
    return b;
}

// Words drawn from `words`, each followed by a line break one time in `line_every` and by
// a space otherwise: text with short and middle-length matches at all distances.
inline Bytes word_text(std::size_t n, unsigned seed, std::span<const char* const> words, unsigned line_every)
{
    std::mt19937 gen(seed);
    Bytes b;
    while (b.size() < n) {
        const char* w = words[gen() % words.size()];
        b.insert(b.end(), w, w + std::strlen(w));
        b.push_back(gen() % line_every == 0 ? '\n' : ' ');
    }
    b.resize(n);
    return b;
}

// A read function over `input` that hands out at most `piece` bytes per call.
inline ReadFn memory_reader(const Bytes& input, std::size_t piece = kAsAsked)
{
    return [&input, piece, at = std::size_t{0}](std::uint8_t* buf, std::size_t size) mutable -> long {
        const std::size_t n = std::min({size, piece, input.size() - at});
        if (n > 0)
            std::memcpy(buf, input.data() + at, n);
        at += n;
        return static_cast<long>(n);
    };
}

// A write function that appends to `out`.
inline WriteFn memory_writer(Bytes& out)
{
    return [&out](const std::uint8_t* data, std::size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    };
}

struct Encoded {
    Lh5Result result;
    Bytes stream;
};

inline Encoded encode_memory(const Bytes& input, std::size_t piece = kAsAsked, unsigned threads = 0)
{
    Encoded e;
    e.result = lh5_encode(memory_reader(input, piece), memory_writer(e.stream), threads);
    return e;
}

struct Decoded {
    Lh5DecodeResult result;
    Bytes data;
};

inline Decoded decode_memory(Lh5Method method, const Bytes& stream, std::uint64_t size,
                             std::size_t piece = kAsAsked)
{
    Decoded d;
    d.result = lh5_decode(method, memory_reader(stream, piece), size, memory_writer(d.data));
    return d;
}

}  // namespace zuv::lha::test
