// An open-addressing table of line offsets, compared by the keys of the lines.
#include "comments/line_key_set.h"

#include <algorithm>
#include <functional>

#include "comments/comment_line.h"
#include "platform/text_codec.h"

namespace zuv {

namespace {

std::size_t key_hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
// The slot a hash starts at comes from its high bits, its tag from the low ones: keys
// whose lines lie near each other in the table seldom share a tag.
std::uint8_t tag_of(std::size_t hash) { return std::uint8_t(hash); }
// The slot a hash starts at among `size`, by a multiplication rather than a division.
std::size_t home_of(std::size_t hash, std::size_t size)
{
    return std::size_t((static_cast<unsigned __int128>(hash) * size) >> 64);
}
std::size_t next_of(std::size_t i, std::size_t size) { return i + 1 == size ? 0 : i + 1; }

// The key of a line as comment_line_key gives it: its bytes themselves when they are ASCII
// (the same in UTF-8, and no copy), else their UTF-8 text in `decoded`.
std::string_view key_of(std::string_view line, std::string& decoded)
{
    const std::string_view bytes = comment_line_key_bytes(line);
    if (platform::is_ascii(bytes))
        return bytes;
    decoded = platform::cp932_to_utf8(bytes);
    return decoded;
}

}  // namespace

LineKeySet::LineKeySet(std::string_view bytes, std::size_t lines) : m_bytes(bytes)
{
    m_slots.assign(lines + lines / 3 + 16, 0);
    m_tags.assign(m_slots.size(), 0);
}

std::string_view LineKeySet::line_at(std::uint32_t slot) const
{
    std::string_view line = m_bytes.substr(slot - 1);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool LineKeySet::insert(std::string_view line)
{
    if ((m_used + 1) * 4 > m_slots.size() * 3)
        grow();
    std::string decoded, held;
    const std::string_view key = key_of(line, decoded);
    const std::size_t hash = key_hash(key);
    std::size_t i = home_of(hash, m_slots.size());
    while (m_slots[i] != 0) {
        if (m_tags[i] == tag_of(hash) && key_of(line_at(m_slots[i]), held) == key)
            return false;
        i = next_of(i, m_slots.size());
    }
    m_slots[i] = std::uint32_t(line.data() - m_bytes.data()) + 1;
    m_tags[i] = tag_of(hash);
    ++m_used;
    return true;
}

std::string_view LineKeySet::find(const std::string& key) const
{
    if (m_slots.empty())
        return {};
    std::string held;
    const std::size_t hash = key_hash(key);
    for (std::size_t i = home_of(hash, m_slots.size()); m_slots[i] != 0; i = next_of(i, m_slots.size())) {
        if (m_tags[i] != tag_of(hash))
            continue;
        const std::string_view line = line_at(m_slots[i]);
        if (key_of(line, held) == key)
            return line;
    }
    return {};
}

void LineKeySet::grow()
{
    std::vector<std::uint32_t> old = std::move(m_slots);
    m_slots.assign(std::max<std::size_t>(16, old.size() * 2), 0);
    m_tags.assign(m_slots.size(), 0);
    std::string decoded;
    for (std::uint32_t slot : old) {
        if (slot == 0)
            continue;
        const std::size_t hash = key_hash(key_of(line_at(slot), decoded));
        std::size_t i = home_of(hash, m_slots.size());
        while (m_slots[i] != 0)
            i = next_of(i, m_slots.size());
        m_slots[i] = slot;
        m_tags[i] = tag_of(hash);
    }
}

}  // namespace zuv
