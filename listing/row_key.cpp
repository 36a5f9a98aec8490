// Row keys and the picture numbers derived from them.
#include "listing/row_key.h"

#include "platform/text_codec.h"

namespace zuv {

std::string RowKey(std::string_view name)
{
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
