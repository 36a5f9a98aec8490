// The 12-byte key, the 8.3 test in CP932 bytes and the quoted keys of long names.
#include "comments/comment_key.h"

#include <array>

#include "comments/comment_references.h"
#include "platform/text_codec.h"

namespace zuv {

using platform::is_ascii;

namespace {

std::string fit_ascii(std::string_view text, std::size_t width)
{
    std::string fitted(text.substr(0, width));
    fitted.resize(width, ' ');
    return fitted;
}

// Characters a DOS name cannot hold (blank included); checked on the UTF-8 text, where
// they are single bytes, so that CP932 trail bytes never count.
constexpr std::array<bool, 256> kForbiddenInShortName = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    table[0x7F] = true;
    for (unsigned char c : std::string_view("\"*+,/:;<=>?[\\]| "))
        table[c] = true;
    return table;
}();

bool forbidden_in_short_name(unsigned char c) { return kForbiddenInShortName[c]; }

}  // namespace

std::string RowKey(std::string_view name)
{
    // Plain ASCII names, by far the most common, need no conversion.
    if (is_ascii(name)) {
        const auto dot = name.find('.');
        if (dot == std::string_view::npos)
            return fit_ascii(name, 12);
        return fit_ascii(name.substr(0, dot), 9) + fit_ascii(name.substr(dot + 1), 3);
    }
    const std::string held = platform::cp932_to_utf8(platform::utf8_to_cp932_lossy(name));
    const auto dot = held.find('.');
    if (dot == std::string::npos)
        return platform::cp932_fit(held, 12);
    const std::string base = held.substr(0, dot);
    const std::string ext = platform::cp932_prefix(std::string_view(held).substr(dot + 1), 3);
    return platform::cp932_fit(base, 9) + platform::cp932_fit(ext, 3);
}

bool fits_short_form(std::string_view name)
{
    if (name == "..")
        return true;
    for (unsigned char c : name)
        if (forbidden_in_short_name(c))
            return false;
    // A printable ASCII character is its own CP932 byte: plain ASCII names, by far the
    // most common, are counted as they stand.
    std::optional<std::string> bytes;
    if (!is_ascii(name)) {
        bytes = platform::utf8_to_cp932(name);
        if (!bytes)
            return false;
    }
    const std::string_view b = bytes ? std::string_view(*bytes) : name;
    const auto dot = b.find('.');
    if (dot == std::string_view::npos)
        return !b.empty() && b.size() <= 8;
    const std::string_view ext = b.substr(dot + 1);
    return dot >= 1 && dot <= 8 && ext.size() <= 3 && ext.find('.') == std::string_view::npos;
}

std::string quoted_key(std::string_view name)
{
    // As the key reads back from the file: a character with two codes reads as one.
    const std::string held = platform::cp932_to_utf8(platform::utf8_to_cp932_lossy(with_references(name)));
    std::string key = "\"";
    for (char c : held) {
        key += c;
        if (c == '"')
            key += '"';
    }
    key += '"';
    return key;
}

std::string row_key_for(std::string_view name)
{
    return fits_short_form(name) ? RowKey(name) : quoted_key(name);
}

std::string name_of_quoted_key(std::string_view key)
{
    if (key.size() < 2 || key.front() != '"' || key.back() != '"')
        return "";
    std::string name;
    for (std::size_t i = 1; i + 1 < key.size(); ++i) {
        name += key[i];
        if (key[i] == '"')
            ++i;
    }
    return without_references(name);
}

}  // namespace zuv
