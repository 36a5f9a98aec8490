// UTF-8, CP932 and CP437 member names, and the central directory of a ZIP archive read for
// its names' flags.
#include "archive/member_name_decoding.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "archive/unique_fd.h"
#include "platform/cp932_table.h"
#include "platform/text_codec.h"

namespace zuv {

namespace {

// The characters of the bytes 0x80 to 0xFF in CP437, one UTF-8 character each.
constexpr const char* kCp437High[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì",      "Ä", "Å", "É", "æ", "Æ",
    "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á",      "í", "ó", "ú", "ñ", "Ñ",
    "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»", "░", "▒", "▓", "│",      "┤", "╡", "╢", "╖", "╕",
    "╣", "║", "╗", "╝", "╜", "╛", "┐", "└", "┴", "┬", "├", "─", "┼", "╞",      "╟", "╚", "╔", "╩", "╦",
    "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘",      "┌", "█", "▄", "▌", "▐",
    "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞",      "φ", "ε", "∩", "≡", "±",
    "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};

// Signatures are written as le() returns them: the bytes 50 4B 05 06 read as 0x06054b50.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
// The end record without its comment, and so the smallest size a ZIP file can have.
constexpr std::size_t kEndSize = 22;
constexpr std::uint16_t kUtf8Flag = 0x0800;
constexpr std::uint16_t kUnicodePathField = 0x7075;
// A central directory larger than this is not read (the names are then taken as unflagged).
constexpr std::uint64_t kMaxDirectory = 256u << 20;

// Takes the highest byte first, so the bytes 34 12 give 0x1234 whatever the machine's byte order.
// `bytes` may be at most 8, and the caller makes sure they are there.
std::uint64_t le(const std::uint8_t* p, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Fills `out` completely or fails. pread may return fewer bytes than asked, hence the loop; the
// end of the file counts as failure like an error.
bool read_at(int fd, std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out)
{
    out.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, out.data() + done, size - done, static_cast<off_t>(offset + done));
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Walks the entries by their stored lengths, each 46 fixed bytes followed by name, extra fields
// and comment. It stops at the first entry that does not fit or lacks its signature, and the names
// gathered until then stay in the set.
void read_entries(const std::vector<std::uint8_t>& dir, std::uint64_t count, ZipNameFlags& flags)
{
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < count && at + 46 <= dir.size(); ++i) {
        const std::uint8_t* e = dir.data() + at;
        if (le(e, 4) != kEntrySignature)
            return;
        const auto gp = static_cast<std::uint16_t>(le(e + 8, 2));
        const std::size_t name_size = le(e + 28, 2), extra_size = le(e + 30, 2), comment_size = le(e + 32, 2);
        // The comment is not counted, as it is never read; if it runs past the end, the loop
        // condition stops the walk.
        if (at + 46 + name_size + extra_size > dir.size())
            return;
        const char* name = reinterpret_cast<const char*>(e + 46);
        if (gp & kUtf8Flag)
            flags.utf8_names.emplace(name, name_size);
        const std::uint8_t* extra = e + 46 + name_size;
        // Each extra field has a 4-byte header, id and size, before its data. A field claiming
        // more than is left ends the search for this entry only.
        for (std::size_t x = 0; x + 4 <= extra_size;) {
            const std::size_t id = le(extra + x, 2), size = le(extra + x + 2, 2);
            if (x + 4 + size > extra_size)
                break;
            // version (1), CRC of the entry's own name (4), the UTF-8 name
            if (id == kUnicodePathField && size > 5 && extra[x + 4] == 1)
                flags.utf8_names.emplace(reinterpret_cast<const char*>(extra + x + 9), size - 5);
            // The name starts at x + 9, after the header (4), version (1) and CRC (4); a field of
            // size 12 therefore holds a name of 7 bytes.
            x += 4 + size;
        }
        at += 46 + name_size + extra_size + comment_size;
    }
}

}  // namespace

// Strict check: overlong forms, surrogates and values above 0x10FFFF fail too. The lead byte gives
// `n`, the number of bytes to follow, and its low bits start `c`. Empty text is valid.
bool is_valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n;
        char32_t c;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + n: a three-byte character at 0 needs index 2, so a text
        // of size 2 fails here.
        if (i + n >= text.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        // Lead bytes alone do not settle the range: E0 80 80 gives 0, ED A0 80 gives the surrogate
        // 0xD800 and F4 90 80 80 gives 0x110000. Overlong two-byte forms are already out, as leads
        // start at 0xC2.
        if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Bytes below 0x80 and from 0xA1 to 0xDF stand alone; others must be a lead with a trail. A pair
// without a character in the table (0) fails, so that decode_member_name can fall back to CP437.
bool is_valid_cp932(std::string_view text)
{
    namespace t = platform::cp932;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF))
            continue;
        if (!t::is_lead(b) || i + 1 >= text.size())
            return false;
        const auto trail = static_cast<unsigned char>(text[++i]);
        if (!t::is_trail(trail) || t::kPairs[t::lead_index(b)][t::trail_index(trail)] == 0)
            return false;
    }
    return true;
}

// Cannot fail, since each of the 256 byte values has a character; this makes it the last resort in
// decoding.
std::string cp437_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            out += kCp437High[b - 0x80];
    }
    return out;
}

// CP932 comes before CP437, which accepts anything. An unflagged "caf" + 82 ends in a lead byte
// without a trail, so it fails as CP932 and becomes "café". UTF-8 is not tried for unflagged
// names, since C3 A9 also passes as two CP932 characters.
std::string decode_member_name(std::string_view raw, NameBytes kind)
{
    if (kind != NameBytes::unflagged && is_valid_utf8(raw))
        return std::string(raw);
    if (is_valid_cp932(raw))
        return platform::cp932_to_utf8(raw);
    return cp437_to_utf8(raw);
}

// Finds the end record from the back of the file, takes the directory's size from it and reads the
// entries lying just before it. Each early return leaves `read` unset, which makes
// MemberExtraction::decode treat all names as unflagged.
ZipNameFlags read_zip_name_flags(const std::string& host_path)
{
    ZipNameFlags flags;
    UniqueFd fd(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || fstat(fd.get(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) < kEndSize)
        return flags;
    const auto file_size = static_cast<std::uint64_t>(st.st_size);
    // The end record sits within the last 64 KiB (its comment) + 22 bytes.
    const std::uint64_t tail_size = std::min<std::uint64_t>(file_size, kEndSize + 0xFFFF);
    std::vector<std::uint8_t> tail;
    if (!read_at(fd.get(), file_size - tail_size, tail_size, tail))
        return flags;
    // One past the last possible start, because the loop decrements before testing: a tail of 100
    // bytes starts at 79 and tests 78 first. Going backwards finds the record nearest the end of
    // the file.
    std::size_t end = tail_size - kEndSize + 1;
    while (end-- > 0)
        if (le(tail.data() + end, 4) == kEndSignature)
            break;
    // When nothing matches, the last decrement wraps 0 round to the largest value, which is what
    // this tests.
    if (end == static_cast<std::size_t>(-1))
        return flags;
    const std::uint64_t end_offset = file_size - tail_size + end;
    std::uint64_t count = le(tail.data() + end + 10, 2);
    std::uint64_t dir_size = le(tail.data() + end + 12, 4);
    std::uint64_t dir_end = end_offset;
    if ((count == 0xFFFF || dir_size == 0xFFFFFFFF || le(tail.data() + end + 16, 4) == 0xFFFFFFFF) &&
        end >= 20 && le(tail.data() + end - 20, 4) == kEnd64LocatorSignature) {
        // A field holding its largest value means the real one is in the ZIP64 end record. The
        // 20-byte locator directly before the end record gives that record's offset at its byte 8.
        const std::uint64_t end64_offset = le(tail.data() + end - 20 + 8, 8);
        std::vector<std::uint8_t> end64;
        if (end64_offset + 56 > file_size || !read_at(fd.get(), end64_offset, 56, end64) ||
            le(end64.data(), 4) != kEnd64Signature)
            return flags;
        count = le(end64.data() + 32, 8);
        dir_size = le(end64.data() + 40, 8);
        // The ZIP64 record lies between the directory and the end record, so the directory ends
        // where it begins.
        dir_end = end64_offset;
    }
    // The directory ends where the end records begin; its stored offset is not trusted, as
    // self-extracting archives have data before the archive.
    if (dir_size > dir_end || dir_size > kMaxDirectory)
        return flags;
    std::vector<std::uint8_t> dir;
    // With dir_end 978 and dir_size 100 the directory is read from 878; the test above keeps this
    // subtraction from going below zero.
    if (!read_at(fd.get(), dir_end - dir_size, static_cast<std::size_t>(dir_size), dir))
        return flags;
    // Set once the directory's bytes are in memory, even if read_entries then stops early; names
    // it did not reach count as unflagged.
    flags.read = true;
    read_entries(dir, count, flags);
    return flags;
}

}  // namespace zuv
