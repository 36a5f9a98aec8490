// Conversion of one line between runs of blanks and tabs.
#include "dirkit/tab_convert.h"

#include <cstring>

namespace zuv::dirkit {

std::int32_t spaces_to_tabs(const char* in, char* out, int width)
{
    if (width <= 0) {
        out[0] = '\0';
        return -1;
    }
    const std::size_t length = std::strlen(in);
    const std::size_t block = static_cast<std::size_t>(width);
    const std::size_t whole = length / block * block;
    char* d = out;
    for (std::size_t start = 0; start < whole; start += block) {
        const char* b = in + start;
        // The block's last byte alone decides: at a width of 8, "ab" and six blanks become "ab"
        // and a tab, while a block ending in a non-blank keeps its inner blanks.
        if (b[block - 1] != ' ') {
            std::memcpy(d, b, block);
            d += block;
            continue;
        }
        // Keep the block up to its last non-blank among the first width - 1 bytes.
        std::size_t keep = block - 1;
        // Reaches 0 for a block of blanks only, which then becomes a lone tab.
        while (keep > 0 && b[keep - 1] == ' ')
            --keep;
        std::memcpy(d, b, keep);
        d += keep;
        *d++ = '\t';
    }
    const std::size_t rest = length - whole;
    std::memcpy(d, in + whole, rest);
    d += rest;
    *d = '\0';
    return static_cast<std::int32_t>(d - out);
}

std::int32_t tabs_to_spaces(const char* in, char* out, int width)
{
    char* d = out;
    int column = 1;
    const auto advance = [&] {
        if (++column > width)
            column = 1;
    };
    for (const char* s = in; *s != '\0'; ++s) {
        if (*s == '\t') {
            // The count is fixed before `advance` moves the column: at a width of 8, a tab in
            // column 3 gives 6 blanks and brings the column back to 1. At a width of 0 or less the
            // column stays 1, so the count is not positive.
            for (int blanks = width - column + 1; blanks > 0; --blanks) {
                *d++ = ' ';
                advance();
            }
        } else {
            *d++ = *s;
            advance();
        }
    }
    *d = '\0';
    return static_cast<std::int32_t>(d - out);
}

}  // namespace zuv::dirkit
