// Recognises MacBinary headers strictly and filters decoded data down to the data fork.
#include "lha/macbinary.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace zuv::lha {
namespace {

std::uint64_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint64_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

std::uint64_t padded(std::uint64_t n) { return (n + 127) / 128 * 128; }

struct Unwrapping {
    DecodeSink next;
    std::uint64_t data_size = 0;
    std::vector<std::uint8_t> header;    // the first bytes, until there are 128
    bool decided = false;
    std::uint64_t pass = UINT64_MAX;     // bytes still to pass on

    bool take(const std::uint8_t* data, std::size_t size) {
        if (!decided) {
            std::size_t n = std::min<std::size_t>(size, kMacBinaryHeaderSize - header.size());
            header.insert(header.end(), data, data + n);
            data += n;
            size -= n;
            if (header.size() < kMacBinaryHeaderSize)
                return true;
            decided = true;
            if (auto fork = macbinary_data_fork(header.data(), data_size)) {
                pass = *fork;
            } else if (!next(header.data(), header.size())) {
                return false;
            }
        }
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, pass));
        pass -= n;
        return n == 0 || next(data, n);
    }
};

}  // namespace

std::optional<std::uint64_t> macbinary_data_fork(const std::uint8_t* h, std::uint64_t data_size) {
    if (h[0] != 0 || h[74] != 0 || h[82] != 0)
        return std::nullopt;
    if (h[1] < 1 || h[1] > 63)
        return std::nullopt;
    // MacBinary II and III ask for version 129 at least to read them; MacBinary I leaves 0.
    if (h[123] > 129)
        return std::nullopt;
    std::uint64_t data = be32(h + 83), resource = be32(h + 87);
    std::uint64_t head = kMacBinaryHeaderSize;
    bool adds_up = resource == 0 ? (data_size == head + data || data_size == head + padded(data))
                                 : (data_size == head + padded(data) + resource ||
                                    data_size == head + padded(data) + padded(resource));
    if (!adds_up)
        return std::nullopt;
    return data;
}

DecodeSink unwrap_macbinary(const MemberHeader& member, DecodeSink sink) {
    if (member.os_id != 'm' || member.original_size < kMacBinaryHeaderSize)
        return sink;
    auto state = std::make_shared<Unwrapping>();
    state->next = std::move(sink);
    state->data_size = member.original_size;
    return [state](const std::uint8_t* data, std::size_t size) { return state->take(data, size); };
}

}  // namespace zuv::lha
