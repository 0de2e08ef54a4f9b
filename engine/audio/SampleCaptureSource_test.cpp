/*
 * Opens streams on a source built from a few literal samples and compares what they deliver with
 * lists worked out by hand, then checks the device list, the frequency limits and the refusals.
 * Samples are given in memory, and the one path used must fail to load, so no microphone or
 * recording is needed. A refusal has to leave a reason in the error string.
 */
#include "engine/audio/SampleCaptureSource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<float> Read(ICaptureStream& stream, double seconds) {
    std::vector<float> out;
    stream.Read(seconds, out);
    return out;
}

TEST(SampleCaptureSource, PlaysItsSamplesAtTheOpenedRateThenSilenceOrAgain) {
    const std::vector<float> ramp = {0.0f, 0.5f, 1.0f, 0.5f};  // at 4 Hz
    struct Case {
        std::string name;
        int frequency;
        bool loop;
        std::vector<float> heard;  // in the first 1.5 s
    };
    // At 8 Hz each step is half a sample of the 4 Hz ramp, so 0.25 lies midway between 0 and 0.5.
    // The eighth value, at position 3.5, has no next sample to blend with and holds 0.5.
    for (const auto& c : std::vector<Case>{
             {"its own rate", 4, false, {0, 0.5f, 1, 0.5f, 0, 0}},
             {"twice its rate", 8, false, {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.5f, 0, 0, 0, 0}},
             {"looping", 4, true, {0, 0.5f, 1, 0.5f, 0, 0.5f}}}) {
        SCOPED_TRACE(c.name);
        SampleCaptureSource source(ramp, 4, {.loop = c.loop});
        std::string error;
        auto stream = source.Open("Sample Microphone", c.frequency, error);
        ASSERT_TRUE(stream) << error;
        // Splitting the 1.5 s into two reads shows that the stream keeps its place between calls:
        // when looping, the second read begins again at 0, 0.5.
        auto heard = Read(*stream, 1.0);
        const auto more = Read(*stream, 0.5);
        heard.insert(heard.end(), more.begin(), more.end());
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(SampleCaptureSource, ReportsItsOneDeviceAndCapsOrNoDevice) {
    SampleCaptureSource narrow({0.1f}, 8000, {.minFrequency = 8000, .maxFrequency = 16000});
    EXPECT_EQ(narrow.Devices(), std::vector<std::string>{"Sample Microphone"});
    int lo = -1, hi = -1;
    EXPECT_TRUE(narrow.GetDeviceCaps("Sample Microphone", lo, hi));
    EXPECT_EQ(lo, 8000);
    EXPECT_EQ(hi, 16000);
    EXPECT_FALSE(narrow.GetDeviceCaps("Headset", lo, hi));

    SampleCaptureSource none({0.1f}, 8000, {.device = ""});
    EXPECT_TRUE(none.Devices().empty());
    std::string error;
    EXPECT_FALSE(none.Open("", 8000, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(none.Opened(), 0);
}

TEST(SampleCaptureSource, AFileThatIsNoWavGivesAReason) {
    std::string error;
    EXPECT_FALSE(SampleCaptureSource::FromWavFile("/nonexistent/voice.wav", true, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
