// Row names, captions and the picture numbers derived from the keys.
#include "listing/row_key.h"

#include <array>

#include "platform/dos_names.h"
#include "platform/text_codec.h"

namespace zuv {

using platform::fits_8_3;
using platform::is_ascii;
using platform::NameBytes;

namespace {

// Indexed by byte value and built at compile time. Bytes from 0x80 up stay false, so the UTF-8
// bytes of Japanese names pass.
constexpr std::array<bool, 256> kNotInDosPath = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    table[0x7F] = true;
    for (unsigned char c : std::string_view("\\:*?\"<>|"))
        table[c] = true;
    return table;
}();

}  // namespace

bool dos_path_can_carry(std::string_view host_name)
{
    // The bytes are taken as unsigned: a signed char from 0x80 up would index before the table.
    for (unsigned char c : host_name)
        if (kNotInDosPath[c])
            return false;
    return true;
}

std::string listed_file_name(std::string_view host_name, std::string_view short_name)
{
    if (host_name == "..")
        return "..";
    // Tested before the 8.3 rule, so a name holding one of these characters gets its alias however
    // short it is.
    if (!dos_path_can_carry(host_name))
        return platform::ascii_upper(short_name);
    if (fits_8_3(host_name, NameBytes::kCp932))
        return platform::ascii_upper(host_name);
    return std::string(host_name);
}

std::string listed_caption(std::string_view host_name, std::string_view file_name, bool directory)
{
    if (fits_8_3(host_name, NameBytes::kCp932))
        return directory ? std::string(file_name) : RowKey(file_name);
    return shown_host_name(host_name);
}

std::string shown_host_name(std::string_view host_name)
{
    std::string shown(host_name);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

std::string row_extension(std::string_view file_name)
{
    const bool fits = fits_8_3(file_name, NameBytes::kCp932);
    // "archive.tar.gz" does not fit 8.3, so its last dot counts and gives "GZ"; ".gitignore" has
    // its only dot at 0 and gives "".
    std::size_t dot = fits ? file_name.find('.') : file_name.rfind('.');
    if (dot == std::string_view::npos || (dot == 0 && !fits))
        return "";
    const std::string ext = platform::ascii_upper(file_name.substr(dot + 1));
    // ASCII has one byte per character, so three characters are three bytes. Other text is cut by
    // its CP932 width, then taken through CP932 and back so that it reads as it would in a key.
    return is_ascii(ext)
               ? ext.substr(0, 3)
               : platform::cp932_to_utf8(platform::utf8_to_cp932_lossy(platform::cp932_prefix(ext, 3)));
}

std::string picture_key(std::string_view file_name)
{
    if (fits_8_3(file_name, NameBytes::kCp932))
        return RowKey(file_name);
    return RowKey("X." + row_extension(file_name));
}

std::string key_extension(std::string_view key)
{
    if (is_ascii(key))
        return std::string(key.substr(key.size() < 3 ? 0 : key.size() - 3));
    // The last three bytes are counted in CP932, where a key's width is measured, not in UTF-8,
    // where a Japanese character takes more bytes.
    const std::string bytes = platform::utf8_to_cp932_lossy(key);
    if (bytes.size() <= 3)
        return std::string(key);
    return platform::cp932_to_utf8(std::string_view(bytes).substr(bytes.size() - 3));
}

int file_picture(std::string_view key, std::string_view assoc_exts)
{
    const std::string ext = key_extension(key);
    // Three blanks do not occur in this list, so a key with a blank extension goes on to
    // IconIndex, which gives 1.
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
    // The blanks that pad a short extension must go before the search: "C  " is looked up as "C",
    // which a list holding " C=" contains.
    ext = ext.substr(first, ext.find_last_not_of(' ') - first + 1);
    return assoc_exts.find(ext) != std::string_view::npos ? 1 : 2;
}

}  // namespace zuv
