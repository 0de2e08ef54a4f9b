/*
 * Turns encoded image bytes into a Texture2D, flipping the rows on the way, and can read the
 * dimensions from a PNG or JPEG header without touching the pixels. The Decode with limits peeks
 * at the size, refuses what is too large, then calls the plain Decode and compares the result with
 * the peeked size. The peeking helpers report failure as an empty optional, while Decode reports
 * it by throwing.
 */
#include "engine/assets/TextureDecoder.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"

namespace engine {
namespace {

// Reads an unsigned big-endian number of up to four bytes, the byte order of PNG and JPEG headers:
// 01 00 gives 256. The range is not checked here, so callers test the size first.
std::uint32_t Big(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::optional<TextureDecoder::Size> PngSize(std::string_view b) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type (4), and width and
    // height (4 each). IHDR must be the first chunk, which is what fixes the offsets 16 and 20
    // below.
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = Big(b, 16, 4), h = Big(b, 20, 4);
    // Larger values would turn negative in the casts to int; the largest int makes them fail a
    // side limit below it instead.
    if (w > 0x7fffffff || h > 0x7fffffff) return TextureDecoder::Size{0x7fffffff, 0x7fffffff};
    return TextureDecoder::Size{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<TextureDecoder::Size> JpegSize(std::string_view b) {
    if (b.size() < 4 || static_cast<std::uint8_t>(b[0]) != 0xFF || static_cast<std::uint8_t>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<std::uint8_t>(b[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = static_cast<std::uint8_t>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            // Advances by one byte, since the second 0xFF may itself begin the marker: FF FF C0 is
            // read as FF C0 on the next pass.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // no length
            at += 2;
            continue;
        }
        const std::uint32_t length = Big(b, at + 2, 2);
        // C4, C8 and CC lie inside the range of frame headers but are other segments, so they are
        // skipped by their length.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            // A precision byte follows the length, then the height at offset 5 and the width at 7,
            // height first.
            return TextureDecoder::Size{static_cast<int>(Big(b, at + 7, 2)), static_cast<int>(Big(b, at + 5, 2))};
        }
        // The length counts its own two bytes, so less than 2 is malformed. With length 16 at
        // offset 2, the next marker is at 20.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextureDecoder::Size> TextureDecoder::PeekSize(std::string_view bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

std::shared_ptr<Texture2D> TextureDecoder::Decode(std::string_view bytes) {
    const ImageData image = ImageCodec::DecodePng(bytes);
    // Images are stored top row first, textures keep the bottom row first.
    const std::size_t w = static_cast<std::size_t>(image.width);
    std::vector<Color32> pixels(w * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(y) * w * 4];
        // With height 4, image row 0 goes to texture row 3 and image row 3 to texture row 0.
        Color32* out = &pixels[static_cast<std::size_t>(image.height - 1 - y) * w];
        for (std::size_t x = 0; x < w; ++x) out[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->SetPixels32(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture2D> TextureDecoder::Decode(std::string_view bytes, const Limits& limits) {
    const auto size = PeekSize(bytes);
    if (!size) throw std::runtime_error("not a PNG or JPEG image");
    if (size->width <= 0 || size->height <= 0) throw std::runtime_error("the image has no pixels");
    // The product is formed in long long because two large sides would overflow int.
    if (size->width > limits.maxSide || size->height > limits.maxSide ||
        static_cast<long long>(size->width) * size->height > limits.maxPixels)
        throw std::runtime_error("the image is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                                 ", larger than allowed");
    auto texture = Decode(bytes);
    // The limits were checked against the header's numbers, so they hold for the texture only if
    // both sizes agree.
    if (texture->Width() != size->width || texture->Height() != size->height)
        throw std::runtime_error("the image's header and its pixels disagree");
    return texture;
}

}  // namespace engine
