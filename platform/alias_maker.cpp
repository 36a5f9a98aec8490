// Short aliases without a heap allocation per name. The steps of the alias rule: leading
// dots dropped, the name split at its last "."; of each part blanks and dots dropped, characters DOS names forbid as "_", ASCII letters upper-cased;
// the base cut to 7 bytes less the digits of N, the extension to 3, never splitting a UTF-8
// character; the lowest N whose alias is not taken. The next N worth trying is kept per cut
// base and extension, so that many names sharing a prefix do not retry every N taken.
#include "platform/alias_maker.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>

#include "platform/dos_names.h"

namespace zuv::platform {
namespace {

// The characters a DOS name cannot hold, as the 8.3 test sees them ("." apart: it only
// separates the parts).
const std::array<bool, 256> kForbidden = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        table[static_cast<std::size_t>(c)] = ch != '.' &&
                                             !fits_8_3(std::string_view(&ch, 1), NameBytes::kUtf8);
    }
    return table;
}();

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The bytes of `text` as an alias shows them, at most `most` of them, into `out`.
std::size_t alias_part(std::string_view text, std::size_t most, char* out)
{
    std::size_t n = 0;
    for (const char c : text) {
        if (n == most)
            break;
        if (c == ' ' || c == '.')
            continue;
        out[n++] = kForbidden[static_cast<unsigned char>(c)] ? '_' : upper(c);
    }
    return n;
}

// The length of the longest prefix of text[0, size) of at most `most` bytes that does not
// split a UTF-8 character.
std::size_t utf8_cut(const char* text, std::size_t size, std::size_t most)
{
    std::size_t end = 0;
    while (end < size) {
        std::size_t n = 1;
        while (end + n < size && is_continuation(text[end + n]))
            ++n;
        if (end + n > most)
            break;
        end += n;
    }
    return end;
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

}  // namespace

void AliasMaker::Table::reset(std::size_t capacity)
{
    m_places.assign(std::bit_ceil(capacity * 2 + 2), Place{});
    m_used = 0;
}

void AliasMaker::Table::grow()
{
    std::vector<Place> old(m_places.size() * 2);
    old.swap(m_places);
    for (const Place& p : old) {
        if (p.key.size != 0)
            m_places[slot(p.key.view())] = p;
    }
}

std::size_t AliasMaker::Table::slot(std::string_view text) const
{
    const std::size_t mask = m_places.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(text)&mask;
    while (m_places[i].key.size != 0 && m_places[i].key.view() != text)
        i = (i + 1) & mask;
    return i;
}

AliasMaker::Place& AliasMaker::Table::at(std::string_view text)
{
    std::size_t i = slot(text);
    if (m_places[i].key.size == 0 && (m_used + 1) * 2 > m_places.size()) {
        grow();
        i = slot(text);
    }
    Place& p = m_places[i];
    if (p.key.size == 0) {
        ++m_used;
        p.key.size = static_cast<std::uint8_t>(text.size());
        std::memcpy(p.key.bytes, text.data(), text.size());
    }
    return p;
}

bool AliasMaker::Table::contains(std::string_view text) const { return m_places[slot(text)].key.size != 0; }

void AliasMaker::start(std::size_t names)
{
    m_taken.reset(names);
    m_next.reset(names);
}

void AliasMaker::take(std::string_view fitting_name)
{
    char upper_name[kLongest];
    const std::size_t n = std::min(fitting_name.size(), kLongest);
    for (std::size_t i = 0; i < n; ++i)
        upper_name[i] = upper(fitting_name[i]);
    m_taken.at({upper_name, n});
}

std::size_t AliasMaker::make(std::string_view name, char (&out)[kLongest])
{
    name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
    const std::size_t dot = name.rfind('.');
    const std::string_view base_part = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view ext_part = dot == std::string_view::npos ? std::string_view()
                                                                    : name.substr(dot + 1);
    // Of the base at most 6 bytes are used, of the extension 3: enough is kept to cut them
    // without splitting a character.
    char base[9], ext[6];
    std::size_t base_size = alias_part(base_part, sizeof base, base);
    const std::size_t ext_size = utf8_cut(ext, alias_part(ext_part, sizeof ext, ext), 3);
    if (base_size == 0)
        base[base_size++] = '_';

    int n = 1;
    for (;;) {
        const int digits = digit_count(n);
        const std::size_t cut = utf8_cut(base, base_size,
                                         digits < 7 ? static_cast<std::size_t>(7 - digits) : 0);
        char key[10];
        std::memcpy(key, base, cut);
        key[cut] = '\0';
        std::memcpy(key + cut + 1, ext, ext_size);
        int& hint = m_next.at({key, cut + 1 + ext_size}).value;
        if (hint > n) {
            n = hint;
            if (digit_count(n) != digits)
                continue;
        }
        std::size_t size = cut;
        std::memcpy(out, base, cut);
        out[size++] = '~';
        char number[12];
        int length = 0;
        for (int v = n; v != 0; v /= 10)
            number[length++] = static_cast<char>('0' + v % 10);
        while (length > 0)
            out[size++] = number[--length];
        if (ext_size != 0) {
            out[size++] = '.';
            std::memcpy(out + size, ext, ext_size);
            size += ext_size;
        }
        if (!m_taken.contains({out, size})) {
            hint = n + 1;
            m_taken.at({out, size});
            return size;
        }
        ++n;
    }
}

}  // namespace zuv::platform
