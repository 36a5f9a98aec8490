// DOS name rules: ASCII upper-casing, the 8.3 test, wildcard matching and the short aliases
// that stand for long host names where a fixed 8.3 field is required.
#include "platform/dos_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "platform/alias_maker.h"
#include "platform/text_codec.h"

namespace zuv::platform {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte length of the UTF-8 character starting at `text[i]` (1 for a stray byte).
std::size_t char_length(std::string_view text, std::size_t i)
{
    std::size_t n = 1;
    while (i + n < text.size() && is_continuation(static_cast<unsigned char>(text[i + n])))
        ++n;
    return n;
}

// Control characters, DEL, "*+,/:;<=>?[\]| and the blank, by table: every byte of every
// name of a directory passes through here. Tested on the UTF-8 text, where each of them is
// one byte, so that a CP932 trail byte never counts as one.
constexpr std::array<bool, 256> kForbidden = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = true;
    table[0x7F] = true;
    for (char c : std::string_view("\"*+,/:;<=>?[\\]| "))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool forbidden_in_name(unsigned char c) { return kForbidden[c]; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares one part (name or extension) of a name with one part of a pattern, as find-first
// compares the blank-padded fields of the 8.3 form: "?" is any one character, or the blank
// after the end of the part ("?????" takes NAME, "???" an empty extension); "*" is "?" to
// the end of the field.
bool match_part(std::string_view pattern, std::string_view part)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '*')
            return true;
        if (pattern[i] == '?') {
            i += char_length(pattern, i);
            if (j < part.size())
                j += char_length(part, j);
            continue;
        }
        if (j >= part.size())
            return false;
        if (upper(pattern[i]) != upper(part[j]))
            return false;
        ++i;
        ++j;
    }
    return j == part.size();
}

std::pair<std::string_view, std::string_view> split_at_last_dot(std::string_view name)
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

std::string ascii_upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

bool fits_8_3(std::string_view name, NameBytes bytes)
{
    if (name == "..")
        return true;
    for (char c : name)
        if (forbidden_in_name(static_cast<unsigned char>(c)))
            return false;
    // A printable ASCII character is its own CP932 byte: plain ASCII names, by far the most
    // common, are counted as they stand.
    std::optional<std::string> cp932;
    if (bytes == NameBytes::kCp932 && !is_ascii(name)) {
        cp932 = utf8_to_cp932(name);
        if (!cp932)
            return false;
        name = *cp932;
    }
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return !name.empty() && name.size() <= 8;
    std::string_view ext = name.substr(dot + 1);
    return dot >= 1 && dot <= 8 && !ext.empty() && ext.size() <= 3 && ext.find('.') == std::string_view::npos;
}

bool dos_wildcard_match(std::string_view pattern, std::string_view name)
{
    return DosWildcard(pattern).matches(name);
}

DosWildcard::DosWildcard(std::string_view pattern)
{
    std::tie(m_base, m_ext) = split_at_last_dot(pattern);
    m_every_name = m_base.starts_with('*') && m_ext.starts_with('*');
}

bool DosWildcard::matches(std::string_view name) const
{
    if (m_every_name)
        return true;
    // The entries "." and ".." are names without an extension.
    const bool dot_entry = name == "." || name == "..";
    auto [name_base, name_ext] = dot_entry ? std::pair<std::string_view, std::string_view>(name, {})
                                           : split_at_last_dot(name);
    return match_part(m_base, name_base) && match_part(m_ext, name_ext);
}

std::vector<std::string> short_names(const std::vector<std::string>& names)
{
    std::vector<std::string> result(names.size());
    std::vector<std::size_t> long_ones;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fits_8_3(names[i], NameBytes::kUtf8))
            result[i] = names[i];
        else
            long_ones.push_back(i);
    }
    if (long_ones.empty())
        return result;
    // An alias always holds a "~": of the names that fit, only those holding one can stand
    // in an alias's way.
    AliasMaker maker;
    maker.start(long_ones.size());
    for (const std::string& name : result) {
        if (name.find('~') != std::string::npos)
            maker.take(name);
    }
    std::sort(long_ones.begin(), long_ones.end(),
              [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    for (std::size_t i : long_ones) {
        char alias[AliasMaker::kLongest];
        result[i].assign(alias, maker.make(names[i], alias));
    }
    return result;
}

}  // namespace zuv::platform
