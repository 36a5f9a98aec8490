// CP932 <-> UTF-8 through tables built once from glibc's iconv.
//
// Every single byte and every double-byte pair is decoded by iconv; a result is kept only
// when iconv encodes it back to the very same bytes. Bytes without such a result (invalid
// bytes, an incomplete pair, and the duplicate codes of the NEC and IBM extensions that
// iconv would write back under another code) become U+F700 + byte, so decoding and
// encoding again gives back every byte sequence unchanged.
#include "platform/text_codec.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zuv::platform {
namespace {

constexpr char32_t kRawBase = 0xF700;
constexpr char32_t kNone = 0xFFFFFFFF;

bool is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() { if (ok()) iconv_close(m_cd); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nullopt when iconv refuses any of it.
    std::optional<std::string> convert(std::string_view input)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string in(input);
        char out[64];
        char* in_ptr = in.data();
        std::size_t in_left = in.size();
        char* out_ptr = out;
        std::size_t out_left = sizeof out;
        if (iconv(m_cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)
            || in_left != 0)
            return std::nullopt;
        if (iconv(m_cd, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(out, out_ptr);
    }

private:
    iconv_t m_cd;
};

std::string utf32_of(char32_t c)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return s;
}

struct Tables {
    std::array<char32_t, 256> single{};
    std::vector<char32_t> pair = std::vector<char32_t>(65536, kNone);
    std::unordered_map<char32_t, std::uint16_t> encode;   // < 0x100: one byte
};

const Tables& tables()
{
    static const std::unique_ptr<Tables> built = [] {
        auto t = std::make_unique<Tables>();
        t->single.fill(kNone);
        Iconv decoder("UTF-32LE", "CP932");
        Iconv encoder("CP932", "UTF-32LE");
        if (!decoder.ok() || !encoder.ok())
            return t;
        auto code_of = [&](const std::string& bytes) -> char32_t {
            auto u = decoder.convert(bytes);
            if (!u || u->size() != 4)
                return kNone;
            char32_t c = 0;
            for (int i = 3; i >= 0; --i)
                c = (c << 8) | static_cast<unsigned char>((*u)[i]);
            auto back = encoder.convert(utf32_of(c));
            return back && *back == bytes ? c : kNone;
        };
        for (int b = 0; b < 256; ++b) {
            char32_t c = code_of(std::string(1, static_cast<char>(b)));
            t->single[b] = c;
            if (c != kNone)
                t->encode.emplace(c, static_cast<std::uint16_t>(b));
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!is_lead(static_cast<unsigned char>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
                char32_t c = code_of(bytes);
                int index = (lead << 8) | trail;
                t->pair[index] = c;
                if (c != kNone)
                    t->encode.emplace(c, static_cast<std::uint16_t>(index));
            }
        }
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

// The CP932 bytes of one code point, or nullopt when CP932 cannot hold it. Characters
// outside the decode tables (U+301C WAVE DASH, U+00A5 YEN SIGN, ...) are left to iconv,
// which writes them as the code its own decoder reads back as the usual form.
std::optional<std::string> encode_one(char32_t c)
{
    if (c >= kRawBase && c <= kRawBase + 0xFF)
        return std::string(1, static_cast<char>(c - kRawBase));
    const Tables& t = tables();
    if (auto it = t.encode.find(c); it != t.encode.end()) {
        if (it->second < 0x100)
            return std::string(1, static_cast<char>(it->second));
        return std::string{static_cast<char>(it->second >> 8), static_cast<char>(it->second & 0xFF)};
    }
    Iconv encoder("CP932", "UTF-32LE");
    if (!encoder.ok())
        return std::nullopt;
    return encoder.convert(utf32_of(c));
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
    const Tables& t = tables();
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        auto b = static_cast<unsigned char>(cp932[i]);
        if (is_lead(b) && i + 1 < cp932.size()) {
            char32_t c = t.pair[(b << 8) | static_cast<unsigned char>(cp932[i + 1])];
            if (c != kNone) {
                append_utf8(out, c);
                i += 2;
                continue;
            }
        }
        append_utf8(out, t.single[b] != kNone ? t.single[b] : kRawBase + b);
        ++i;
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
