// Recognises MacBinary headers strictly, as the peers do, and filters decoded data down to
// the data fork.
#include "lha/macbinary.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "lha/member_names.h"

namespace zuv::lha {
namespace {

// Reads a big-endian 32-bit number; the 64-bit result lets later sums and padding go past 32 bits
// without wrapping.
std::uint64_t be32(const std::uint8_t* p)
{
    return (static_cast<std::uint64_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Rounds up to a multiple of 128: 0 stays 0, 1 gives 128 and 200 gives 256.
std::uint64_t padded(std::uint64_t n) { return (n + 127) / 128 * 128; }

// State of one member's stream: it holds back the first 128 bytes, decides once whether they are a
// MacBinary header, then forwards up to `pass` bytes. It can't be reused for a second member.
struct Unwrapping {
    DecodeSink next;
    MemberHeader member;
    std::vector<std::uint8_t> header;  // the first bytes, until there are 128
    bool decided = false;
    std::uint64_t pass = UINT64_MAX;  // bytes still to pass on

    bool take(const std::uint8_t* data, std::size_t size)
    {
        if (!decided) {
            // The header may arrive in pieces: after 100 bytes, a piece of 100 gives 28 to the
            // header and leaves 72 as data.
            std::size_t n = std::min<std::size_t>(size, kMacBinaryHeaderSize - header.size());
            header.insert(header.end(), data, data + n);
            data += n;
            size -= n;
            if (header.size() < kMacBinaryHeaderSize)
                return true;
            decided = true;
            if (auto fork = macbinary_data_fork(header.data(), member)) {
                // The held header is dropped here; in the other case it is sent on first and
                // `pass` stays at its maximum, so the data comes out unchanged.
                pass = *fork;
            } else if (!next(header.data(), header.size())) {
                return false;
            }
        }
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, pass));
        pass -= n;
        // Once the fork is used up, the padding is swallowed and true returned, so that its end
        // does not look like a refusal by the sink.
        return n == 0 || next(data, n);
    }
};

}  // namespace

std::optional<std::uint64_t> macbinary_data_fork(const std::uint8_t* h, const MemberHeader& member)
{
    if (h[0] != 0 || h[74] != 0 || h[82] != 0)
        return std::nullopt;
    for (std::size_t i = 99; i < kMacBinaryHeaderSize; ++i)
        if (h[i] != 0)
            return std::nullopt;
    std::size_t name_length = h[1];
    if (name_length < 1 || name_length > 63)
        return std::nullopt;
    // The name field ends at byte 64: a 5-byte name fills bytes 2 to 6, and 7 to 64 must be zero.
    for (std::size_t i = 2 + name_length; i < 65; ++i)
        if (h[i] != 0)
            return std::nullopt;
    // The name, decoded as the member's own name is.
    MemberHeader named = member;
    // The copy keeps the member's other fields, such as its code page; the directory is cleared so
    // that only the header's name is decoded, which must give a single component.
    named.raw_dir.clear();
    named.raw_name.assign(reinterpret_cast<const char*>(h + 2), name_length);
    MemberPath inner = decode_member_path(named), outer = decode_member_path(member);
    if (inner.parts.size() != 1 || outer.parts.empty() || inner.parts[0] != outer.parts.back())
        return std::nullopt;
    std::uint64_t data = be32(h + 83), resource = be32(h + 87);
    // A data fork of 200 bytes needs a member of 128 + 256 = 384 bytes.
    if (resource != 0 || member.original_size != kMacBinaryHeaderSize + padded(data))
        return std::nullopt;
    // Seconds since 1904 in local time, against the member's UNIX time.
    constexpr std::int64_t kMacEpoch = 2082844800;
    constexpr std::int64_t kMostZoneOffset = 14 * 3600;
    // Signed arithmetic, since a date before 1970 comes out negative.
    std::int64_t modified = static_cast<std::int64_t>(be32(h + 95)) - kMacEpoch;
    if (modified < member.mtime - kMostZoneOffset || modified > member.mtime + kMostZoneOffset)
        return std::nullopt;
    return data;
}

DecodeSink unwrap_macbinary(const MemberHeader& member, DecodeSink sink)
{
    if (member.os_id != 'm' || member.original_size < kMacBinaryHeaderSize)
        return sink;
    // The returned sink holds the state by shared pointer, so copies of it continue the same
    // stream.
    auto state = std::make_shared<Unwrapping>();
    state->next = std::move(sink);
    state->member = member;
    return [state](const std::uint8_t* data, std::size_t size) { return state->take(data, size); };
}

}  // namespace zuv::lha
