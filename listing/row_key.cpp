// Row keys and the picture numbers derived from them.
#include "listing/row_key.h"

#include "platform/text_codec.h"

namespace zuv {

namespace {

bool is_ascii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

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

std::string key_extension(std::string_view key)
{
    if (is_ascii(key))
        return std::string(key.substr(key.size() < 3 ? 0 : key.size() - 3));
    const std::string bytes = platform::utf8_to_cp932_lossy(key);
    if (bytes.size() <= 3)
        return std::string(key);
    return platform::cp932_to_utf8(std::string_view(bytes).substr(bytes.size() - 3));
}

int file_picture(std::string_view key, std::string_view assoc_exts)
{
    const std::string ext = key_extension(key);
    if (std::string_view(" EXE COM BAT").find(ext) != std::string_view::npos)
        return 3;
    return IconIndex(key, assoc_exts);
}

int IconIndex(std::string_view key, std::string_view assoc_exts)
{
    std::string ext = key_extension(key);
    const auto first = ext.find_first_not_of(' ');
    if (first == std::string::npos)
        return 1;
    ext = ext.substr(first, ext.find_last_not_of(' ') - first + 1);
    return assoc_exts.find(ext) != std::string_view::npos ? 1 : 2;
}

}  // namespace zuv
