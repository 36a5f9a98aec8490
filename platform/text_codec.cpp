// CP932 <-> UTF-8 through the tables of platform/cp932_table.cpp.
//
// Decoding reads every code as Windows does. A lead byte followed by a trail byte is always
// one character, so a trail byte 0x5C is never read as "\"; a pair that no table assigns
// becomes one private-use character U+F0000 + code, and a lead byte without a trail byte
// (at the end, or before a byte that cannot be a trail) becomes U+F700 + byte. No CP932
// table assigns either range, so encoding writes both back as the bytes they came from.
#include "platform/text_codec.h"

#include <array>
#include <cstdint>
#include <memory>

#include "platform/cp932_table.h"

namespace zuv::platform {
namespace {

constexpr char32_t kRawByteBase = 0xF700;
constexpr char32_t kRawPairBase = 0xF0000;
constexpr char32_t kNone = 0xFFFFFFFF;

using cp932::is_lead;
using cp932::is_trail;

char16_t pair_character(unsigned char lead, unsigned char trail)
{
    return cp932::kPairs[cp932::lead_index(lead)][cp932::trail_index(trail)];
}

// The code written for each BMP character; kNoCode where CP932 cannot hold it.
constexpr std::uint16_t kNoCode = 0xFFFF;
using EncodeTable = std::array<std::uint16_t, 0x10000>;

const EncodeTable& encode_table()
{
    static const std::unique_ptr<EncodeTable> built = [] {
        auto t = std::make_unique<EncodeTable>();
        t->fill(kNoCode);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = cp932::kSingle[b];
            if ((c != 0 || b == 0) && (*t)[c] == kNoCode)
                (*t)[c] = static_cast<std::uint16_t>(b);
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!is_lead(static_cast<unsigned char>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!is_trail(static_cast<unsigned char>(trail)))
                    continue;
                const char16_t c = pair_character(static_cast<unsigned char>(lead),
                                                  static_cast<unsigned char>(trail));
                if (c != 0 && (*t)[c] == kNoCode)
                    (*t)[c] = static_cast<std::uint16_t>((lead << 8) | trail);
            }
        }
        for (std::size_t i = 0; i < cp932::kExtraCount; ++i)
            (*t)[cp932::kExtraEncodings[i].character] = cp932::kExtraEncodings[i].code;
        return t;
    }();
    return *built;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 character at `text[i]`; `length` gets its byte count (1 for an invalid
// byte, which yields kNone).
char32_t next_code_point(std::string_view text, std::size_t i, std::size_t& length)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    length = 1;
    if (b < 0x80)
        return b;
    int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
    if (extra < 0 || i + extra >= text.size())
        return kNone;
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char t = byte(i + k);
        if ((t & 0xC0) != 0x80)
            return kNone;
        c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kNone;
    length = static_cast<std::size_t>(extra) + 1;
    return c;
}

// The CP932 bytes of one code point, or nullopt when CP932 cannot hold it. A carried byte
// or pair is written back only when decoding would give that very character again.
std::optional<std::string> encode_one(char32_t c)
{
    if (c >= kRawByteBase && c <= kRawByteBase + 0xFF) {
        const auto b = static_cast<unsigned char>(c - kRawByteBase);
        if (!is_lead(b))
            return std::nullopt;
        return std::string(1, static_cast<char>(b));
    }
    if (c >= kRawPairBase && c <= kRawPairBase + 0xFFFF) {
        const auto lead = static_cast<unsigned char>((c - kRawPairBase) >> 8);
        const auto trail = static_cast<unsigned char>(c - kRawPairBase);
        if (!is_lead(lead) || !is_trail(trail) || pair_character(lead, trail) != 0)
            return std::nullopt;
        return std::string{static_cast<char>(lead), static_cast<char>(trail)};
    }
    if (c >= 0x10000)
        return std::nullopt;
    const std::uint16_t code = encode_table()[c];
    if (code == kNoCode)
        return std::nullopt;
    if (code < 0x100)
        return std::string(1, static_cast<char>(code));
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// Calls `each(utf8_bytes, cp932_bytes_or_nullopt)` for every character of a UTF-8 text;
// an invalid UTF-8 byte comes as itself with nullopt.
template <class F>
void for_each_char(std::string_view utf8, F each)
{
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        char32_t c = next_code_point(utf8, i, length);
        std::string_view piece = utf8.substr(i, length);
        each(piece, c == kNone ? std::nullopt : encode_one(c));
        i += length;
    }
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932)
{
    // An ASCII byte is the same character in both.
    if (is_ascii(cp932))
        return std::string(cp932);
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (!is_lead(b)) {
            append_utf8(out, cp932::kSingle[b]);
            ++i;
            continue;
        }
        const auto trail = i + 1 < cp932.size() ? static_cast<unsigned char>(cp932[i + 1]) : 0;
        if (!is_trail(trail)) {
            append_utf8(out, kRawByteBase + b);
            ++i;
            continue;
        }
        const char16_t c = pair_character(b, trail);
        append_utf8(out, c != 0 ? char32_t(c) : kRawPairBase + ((b << 8) | trail));
        i += 2;
    }
    return out;
}

std::optional<std::string> utf8_to_cp932(std::string_view utf8)
{
    std::string out;
    bool ok = true;
    for_each_char(utf8, [&](std::string_view, const std::optional<std::string>& bytes) {
        if (bytes)
            out += *bytes;
        else
            ok = false;
    });
    if (!ok)
        return std::nullopt;
    return out;
}

std::string utf8_to_cp932_lossy(std::string_view utf8)
{
    std::string out;
    for_each_char(utf8, [&](std::string_view, const std::optional<std::string>& bytes) {
        out += bytes ? *bytes : std::string("?");
    });
    return out;
}

std::size_t cp932_width(std::string_view utf8)
{
    std::size_t width = 0;
    for_each_char(utf8, [&](std::string_view, const std::optional<std::string>& bytes) {
        width += bytes ? bytes->size() : 1;
    });
    return width;
}

std::string cp932_prefix(std::string_view utf8, std::size_t width)
{
    std::string out;
    std::size_t used = 0;
    bool full = false;
    for_each_char(utf8, [&](std::string_view piece, const std::optional<std::string>& bytes) {
        std::size_t w = bytes ? bytes->size() : 1;
        if (full || used + w > width) {
            full = true;
            return;
        }
        out += piece;
        used += w;
    });
    return out;
}

std::string cp932_fit(std::string_view utf8, std::size_t width)
{
    std::string out = cp932_prefix(utf8, width);
    out.append(width - cp932_width(out), ' ');
    return out;
}

}  // namespace zuv::platform
