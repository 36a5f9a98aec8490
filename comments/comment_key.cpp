// The 12-byte key and the quoted keys of long names.
#include "comments/comment_key.h"

#include "comments/comment_references.h"
#include "platform/dos_names.h"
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
    return platform::fits_8_3(name, platform::NameBytes::kCp932) ? RowKey(name) : quoted_key(name);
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
