// The -lh5- stream does not depend on the number of encoder threads: inputs of many
// segments, with the segments ending in every kind of data, give the same bytes with one
// thread and with several, and decode back to the input.
#include "lha/lh5/lh5_decoder.h"
#include "lha/lh5/lh5_encoder.h"
#include "lha/lh5_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zuv::lha {
namespace {

using test::Bytes;

Bytes mixed_input(std::size_t n, unsigned seed)
{
    static const char* words[] = {"archive", "the", "listing", "of", "\x88\xb3\x8f\x6b", "window"};
    std::mt19937 gen(seed);
    Bytes b;
    while (b.size() < n) {
        // Stretches of text, of noise and of one repeated byte, at lengths that put the
        // segment borders inside each of them.
        const std::size_t len = 1000 + gen() % 90000;
        switch (gen() % 3) {
        case 0:
            for (const std::size_t end = b.size() + len; b.size() < end;) {
                const char* w = words[gen() % std::size(words)];
                b.insert(b.end(), w, w + std::strlen(w));
                b.push_back(' ');
            }
            break;
        case 1:
            for (std::size_t i = 0; i < len; ++i)
                b.push_back(static_cast<std::uint8_t>(gen()));
            break;
        default: b.insert(b.end(), len, static_cast<std::uint8_t>(gen())); break;
        }
    }
    b.resize(n);
    return b;
}

Bytes encode(const Bytes& input, unsigned threads, std::size_t piece)
{
    const test::Encoded e = test::encode_memory(input, piece, threads);
    EXPECT_TRUE(e.result.ok);
    EXPECT_EQ(e.result.compressed_size, e.stream.size());
    return e.stream;
}

TEST(Lh5Threads, StreamIsTheSameWhateverTheThreadCount)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Bytes input = mixed_input(1500000 + seed * 77777, seed);
        const Bytes one = encode(input, 1, 1 << 20);
        EXPECT_TRUE(test::decode_memory(Lh5Method::lh5, one, input.size()).data == input);
        for (unsigned threads : {2u, 3u, 8u}) {
            SCOPED_TRACE(threads);
            EXPECT_TRUE(encode(input, threads, 1 << 20) == one);
        }
        // Reads that hand out odd amounts cut the segments at the same places.
        EXPECT_TRUE(encode(input, 4, 4099) == one);
    }
}

}  // namespace
}  // namespace zuv::lha
