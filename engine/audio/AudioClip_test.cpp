/*
 * Checks clip creation, WAV decoding and ring access against files assembled byte by byte in
 * memory. A WavSpec describes one file, valid or deliberately broken, and Wav turns it into bytes,
 * so each table row changes just the fields it is about. Good files are compared sample by sample;
 * bad ones must give no clip, a matching reason and a single logged error. One test goes through a
 * real file on disk to cover the path overload and the clip's name.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first. Negative values come out as two's
// complement: -32768 is written as 00 80.
void Put16(Bytes& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe plain 16-bit mono PCM. Rows use designated initialisers, which must follow
// the order of these fields.
struct WavSpec {
    int format = 1;
    int channels = 1;
    int rate = 22050;
    int bits = 16;
    Bytes data{};
    bool extensible = false;
    bool listChunkFirst = false;  // an odd-sized chunk before the data, which must be skipped with its pad
    bool withFmt = true;
    bool withData = true;
    int blockAlign = -1;    // -1: consistent
    int dataSizeExtra = 0;  // a data size that claims more than the file holds
};

Bytes Wav(const WavSpec& s) {
    // The body is collected first because the RIFF header in front of it has to state its size.
    Bytes body;
    PutTag(body, "WAVE");
    if (s.withFmt) {
        PutTag(body, "fmt ");
        // The extensible form adds 24 bytes to the basic 16: a 2-byte extension size and the 22
        // bytes which that size announces.
        Put32(body, s.extensible ? 40 : 16);
        Put16(body, s.extensible ? 0xFFFE : s.format);
        Put16(body, s.channels);
        Put32(body, static_cast<std::uint32_t>(s.rate));
        // Bytes per frame, for example 2 * 16 / 8 = 4 for 16-bit stereo. An explicit blockAlign,
        // zero included, replaces it so that a row can contradict its own channels and bits.
        const int align = s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8;
        Put32(body, static_cast<std::uint32_t>(s.rate * align));
        Put16(body, align);
        Put16(body, s.bits);
        if (s.extensible) {
            Put16(body, 22);
            Put16(body, s.bits);
            Put32(body, 3);  // channel mask
            Put16(body, s.format);
            const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                               0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            body.insert(body.end(), guidTail, guidTail + 14);
        }
    }
    if (s.listChunkFirst) {
        PutTag(body, "LIST");
        // The size says 3 although 4 bytes follow, because the pad byte that evens out a chunk is
        // not counted. A reader that ignored the pad would look for the next tag one byte early.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    if (s.withData) {
        PutTag(body, "data");
        // A nonzero dataSizeExtra changes just the claimed size; the bytes that follow stay as
        // they are, which makes the chunk look cut off.
        Put32(body, static_cast<std::uint32_t>(s.data.size() + static_cast<std::size_t>(s.dataSizeExtra)));
        body.insert(body.end(), s.data.begin(), s.data.end());
    }
    Bytes file;
    PutTag(file, "RIFF");
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes Int16s(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) Put16(b, v);
    return b;
}

// Copies the bit pattern of each float rather than converting its value, so the decoder must
// return exactly the same number.
Bytes Floats(std::initializer_list<float> values) {
    Bytes b;
    for (float f : values) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        Put32(b, u);
    }
    return b;
}

TEST(AudioClipWavTest, DecodesEachSampleFormat) {
    struct Case {
        const char* name;
        WavSpec spec;
        std::vector<float> expected;
    };
    // Expected values are the integers divided by half their range. 8-bit samples are unsigned
    // around 128, so 192 gives 64 / 128 = 0.5 and 0 gives -1. The 24-bit bytes 00 00 40 are
    // 0x400000, or 4194304 / 8388608 = 0.5. In the last row three values in stereo make one frame
    // and the 100 is lost.
    const std::vector<Case> cases = {
        {"pcm16 mono", {.data = Int16s({0, 16384, -32768, 32767})}, {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        {"pcm8 stereo",
         {.channels = 2, .rate = 8000, .bits = 8, .data = {128, 255, 0, 192}},
         {0.0f, 127.0f / 128.0f, -1.0f, 0.5f}},
        {"float32 after a list chunk",
         {.format = 3, .rate = 48000, .bits = 32, .data = Floats({0.25f, -0.75f}), .listChunkFirst = true},
         {0.25f, -0.75f}},
        {"pcm24", {.rate = 44100, .bits = 24, .data = {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}}, {0.5f, -1.0f}},
        {"extensible pcm16 stereo",
         {.channels = 2, .data = Int16s({-16384, 8192}), .extensible = true},
         {-0.5f, 0.25f}},
        {"a partial last frame is dropped",
         {.channels = 2, .data = Int16s({16384, 16384, 100})},
         {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::LoadWav(Wav(c.spec), "clip", &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Channels(), c.spec.channels);
        EXPECT_EQ(clip->Frequency(), c.spec.rate);
        ASSERT_EQ(clip->Samples() * clip->Channels(), static_cast<int>(c.expected.size()));
        std::vector<float> got(c.expected.size());
        clip->GetData(got, 0);
        // Exact comparison works because these expected values can all be represented as floats
        // without rounding.
        EXPECT_EQ(got, c.expected);
    }
}

TEST(AudioClipWavTest, BadFilesGiveAClearErrorAndNoClip) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    const Bytes pcm = Int16s({1, 2, 3, 4});
    Bytes notRiff = Wav({.data = pcm});
    // Only the first four bytes change, so the tag is the sole reason for refusing this file.
    std::memcpy(notRiff.data(), "RIFX", 4);
    // The 4-bit row has a computed block align of 4 / 8 = 0 but must still report its format, so
    // that check has to win over the block align. The 12-bit row sets 2 by hand because 12 / 8
    // would round down to 1. An align of 3 contradicts 16-bit mono, which needs 2.
    const std::vector<Case> cases = {
        {"empty", {}, "too short"},
        {"not riff", notRiff, "not a RIFF/WAVE file"},
        {"no fmt", Wav({.data = pcm, .withFmt = false}), "no fmt chunk"},
        {"no data", Wav({.withData = false}), "no data chunk"},
        {"truncated", Wav({.data = pcm, .dataSizeExtra = 1000}), "truncated data chunk"},
        {"adpcm", Wav({.format = 2, .bits = 4, .data = pcm}), "unsupported sample format"},
        {"12-bit", Wav({.bits = 12, .data = pcm, .blockAlign = 2}), "unsupported sample format"},
        {"no channels", Wav({.channels = 0, .data = pcm}), "channel count"},
        {"bad block align", Wav({.data = pcm, .blockAlign = 3}), "block align"},
        {"no samples", Wav({.data = {}}), "no samples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one error below belongs to this file alone.
        Log::Capture log;
        std::string error;
        EXPECT_EQ(AudioClip::LoadWav(c.bytes, "broken.wav", &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(log.Count("error"), 1);
        EXPECT_TRUE(log.Contains("broken.wav")) << log.All();
    }
}

TEST(AudioClipWavTest, LoadsAFileAndNamesTheClipAfterIt) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("pet_audio_wav_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "beep.wav";
    {
        const Bytes bytes = Wav({.rate = 16000, .data = Int16s({0, 8192, 16384})});
        // The stream is a temporary, destroyed at the end of the statement, so the bytes are
        // flushed and the file closed before it is loaded.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto clip = AudioClip::LoadWav(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "beep");
    EXPECT_EQ(clip->Samples(), 3);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 16000.0f);

    Log::Capture log;
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav(dir / "missing.wav", &error), nullptr);
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
    EXPECT_TRUE(log.Contains("missing.wav"));
    std::filesystem::remove_all(dir);
}

TEST(AudioClipTest, CreateRejectsImpossibleShapes) {
    struct Case {
        int samples, channels, frequency;
        bool ok;
    };
    // The accepted rows sit on the limits, such as length 1, 8 channels and frequency 1; most
    // refused rows are one step outside, such as 9 channels or 384001.
    const std::vector<Case> cases = {{1, 1, 44100, true},   {100, 8, 1, true},     {0, 1, 44100, false},
                                     {10, 0, 44100, false}, {10, 9, 44100, false}, {10, 2, 0, false},
                                     {10, 2, 384001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.samples << "x" << c.channels << "@" << c.frequency);
        Log::Capture log;
        auto clip = AudioClip::Create("c", c.samples, c.channels, c.frequency);
        EXPECT_EQ(clip != nullptr, c.ok);
        EXPECT_EQ(log.Count("error"), c.ok ? 0 : 1);
        if (clip) {
            EXPECT_EQ(clip->Samples(), c.samples);
        }
    }
}

TEST(AudioClipTest, GetAndSetDataWrapAroundTheEnd) {
    auto clip = AudioClip::Create("ring", 5, 2, 1000);       // frames 0..4, stereo
    // Frame 3 starts at index 6 of 10, so 1 to 4 fill indices 6 to 9 and then 5 and 6 land at 0
    // and 1.
    clip->SetData(std::vector<float>{1, 2, 3, 4, 5, 6}, 3);  // frames 3, 4, then 0
    std::vector<float> all(10);
    clip->GetData(all, 0);
    EXPECT_EQ(all, (std::vector<float>{5, 6, 0, 0, 0, 0, 1, 2, 3, 4}));

    std::vector<float> tail(6);
    clip->GetData(tail, -2);  // two frames before the end, wrapping to frame 0
    EXPECT_EQ(tail, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    clip->GetData(tail, 13);  // 13 mod 5
    EXPECT_EQ(tail, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace engine
