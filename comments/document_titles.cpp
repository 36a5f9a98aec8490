// The J and DOC title rules, on the bytes read from the document.
//
// The DOC rule counts positions from 1 in the 256-byte tail T, as its layout is described:
// p is the first carriage return (0 when none), the byte at p + 2 is the length b of a text
// that is passed over, the first byte not 0 from p + b + 3 on is the length c of the next
// text s, which starts right after it. A text holding ".DOT" is a template name: the text
// after it takes its place. The byte after s is the length d of the second text.
#include "comments/document_titles.h"

#include "platform/dos_names.h"

namespace zuv {

namespace {

// T's byte at position `pos` (from 1); nullopt past the end.
std::optional<unsigned char> byte_at(std::string_view tail, std::size_t pos)
{
    if (pos < 1 || pos > tail.size())
        return std::nullopt;
    return static_cast<unsigned char>(tail[pos - 1]);
}

// The `count` bytes from position `pos`; nullopt when they run past the end.
std::optional<std::string> text_at(std::string_view tail, std::size_t pos, std::size_t count)
{
    if (pos < 1 || pos - 1 + count > tail.size())
        return std::nullopt;
    return std::string(tail.substr(pos - 1, count));
}

}  // namespace

bool is_j_document(std::string_view file_name)
{
    return platform::ascii_upper(file_name).find(".J") != std::string::npos;
}

bool is_doc_document(std::string_view file_name)
{
    return platform::ascii_upper(file_name).find(".DOC") != std::string::npos;
}

std::string j_title(std::string_view head)
{
    const std::size_t first = 64;
    if (head.size() <= first)
        return "";
    const std::string_view field = head.substr(first, kJHeadLength - first);
    return std::string(field.substr(0, field.find('\0')));
}

std::optional<std::string> doc_title(std::string_view tail)
{
    if (tail.size() < kDocTailLength)
        return std::nullopt;
    tail = tail.substr(tail.size() - kDocTailLength);

    const std::size_t cr = tail.find('\r');
    const std::size_t p = cr == std::string_view::npos ? 0 : cr + 1;
    if (p >= 251)
        return std::nullopt;
    const auto b = byte_at(tail, p + 2);
    if (!b)
        return std::nullopt;
    std::size_t q = p + *b + 3;
    while (byte_at(tail, q) == 0)
        ++q;
    const auto c_byte = byte_at(tail, q);
    if (!c_byte)
        return std::nullopt;
    std::size_t c = *c_byte;
    ++q;
    auto s = text_at(tail, q, c);
    if (!s)
        return std::nullopt;
    if (s->find(".DOT") != std::string::npos) {
        const auto c2 = byte_at(tail, q + c);
        if (!c2)
            return std::nullopt;
        q = q + c + 1;
        c = *c2;
        s = text_at(tail, q, c);
        if (!s)
            return std::nullopt;
    }
    const auto d = byte_at(tail, q + c);
    if (!d)
        return std::nullopt;
    const auto second = text_at(tail, q + c + 1, *d);
    if (!second)
        return std::nullopt;
    return *s + "  " + *second;
}

}  // namespace zuv
