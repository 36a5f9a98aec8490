// Decodes member data, reading only the member's own bytes.
#include "lha/member_reader.h"

#include <algorithm>
#include <cstring>
#include <lhasa.h>
#include <memory>
#include <optional>
#include <vector>

#include "lha/lh5/lh5_decoder.h"

namespace zuv::lha {
namespace {

// The member's compressed bytes, read from the archive in large pieces: the decoders ask
// for a few bytes at a time.
struct CompressedSource {
    const ArchiveFile* archive;
    std::uint64_t offset;     // next byte to read from the archive
    std::uint64_t remaining;  // bytes of the member not yet read from the archive
    std::vector<std::uint8_t> buffer;
    std::size_t at = 0, filled = 0;
    bool failed = false;
};

// Fills the whole request unless the member's data ends: the -lz5- decoder reads a match as
// one request of two bytes and takes a shorter answer for the end of the data, so a request
// may not stop at the end of the buffer.
size_t read_compressed(void* buf, size_t buf_len, void* user_data)
{
    auto* src = static_cast<CompressedSource*>(user_data);
    auto* out = static_cast<std::uint8_t*>(buf);
    std::size_t done = 0;
    while (done < buf_len) {
        if (src->at == src->filled) {
            std::size_t n = static_cast<std::size_t>(
                std::min<std::uint64_t>(src->buffer.size(), src->remaining));
            if (n == 0)
                break;
            if (!src->archive->read_at(src->offset, src->buffer.data(), n)) {
                src->failed = true;
                break;
            }
            src->offset += n;
            src->remaining -= n;
            src->at = 0;
            src->filled = n;
        }
        std::size_t n = std::min(buf_len - done, src->filled - src->at);
        std::memcpy(out + done, src->buffer.data() + src->at, n);
        src->at += n;
        done += n;
    }
    return done;
}

struct DecoderDeleter {
    void operator()(LHADecoder* d) const { lha_decoder_free(d); }
};

std::optional<Lh5Method> own_method(const std::string& method)
{
    if (method == "-lh5-")
        return Lh5Method::lh5;
    if (method == "-lh6-")
        return Lh5Method::lh6;
    if (method == "-lh7-")
        return Lh5Method::lh7;
    return std::nullopt;
}

DecodeStatus decode_own(Lh5Method method, const ArchiveFile& archive, const MemberHeader& header,
                        const DecodeSink& sink)
{
    std::uint64_t offset = header.data_offset();
    std::uint64_t remaining = header.compressed_size;
    bool read_failed = false;
    auto read = [&](std::uint8_t* buf, std::size_t size) -> long {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, remaining));
        if (n == 0)
            return 0;
        if (!archive.read_at(offset, buf, n)) {
            read_failed = true;
            return -1;
        }
        offset += n;
        remaining -= n;
        return static_cast<long>(n);
    };
    Lh5DecodeResult r = lh5_decode(method, read, header.original_size, sink);
    switch (r.status) {
    case Lh5DecodeResult::ok: break;
    case Lh5DecodeResult::write_failed: return DecodeStatus::sink_failed;
    case Lh5DecodeResult::read_failed: return DecodeStatus::read_failed;
    case Lh5DecodeResult::damaged: return DecodeStatus::wrong_length;
    }
    if (read_failed)
        return DecodeStatus::read_failed;
    return r.crc == header.crc ? DecodeStatus::ok : DecodeStatus::wrong_crc;
}

}  // namespace

DecodeStatus decode_member(const ArchiveFile& archive, const MemberHeader& header, const DecodeSink& sink)
{
    if (auto own = own_method(header.method))
        return decode_own(*own, archive, header, sink);
    char method[6] = {};
    header.method.copy(method, 5);
    LHADecoderType* type = lha_decoder_for_name(method);
    if (type == nullptr)
        return DecodeStatus::unknown_method;
    CompressedSource src{&archive, header.data_offset(), header.compressed_size,
                         std::vector<std::uint8_t>(64 * 1024)};
    std::unique_ptr<LHADecoder, DecoderDeleter> decoder(
        lha_decoder_new(type, read_compressed, &src, header.original_size));
    if (!decoder)
        return DecodeStatus::read_failed;

    // liblhasa keeps the CRC of what it decodes; it is checked here against the header.
    std::vector<std::uint8_t> buf(256 * 1024);
    std::uint64_t total = 0;
    for (;;) {
        std::size_t n = lha_decoder_read(decoder.get(), buf.data(), buf.size());
        if (n == 0)
            break;
        total += n;
        if (!sink(buf.data(), n))
            return DecodeStatus::sink_failed;
    }
    if (src.failed)
        return DecodeStatus::read_failed;
    if (total != header.original_size)
        return DecodeStatus::wrong_length;
    if (lha_decoder_get_crc(decoder.get()) != header.crc)
        return DecodeStatus::wrong_crc;
    return DecodeStatus::ok;
}

const char* decode_status_text(DecodeStatus status)
{
    switch (status) {
    case DecodeStatus::ok: return "正常です";
    case DecodeStatus::unknown_method: return "圧縮方式がわかりません";
    case DecodeStatus::wrong_length: return "データが壊れています (長さが違います)";
    case DecodeStatus::wrong_crc: return "データが壊れています (CRC エラー)";
    case DecodeStatus::read_failed: return "書庫を読み込めません";
    case DecodeStatus::sink_failed: return "ファイルに書き込めません";
    }
    return "";
}

}  // namespace zuv::lha
