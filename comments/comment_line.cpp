// The key and the shown comment of a line, and the line of a key and a comment.
#include "comments/comment_line.h"

#include <algorithm>

#include "comments/comment_references.h"
#include "platform/text_codec.h"

namespace zuv {

namespace {

constexpr std::size_t kKeyBytes = 12;
constexpr std::size_t kShownBytes = 80;

bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The length of the character at `pos`: two bytes from a lead byte, whatever follows.
std::size_t char_length(std::string_view bytes, std::size_t pos)
{
    return is_lead_byte(static_cast<unsigned char>(bytes[pos])) ? 2 : 1;
}

// The first character boundary at or after `start`, counting from the line's beginning.
std::size_t boundary_from(std::string_view bytes, std::size_t start)
{
    std::size_t pos = 0;
    while (pos < bytes.size() && pos < start)
        pos += char_length(bytes, pos);
    return std::min(pos, bytes.size());
}

// Up to `count` bytes from `from` (a boundary), never splitting a character; references
// count as one character when `references`.
std::string_view prefix(std::string_view bytes, std::size_t from, std::size_t count, bool references)
{
    // ASCII bytes are characters of one byte each: a window of them that starts no
    // reference is cut as it stands.
    const std::string_view window = bytes.substr(std::min(from, bytes.size()), count);
    if (platform::is_ascii(window) && (!references || window.find('&') == std::string_view::npos))
        return window;
    std::size_t pos = from;
    while (pos < bytes.size()) {
        std::size_t step = char_length(bytes, pos);
        if (references && bytes[pos] == '&')
            step = std::max<std::size_t>(1, reference_length(bytes.substr(pos)));
        if (pos + step - from > count)
            break;
        pos += step;
    }
    return bytes.substr(from, std::min(pos, bytes.size()) - from);
}

}  // namespace

std::size_t quoted_key_end(std::string_view line)
{
    if (line.empty() || line[0] != '"')
        return 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"')
            continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return 0;
}

std::string_view comment_line_key_bytes(std::string_view line)
{
    if (const std::size_t end = quoted_key_end(line))
        return line.substr(0, end);
    return prefix(line, 0, kKeyBytes, false);
}

std::string comment_line_key(std::string_view line)
{
    const std::string_view bytes = comment_line_key_bytes(line);
    return platform::is_ascii(bytes) ? std::string(bytes) : platform::cp932_to_utf8(bytes);
}

std::string comment_line_text(std::string_view line)
{
    std::size_t from = 0;
    if (const std::size_t end = quoted_key_end(line))
        from = end < line.size() ? end + char_length(line, end) : end;
    else
        from = boundary_from(line, kKeyBytes + 1);
    from = std::min(from, line.size());
    const std::string_view shown = prefix(line, from, kShownBytes, true);
    // ASCII without a reference is the text itself.
    if (platform::is_ascii(shown) && shown.find('&') == std::string_view::npos)
        return std::string(shown);
    return without_references(platform::cp932_to_utf8(shown));
}

bool key_can_match(std::string_view line)
{
    return quoted_key_end(line) > 0 || prefix(line, 0, kKeyBytes, false).size() == kKeyBytes;
}

std::string comment_line(std::string_view key, std::string_view text)
{
    // A key holds only characters CP932 can hold (its references are written already).
    return platform::utf8_to_cp932_lossy(key) + " " + platform::utf8_to_cp932_lossy(with_references(text));
}

}  // namespace zuv
