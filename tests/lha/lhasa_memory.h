// Debian's liblhasa decoder over a stream in memory, the peer our coder's tests and
// benchmark compare against: the bytes it decodes (up to the original size) and its crc16.
#pragma once

#include <lhasa.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zuv::lha::test {

struct LhasaOutput {
    std::vector<std::uint8_t> data;
    std::uint16_t crc = 0;
};

// `method` is the method's name as the archive header spells it, "-lh5-" and so on.
inline LhasaOutput lhasa_decode(std::string method, const std::vector<std::uint8_t>& stream,
                                std::size_t original_size)
{
    struct Source {
        const std::vector<std::uint8_t>* s;
        std::size_t at;
    } source{&stream, 0};
    auto callback = [](void* buf, std::size_t len, void* user) -> std::size_t {
        auto* src = static_cast<Source*>(user);
        const std::size_t n = std::min(len, src->s->size() - src->at);
        if (n > 0)
            std::memcpy(buf, src->s->data() + src->at, n);
        src->at += n;
        return n;
    };
    LHADecoder* decoder = lha_decoder_new(lha_decoder_for_name(method.data()), callback, &source,
                                          original_size);
    LhasaOutput out;
    out.data.resize(original_size);
    std::size_t got = 0;
    while (got < original_size) {
        const std::size_t n = lha_decoder_read(decoder, out.data.data() + got, original_size - got);
        if (n == 0)
            break;
        got += n;
    }
    out.data.resize(got);
    out.crc = lha_decoder_get_crc(decoder);
    lha_decoder_free(decoder);
    return out;
}

}  // namespace zuv::lha::test
