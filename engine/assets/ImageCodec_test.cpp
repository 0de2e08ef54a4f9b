/*
 * Checks the image codec by encoding and decoding a small picture and by feeding it bad input,
 * then checks the WAV decoder with files built in memory. Sample makes the picture and Wav writes
 * the header and samples byte by byte, so no test needs a file on disk.
 */
#include "engine/assets/ImageCodec.h"

#include <gtest/gtest.h>

#include "engine/assets/WavCodec.h"

namespace engine {
namespace {

// Three columns by two rows, so swapped dimensions show as well. The largest byte is 5 * 40 + 3 *
// 9 + 1 = 229 - 1 = 228, so none wraps.
ImageData Sample() {
    ImageData image{3, 2, {}};
    // Distinct bytes per channel and a translucent pixel, so swapped channels or rows or lost alpha show.
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c) image.pixels.push_back(static_cast<std::uint8_t>(i * 40 + c * 9 + 1));
    // The alpha of the first pixel, otherwise 28. Its colours stay 1, 10 and 19, so the round trip
    // also shows that colour under zero alpha survives.
    image.pixels[3] = 0;
    return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryChannelAndRowOrder) {
    const ImageData image = Sample();
    const std::string png = ImageCodec::EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const ImageData back = ImageCodec::DecodePng(png);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(ImageCodec, BadInputIsAClearError) {
    EXPECT_THROW(ImageCodec::DecodePng(std::string_view("definitely not an image")), std::runtime_error);
    EXPECT_THROW(ImageCodec::DecodePng(std::string_view()), std::runtime_error);
    const std::string png = ImageCodec::EncodePng(Sample());
    // The start of the file is still a valid PNG, so this checks that cut-off data throws instead
    // of giving a partial picture.
    EXPECT_THROW(ImageCodec::DecodePng(std::string_view(png).substr(0, png.size() / 2)), std::runtime_error);
    // 4 by 4 pixels need 64 bytes, and only 10 are given.
    ImageData wrong{4, 4, std::vector<std::uint8_t>(10)};
    EXPECT_THROW(ImageCodec::EncodePng(wrong), std::invalid_argument);
}

// A canonical 44-byte-header PCM WAV.
std::string Wav(int rate, int channels, const std::vector<std::int16_t>& samples) {
    std::string out;
    // WAV fields are little-endian, so the lowest byte goes first: 48 becomes 30 00 00 00 in hex.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // RIFF counts the bytes after its first 8: the remaining 36 of the header plus the data. Six
    // samples make 12 data bytes, so this is 48.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (auto s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

TEST(WavCodec, DecodesPcm16ToFloatsKeepingLayout) {
    const PcmData pcm = WavCodec::Decode(Wav(22050, 2, {0, 16384, -16384, 32767, -32768, 0}));
    EXPECT_EQ(pcm.sampleRate, 22050);
    EXPECT_EQ(pcm.channels, 2);
    ASSERT_EQ(pcm.samples.size(), 6u);
    EXPECT_EQ(pcm.Frames(), 3u);
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.0f};
    // 32767 / 32768 is just under 1, so the tolerance covers scaling by either number.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pcm.samples[i], expected[i], 1e-3) << i;
    EXPECT_THROW(WavCodec::Decode(std::string_view("RIFF....WAVE")), std::runtime_error);
}

}  // namespace
}  // namespace engine
