// Decodes member data through liblhasa's decoders, reading only the member's own bytes.
#include "lha/member_reader.h"

#include <algorithm>
#include <lhasa.h>
#include <memory>
#include <vector>

#include "lha/lh5/crc16.h"

namespace zuv::lha {
namespace {

struct CompressedSource {
    const ArchiveFile* archive;
    std::uint64_t offset;
    std::uint64_t remaining;
    bool failed = false;
};

size_t read_compressed(void* buf, size_t buf_len, void* user_data) {
    auto* src = static_cast<CompressedSource*>(user_data);
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf_len, src->remaining));
    if (n == 0)
        return 0;
    if (!src->archive->read_at(src->offset, buf, n)) {
        src->failed = true;
        return 0;
    }
    src->offset += n;
    src->remaining -= n;
    return n;
}

struct DecoderDeleter {
    void operator()(LHADecoder* d) const { lha_decoder_free(d); }
};

}  // namespace

DecodeStatus decode_member(const ArchiveFile& archive, const MemberHeader& header,
                           const DecodeSink& sink) {
    char method[6] = {};
    header.method.copy(method, 5);
    LHADecoderType* type = lha_decoder_for_name(method);
    if (type == nullptr)
        return DecodeStatus::unknown_method;
    CompressedSource src{&archive, header.data_offset(), header.compressed_size};
    std::unique_ptr<LHADecoder, DecoderDeleter> decoder(
        lha_decoder_new(type, read_compressed, &src, header.original_size));
    if (!decoder)
        return DecodeStatus::read_failed;

    std::vector<std::uint8_t> buf(64 * 1024);
    std::uint64_t total = 0;
    std::uint16_t crc = 0;
    for (;;) {
        std::size_t n = lha_decoder_read(decoder.get(), buf.data(), buf.size());
        if (n == 0)
            break;
        total += n;
        crc = crc16_update(crc, buf.data(), n);
        if (!sink(buf.data(), n))
            return DecodeStatus::sink_failed;
    }
    if (src.failed)
        return DecodeStatus::read_failed;
    if (total != header.original_size)
        return DecodeStatus::wrong_length;
    if (crc != header.crc)
        return DecodeStatus::wrong_crc;
    return DecodeStatus::ok;
}

const char* decode_status_text(DecodeStatus status) {
    switch (status) {
    case DecodeStatus::ok: return "OK";
    case DecodeStatus::unknown_method: return "unknown compression method";
    case DecodeStatus::wrong_length: return "data damaged (wrong length)";
    case DecodeStatus::wrong_crc: return "data damaged (CRC error)";
    case DecodeStatus::read_failed: return "the archive cannot be read";
    case DecodeStatus::sink_failed: return "the file cannot be written";
    }
    return "";
}

}  // namespace zuv::lha
