// Member names between their bytes in the archive and UTF-8 paths.
#include "lha/member_names.h"

#include "platform/text_codec.h"

namespace zuv::lha {
namespace {

// 0xFF is neither a lead nor a trail byte in the CP932 test below and never occurs in valid UTF-8,
// so raw names can be cut at it before their encoding is known.
constexpr char kDirEnd = '\xFF';
constexpr std::uint32_t kCodePageCp932 = 932;
constexpr std::uint32_t kCodePageUtf8 = 65001;

// Gives at least one piece, also for empty input. The piece after the last 0xFF is kept too: "a",
// 0xFF, "b", 0xFF yields "a", "b" and "", and add_components drops the empty one later.
std::vector<std::string> split_raw(std::string_view raw)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : raw) {
        if (c == kDirEnd) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool names_are_utf8(const MemberHeader& h)
{
    // Each piece is tested alone because the 0xFF between components would make the joined bytes
    // invalid as UTF-8.
    for (const auto& piece : split_raw(h.raw_dir + kDirEnd + h.raw_name))
        if (!is_valid_utf8(piece))
            return false;
    return true;
}

// A header naming UTF-8 still has to prove it: when one piece of the name is invalid, the whole
// name falls back to CP932.
bool decode_as_utf8(const MemberHeader& h)
{
    if (h.code_page == kCodePageCp932)
        return false;
    if (h.code_page == kCodePageUtf8 || h.os_id == 'U')
        return names_are_utf8(h);
    return false;
}

bool is_cp932_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool is_cp932_trail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Appends the components of one raw piece, split at "\" and "/" in its bytes. In CP932 a
// lead byte takes its trail byte along, so a trail byte 0x5C is never a separator, whether
// the codec knows the pair or not; each component is decoded on its own.
void add_components(const std::string& raw, bool cp932, bool first_piece, MemberPath& path)
{
    std::string cur;
    auto flush = [&] {
        std::string part = cp932 ? platform::cp932_to_utf8(cur) : cur;
        // "a//b" thus gives two parts. ".." is kept, so users of the path must deal with it.
        if (!part.empty() && part != ".")
            path.parts.push_back(std::move(part));
        cur.clear();
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        auto c = static_cast<unsigned char>(raw[i]);
        // A lead byte at the end of the piece, or before a byte that is no trail, stands alone.
        // 0x83 0x5C stays together, but in 0x83 0x2F the slash still separates, since 0x2F is
        // below 0x40.
        if (cp932 && is_cp932_lead(c) && i + 1 < raw.size() &&
            is_cp932_trail(static_cast<unsigned char>(raw[i + 1]))) {
            cur += raw[i];
            cur += raw[++i];
        } else if (c == '\\' || c == '/') {
            if (i == 0 && first_piece && path.parts.empty() && cur.empty())
                path.absolute = true;
            flush();
        } else {
            cur += raw[i];
        }
    }
    flush();
}

}  // namespace

bool is_valid_utf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t len;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size())
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. 0xC0
        // 0xAF decodes to 0x2F, below 0x80, and is refused, so "/" has just one spelling.
        // Surrogates and values above 0x10FFFF are refused as well.
        static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

MemberPath decode_member_path(const MemberHeader& h)
{
    const bool cp932 = !decode_as_utf8(h);
    MemberPath path;
    bool first = true;
    if (!h.raw_dir.empty()) {
        auto pieces = split_raw(h.raw_dir);
        if (pieces.front().empty() && pieces.size() > 1)
            path.absolute = true;
        for (const auto& piece : pieces) {
            add_components(piece, cp932, first, path);
            first = false;
        }
    }
    // The name field may hold separators of its own and is split like the directory. After a
    // directory `first` is already false, so a leading "/" here no longer makes the path absolute.
    for (const auto& piece : split_raw(h.raw_name)) {
        add_components(piece, cp932, first, path);
        first = false;
    }
    for (const auto& part : path.parts) {
        if (!path.display.empty())
            path.display += '\\';
        path.display += part;
    }
    return path;
}

std::string decode_member_comment(const MemberHeader& h)
{
    // The name check does not look at the comment, so a comment that is not valid UTF-8 is read as
    // CP932 even beside a UTF-8 name.
    return decode_as_utf8(h) && is_valid_utf8(h.raw_comment) ? h.raw_comment
                                                             : platform::cp932_to_utf8(h.raw_comment);
}

EncodedName encode_member_name(const std::vector<std::string>& parts)
{
    EncodedName cp932;
    bool fits = true;
    for (std::size_t i = 0; i < parts.size() && fits; ++i) {
        auto bytes = platform::utf8_to_cp932(parts[i]);
        // Converting back and comparing catches characters the codec would replace by others. A
        // 0xFF byte inside a component would be read back as the end of a directory.
        fits = bytes && platform::cp932_to_utf8(*bytes) == parts[i] &&
               bytes->find(kDirEnd) == std::string::npos;
        if (!fits)
            break;
        if (i + 1 < parts.size())
            cp932.raw_dir += *bytes + kDirEnd;
        else
            cp932.raw_name = *bytes;
    }
    if (fits)
        return cp932;
    // One code page covers the whole name, so a single component that does not fit turns all of
    // them to UTF-8.
    EncodedName utf8;
    utf8.code_page = kCodePageUtf8;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        utf8.raw_dir += parts[i] + kDirEnd;
    if (!parts.empty())
        utf8.raw_name = parts.back();
    return utf8;
}

std::string member_key(const std::vector<std::string>& parts)
{
    std::string key;
    for (const auto& part : parts) {
        key += part;
        // Ending each part keeps the boundaries in the key: {"ab", "c"} gives "ab/c/", {"a", "bc"}
        // gives "a/bc/".
        key += '/';
    }
    return key;
}

}  // namespace zuv::lha
