// A strict reader of -lh5- streams for the encoder's tests: decodes the stream while
// checking every rule that careful decoders enforce, and counts the table forms it met.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuv::lha::test {

struct Lh5StreamReport {
    std::string error;  // empty when the stream is sound
    std::vector<std::uint8_t> data;
    int blocks = 0;
    int one_symbol_lit_len = 0;    // blocks whose literal/length table has one symbol
    int one_symbol_len_codes = 0;  // ... whose code-length table has one symbol
    int one_symbol_slots = 0;      // ... whose distance-slot table has one symbol
    int longest_distance = 0;
};

Lh5StreamReport check_lh5_stream(const std::vector<std::uint8_t>& stream, std::uint64_t original_size);

}  // namespace zuv::lha::test
