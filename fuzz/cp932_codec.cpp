// Fuzz target: the CP932 codec. Any bytes decode, a lead byte and its trail byte to one
// character; the text encodes again to as many bytes, which decode to the same text; the
// width of the text is its byte count; fitting gives the width asked for. Any bytes taken as UTF-8 encode without a fault, lossy or not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/text_codec.h"

using namespace zuv;

namespace {

// Characters of CP932 bytes: a lead byte before a trail byte is one, any other byte one.
std::size_t cp932_characters(const std::string& bytes)
{
    auto is_lead = [](unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
    auto is_trail = [](unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; };
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count)
        i += is_lead(bytes[i]) && i + 1 < bytes.size() && is_trail(bytes[i + 1]) ? 2 : 1;
    return count;
}

std::size_t code_points(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char b : utf8)
        count += (b & 0xC0) != 0x80;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::as_text(data, size);
    const std::string text = platform::cp932_to_utf8(bytes);
    if (code_points(text) != cp932_characters(bytes))
        fuzz::fail("a character was not decoded as one");
    const auto back = platform::utf8_to_cp932(text);
    if (!back || back->size() != bytes.size())
        fuzz::fail("decoded text does not encode to as many bytes");
    if (platform::cp932_to_utf8(*back) != text)
        fuzz::fail("encoded text decodes to another text");
    if (platform::cp932_width(text) != bytes.size())
        fuzz::fail("width differs from the byte count");
    const std::size_t width = size == 0 ? 0 : data[0] % 40;
    const std::string fitted = platform::cp932_fit(text, width);
    if (platform::cp932_width(fitted) != width)
        fuzz::fail("fitted text has another width");
    if (platform::cp932_width(platform::cp932_prefix(text, width)) > width)
        fuzz::fail("prefix is wider than asked");

    // The same bytes as UTF-8 text.
    const std::string lossy = platform::utf8_to_cp932_lossy(bytes);
    if (const auto exact = platform::utf8_to_cp932(bytes); exact && *exact != lossy)
        fuzz::fail("lossy and exact encodings differ");
    if (platform::cp932_width(bytes) != lossy.size())
        fuzz::fail("width of UTF-8 text differs from its lossy encoding");
    return 0;
}
