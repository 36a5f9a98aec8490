// DOS name rules: ASCII upper-casing, the 8.3 test, wildcard matching and the short aliases
// that stand for long host names where a fixed 8.3 field is required.
#include "platform/dos_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <unordered_map>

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

// Control characters and "*+,/:;<=>?[\]| and the blank, by table: every byte of every
// name of a directory passes through here.
constexpr std::array<bool, 256> kForbidden = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = true;
    for (char c : std::string_view("\"*+,/:;<=>?[\\]| "))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool forbidden_in_name(unsigned char c) { return kForbidden[c]; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Blanks and dots dropped, other forbidden characters as "_", ASCII upper-cased; at most the
// first `max_bytes` bytes of that (bytes are mapped one by one, so a UTF-8 character that
// starts within them is whole when they are followed by three more).
std::string alias_part(std::string_view text, std::size_t max_bytes)
{
    std::string out;
    out.reserve(std::min(text.size(), max_bytes));
    for (char c : text) {
        if (out.size() == max_bytes)
            break;
        if (c == ' ' || c == '.')
            continue;
        out += forbidden_in_name(static_cast<unsigned char>(c)) ? '_' : upper(c);
    }
    return out;
}

// The longest prefix of at most `max_bytes` bytes that does not split a UTF-8 character.
std::string utf8_cut(std::string_view text, std::size_t max_bytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t n = char_length(text, end);
        if (end + n > max_bytes)
            break;
        end += n;
    }
    return std::string(text.substr(0, end));
}

int digit_count(int n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// Compares one part (name or extension) of a name with one part of a pattern.
bool match_part(std::string_view pattern, std::string_view part)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '*')
            return true;
        if (j >= part.size())
            return false;
        if (pattern[i] == '?') {
            i += char_length(pattern, i);
            j += char_length(part, j);
            continue;
        }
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

// A set of non-empty names held elsewhere, for at most `capacity` names, kept in one table
// (open addressing), so that a directory's names need no allocation each.
class NameSet {
public:
    explicit NameSet(std::size_t capacity) : m_table(std::bit_ceil(capacity * 2 + 2)) {}

    bool contains(std::string_view name) const { return !m_table[slot(name)].empty(); }

    void insert(std::string_view name)
    {
        std::string_view& at = m_table[slot(name)];
        if (at.empty())
            at = name;
    }

private:
    // The slot holding `name`, or the free slot where it belongs.
    std::size_t slot(std::string_view name) const
    {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = std::hash<std::string_view>{}(name) & mask;
        while (!m_table[i].empty() && m_table[i] != name)
            i = (i + 1) & mask;
        return i;
    }

    std::vector<std::string_view> m_table;
};

}  // namespace

std::string ascii_upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

bool fits_8_3(std::string_view name)
{
    for (char c : name)
        if (forbidden_in_name(static_cast<unsigned char>(c)))
            return false;
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return !name.empty() && name.size() <= 8;
    std::string_view ext = name.substr(dot + 1);
    return dot >= 1 && dot <= 8 && !ext.empty() && ext.size() <= 3
        && ext.find('.') == std::string_view::npos;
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
    auto [name_base, name_ext] = split_at_last_dot(name);
    return match_part(m_base, name_base) && match_part(m_ext, name_ext);
}

std::vector<std::string> short_names(const std::vector<std::string>& names)
{
    std::vector<std::string> result(names.size());
    std::vector<std::size_t> long_ones;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fits_8_3(names[i]))
            result[i] = names[i];
        else
            long_ones.push_back(i);
    }
    if (long_ones.empty())
        return result;
    // Every name takes its place in `taken` once: the upper-cased 8.3 names first, then each
    // alias, which is upper-case already and stays where it is in `result`.
    std::vector<std::string> uppers(names.size());
    NameSet taken(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!result[i].empty()) {
            uppers[i] = ascii_upper(result[i]);
            taken.insert(uppers[i]);
        }
    }
    std::sort(long_ones.begin(), long_ones.end(),
              [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });

    // The next N worth trying for each cut base and extension, so that a directory of many
    // names sharing one prefix does not retry every taken N for every name.
    std::unordered_map<std::string, int> next_n;
    for (std::size_t i : long_ones) {
        std::string_view name = names[i];
        name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
        auto [base_part, ext_part] = split_at_last_dot(name);
        // Of the base at most 6 bytes are used, of the extension 3: enough is kept to cut them
        // without splitting a character.
        std::string base = alias_part(base_part, 6 + 3);
        std::string ext = utf8_cut(alias_part(ext_part, 3 + 3), 3);
        if (base.empty())
            base = "_";
        int n = 1;
        for (;;) {
            int digits = digit_count(n);
            std::string cut = utf8_cut(base, digits < 7 ? static_cast<std::size_t>(7 - digits) : 0);
            std::string key = cut + '\0' + ext;
            int& hint = next_n[key];
            if (hint > n) {
                n = hint;
                if (digit_count(n) != digits)
                    continue;
            }
            std::string alias = cut + "~" + std::to_string(n) + (ext.empty() ? "" : "." + ext);
            if (!taken.contains(alias)) {
                hint = n + 1;
                result[i] = std::move(alias);
                taken.insert(result[i]);
                break;
            }
            ++n;
        }
    }
    return result;
}

}  // namespace zuv::platform
