// Conversion of one line between runs of blanks and tabs, for tab stops every `width`
// columns counted from the line's first byte. One byte is one column, so double-byte text
// passes through unchanged (neither a blank nor a tab is ever its second byte).
#pragma once

#include <cstdint>

namespace zuv::dirkit {

// Each complete block of `width` bytes that ends in a blank loses its trailing blanks to
// one tab; a shorter remainder is copied. `out` needs strlen(in) + 1 bytes. Returns the
// length written; a width of 0 or less writes "" and returns -1.
std::int32_t spaces_to_tabs(const char* in, char* out, int width);

// Each tab becomes the blanks up to the next tab stop; with a width of 0 or less tabs
// are dropped. `out` needs strlen(in) * width + 1 bytes. Returns the length written.
std::int32_t tabs_to_spaces(const char* in, char* out, int width);

}  // namespace zuv::dirkit
