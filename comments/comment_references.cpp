// Writing and reading the numeric references of the comment file.
#include "comments/comment_references.h"

#include <cstdint>
#include <optional>

#include "platform/text_codec.h"

namespace zuv {

namespace {

// Turns characters that a CP932 comment line cannot carry into ASCII numeric references and back,
// keeping no state between calls. with_references decodes UTF-8 one character at a time and writes
// a reference for a line break, a character CP932 cannot hold, or an "&" that would otherwise read
// back as a reference. without_references decodes only what referenced accepts. Both directions
// depend on needs_reference and reference, so changing either also changes how existing comment
// files read back.
constexpr char32_t kAmpersand = 0x26;

// The code point of the UTF-8 character at the start of `text` and its length; nullopt
// (length 1) for an invalid byte.
std::optional<char32_t> next_character(std::string_view text, std::size_t& length)
{
    const auto b = static_cast<unsigned char>(text[0]);
    length = 1;
    if (b < 0x80)
        return b;
    // Continuation bytes to expect; -1 rejects a stray continuation byte, C0, C1 and F5 upward.
    const int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
    if (extra < 0 || std::size_t(extra) >= text.size())
        return std::nullopt;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto t = static_cast<unsigned char>(text[std::size_t(k)]);
        if ((t & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (t & 0x3F);
    }
    // The smallest code point of each length, so that overlong forms fail. On failure length is
    // still 1, and the caller resumes at the next byte.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    length = std::size_t(extra) + 1;
    return c;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool cp932_holds(char32_t c)
{
    std::string utf8;
    append_utf8(utf8, c);
    return platform::utf8_to_cp932(utf8).has_value();
}

// Characters written as references (the "&" only where it would begin one).
bool needs_reference(char32_t c) { return c == '\r' || c == '\n' || !cp932_holds(c); }

std::string reference(char32_t c)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string digits;
    // Pads to four digits and no further: 0x26 gives "&#x0026;", 0x1F600 gives "&#x1F600;".
    for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), kHex[v & 0xF]);
    return "&#x" + digits + ";";
}

// The character of the reference at the start of `text` and its length, when the text
// begins with one that is read back.
std::optional<char32_t> referenced(std::string_view text, std::size_t& length)
{
    if (text.substr(0, 3) != "&#x")
        return std::nullopt;
    char32_t value = 0;
    std::size_t i = 3;
    // Seven digits at most keep value within 28 bits, so it cannot overflow before the range
    // check.
    for (; i < text.size() && i < 3 + 7; ++i) {
        const char d = text[i];
        if (d >= '0' && d <= '9')
            value = value * 16 + char32_t(d - '0');
        else if (d >= 'A' && d <= 'F')
            value = value * 16 + char32_t(d - 'A' + 10);
        else
            break;
    }
    if (i >= text.size() || text[i] != ';' || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    // Only the spelling the writer uses, so that no other text is taken for a reference.
    length = i + 1;
    // "&#x41;" stays plain text here, because the writer would pad it to "&#x0041;".
    if (text.substr(0, length) != reference(value))
        return std::nullopt;
    // "&#x0041;" stays plain text too: CP932 holds "A", so the writer never makes a reference of
    // it.
    if (value != kAmpersand && !needs_reference(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::size_t reference_length(std::string_view text)
{
    std::size_t length = 0;
    return referenced(text, length) ? length : 0;
}

// Typed text that looks like a reference survives the round trip: "&#xD55C;" is written as
// "&#x0026;#xD55C;", while the "&" of "a & b" stays as it is. Each invalid byte becomes one "?".
std::string with_references(std::string_view utf8)
{
    bool plain = utf8.find_first_of("&\r\n") == std::string_view::npos;
    if (plain && platform::utf8_to_cp932(utf8))
        return std::string(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const std::optional<char32_t> c = next_character(utf8.substr(i), length);
        if (!c)
            out += '?';
        else if (*c == kAmpersand && reference_length(utf8.substr(i)) > 0)
            out += reference(kAmpersand);
        else if (needs_reference(*c))
            out += reference(*c);
        else
            out.append(utf8.substr(i, length));
        i += length;
    }
    return out;
}

std::string without_references(std::string_view utf8)
{
    if (utf8.find("&#x") == std::string_view::npos)
        return std::string(utf8);
    // Decoded output is not scanned again, so the "&" from "&#x0026;" cannot join the text after
    // it into a second reference.
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        if (utf8[i] == '&') {
            if (const std::optional<char32_t> c = referenced(utf8.substr(i), length)) {
                append_utf8(out, *c);
                i += length;
                continue;
            }
        }
        out += utf8[i++];
    }
    return out;
}

}  // namespace zuv
