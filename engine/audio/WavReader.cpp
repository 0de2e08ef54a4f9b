/*
 * Turns the bytes of a RIFF/WAVE file into interleaved floats in three stages: a walk over the
 * chunks, a set of checks, then the conversion. The walk only notes the format fields and where
 * the sample bytes lie, so the format and data chunks may come in either order. Decoding starts
 * once sample format, channel count, rate and block align have been accepted, and the per-sample
 * decoder relies on those checks instead of repeating them. A rejection fills error and returns
 * nullopt; success leaves error untouched.
 */
#include "engine/audio/WavReader.h"

#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

// Assembles the value byte by byte, so the little-endian reading holds on any host and p needs no
// alignment. Each byte is widened to unsigned first, because a promoted int shifted by 24 could
// reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Needs a format and depth that Read has accepted: a float depth other than 32 is read as 8 bytes,
// and a PCM depth other than 8, 16 or 24 as 4. Integer samples are divided by the magnitude of
// their lowest value, which therefore maps to exactly -1; float samples pass unscaled and may lie
// beyond that range.
float Decode(const std::uint8_t* p, int format, int bits) {
    if (format == kFormatFloat) {
        if (bits == 32) {
            std::uint32_t u = U32(p);
            float f;
            // Copies the bit pattern; a cast would convert the integer's numeric value instead.
            std::memcpy(&f, &u, sizeof f);
            return f;
        }
        std::uint64_t u = static_cast<std::uint64_t>(U32(p)) | static_cast<std::uint64_t>(U32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &u, sizeof d);
        return static_cast<float>(d);
    }
    switch (bits) {
        case 8:  // unsigned, centred on 128
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // Puts the three bytes at the top of the word so that their sign bit becomes the
            // word's, then shifts back to extend it: FF FF FF becomes 0xFFFFFF00 and then -1.
            std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24) >>
                             8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            // The division is done in double, where it is exact, so rounding happens once, in the
            // final cast; the largest positive sample rounds up to 1.0f.
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
    }
}

}  // namespace

std::optional<WavReader::Result> WavReader::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "too short to be a WAV file";
        return std::nullopt;
    }
    const std::uint8_t* b = bytes.data();
    if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }

    bool haveFormat = false;
    int format = 0, channels = 0, frequency = 0, blockAlign = 0, bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = b + at;
        const std::size_t size = U32(chunk + 4);
        // Cannot wrap, because the loop condition ensures at + 8 fits. Testing size against this
        // remainder also avoids adding an unchecked size to at.
        const std::size_t left = bytes.size() - at - 8;
        const bool isData = std::memcmp(chunk, "data", 4) == 0;
        if (size > left) {
            error = fmt::format("truncated {} chunk: it declares {} bytes but {} remain",
                                isData ? "data" : "a", size, left);
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "fmt chunk too short";
                return std::nullopt;
            }
            const std::uint8_t* f = chunk + 8;
            format = U16(f);
            channels = U16(f + 2);
            // A rate of 2^31 or more turns negative here and is refused by the range check below.
            frequency = static_cast<int>(U32(f + 4));
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kFormatExtensible) {
                if (size < 40) {
                    error = "extensible fmt chunk too short";
                    return std::nullopt;
                }
                format = U16(f + 24);  // the sub-format GUID starts with the plain format tag
            }
            haveFormat = true;
        } else if (isData) {
            // Points past the header even when size is 0, so an empty chunk is reported by the
            // frame count and not as missing. A later data chunk replaces an earlier one.
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length that size does not include: size 5 advances by 14. A
        // missing pad byte at the end of the file merely ends the loop.
        at += 8 + size + (size & 1);
    }

    if (!haveFormat) {
        error = "no fmt chunk";
        return std::nullopt;
    }
    if (!data) {
        error = "no data chunk";
        return std::nullopt;
    }
    const bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatOk = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcmOk && !floatOk) {
        error = fmt::format("unsupported sample format (format tag {}, {} bits per sample)", format, bits);
        return std::nullopt;
    }
    if (channels < 1 || channels > 8) {
        error = fmt::format("unsupported channel count {}", channels);
        return std::nullopt;
    }
    if (frequency < 1 || frequency > 384000) {
        error = fmt::format("unsupported sample rate {}", frequency);
        return std::nullopt;
    }
    const int bytesPerSample = bits / 8;
    // Ensures samples are packed without gaps, as the flat indexing in the decode loop needs, and
    // that the divisor below is not zero. Two channels of 16 bits must give 4.
    if (blockAlign != channels * bytesPerSample) {
        error =
            fmt::format("block align {} does not match {} channels of {} bits", blockAlign, channels, bits);
        return std::nullopt;
    }
    // Drops a trailing partial frame: 10 bytes at block align 4 give 2 frames.
    const std::size_t frames = dataSize / static_cast<std::size_t>(blockAlign);
    if (frames == 0) {
        error = "the data chunk holds no samples";
        return std::nullopt;
    }

    Result r;
    r.channels = channels;
    r.frequency = frequency;
    r.samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < r.samples.size(); ++i)
        r.samples[i] = Decode(data + i * static_cast<std::size_t>(bytesPerSample), format, bits);
    return r;
}

}  // namespace engine
