/*
 * Tests recording with a fake capture source whose samples count up from 0, so each value in a
 * clip tells when it was captured and any loss, repeat or misplacement shows. The fixture installs
 * that source in the app's microphone, and running frames drives Microphone::Update through the
 * audio system. A last test leaves the source out to cover running without devices.
 */
#include "engine/audio/Microphone.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Counts samples: sample n of a recording has the value n, so where each one landed in the clip shows.
class CountingCapture final : public ICaptureSource {
public:
    // The first name is the one an empty device name resolves to; the second is listed but fails
    // to open.
    std::vector<std::string> Devices() override { return {"Desk Mic", "Headset"}; }
    bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) override {
        if (device != "Desk Mic" && device != "Headset") return false;
        minFrequency = 8000;
        maxFrequency = 16000;
        return true;
    }
    std::unique_ptr<ICaptureStream> Open(const std::string& device, int frequency,
                                         std::string& error) override {
        if (device == "Headset") {
            error = "unplugged";
            return nullptr;
        }
        openedAt = frequency;
        auto stream = std::make_unique<Stream>(frequency);
        // A borrowed pointer: the microphone owns the stream, so Backlog may be called only while
        // that recording still has it.
        stream_ = stream.get();
        return stream;
    }
    // The next read also hands over this many samples, as a live device does after a stall.
    void Backlog(int samples) { stream_->backlog = samples; }
    int openedAt = 0;

private:
    struct Stream final : ICaptureStream {
        explicit Stream(int rate) : rate(rate) {}
        void Read(double elapsedSeconds, std::vector<float>& out) override {
            owed += elapsedSeconds * rate;
            // At 8000 Hz a 1/60 s frame is worth 133.33 samples, so three frames give 133, 133 and
            // 134. The small tolerance stops rounding in the sum from holding back a sample that
            // is due.
            const int n = static_cast<int>(std::floor(owed + 1e-6)) + backlog;
            // The backlog is extra and was never owed, so it is left out of what is paid off.
            owed -= n - backlog;
            backlog = 0;
            for (int i = 0; i < n; ++i) out.push_back(static_cast<float>(next++));
        }
        int rate;
        double owed = 0;
        long next = 0;
        int backlog = 0;
    };
    Stream* stream_ = nullptr;
};

class MicrophoneTest : public ::testing::Test {
protected:
    // Replaces whatever source the app started with; setting a source also ends earlier
    // recordings.
    void SetUp() override { mic.SetCaptureSource(capture); }
    std::vector<float> ClipData(const AudioClip& clip) {
        std::vector<float> data(static_cast<std::size_t>(clip.Samples()));
        clip.GetData(data, 0);
        return data;
    }

    engine::testing::TestApp t;
    // Initialised from t, so it must stay declared after it.
    Microphone& mic = AudioSystem::Of(t.app()).GetMicrophone();
    std::shared_ptr<CountingCapture> capture = std::make_shared<CountingCapture>();
};

TEST_F(MicrophoneTest, LoopingRecordingWritesCircularlyAndReportsPosition) {
    auto clip = mic.Start("", true, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    // 30 frames are 0.5 s, or 4000 samples at 8000 Hz.
    t.Frames(30);
    EXPECT_EQ(mic.GetPosition("Desk Mic"), 4000);
    t.Frames(60);  // 1.5 s in all: wrapped once
    EXPECT_TRUE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 4000);
    // 12000 samples have gone into 8000 slots: the first half was overwritten with 8000..11999,
    // and the second half still holds 4000..7999.
    auto data = ClipData(*clip);
    EXPECT_EQ(data[0], 8000.0f);
    EXPECT_EQ(data[3999], 11999.0f);
    EXPECT_EQ(data[4000], 4000.0f);
    EXPECT_EQ(data[7999], 7999.0f);

    std::vector<float> latest(100);
    // Reading back from the position gives the newest audio: slots 3900..3999 hold samples
    // 11900..11999.
    clip->GetData(latest, mic.GetPosition("") - 100);
    EXPECT_EQ(latest.front(), 11900.0f);
    EXPECT_EQ(latest.back(), 11999.0f);

    mic.End("");
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
}

TEST_F(MicrophoneTest, ABacklogLongerThanTheClipKeepsItsLatestSamples) {
    auto clip = mic.Start("", true, 1, 8000);
    t.Frames(3);  // 400 samples
    capture->Backlog(20000);
    // The oldest survivor is sample 20533 - 8000 = 12533, which lands in slot 12533 % 8000 = 4533.
    // Slots from there on hold 8000 + j, and the slots before it hold the newer 16000 + j.
    t.Frame();  // 20133 more: 20533 in all, the clip wrapped twice
    EXPECT_EQ(mic.GetPosition(""), 20533 % 8000);
    auto data = ClipData(*clip);
    // Checks both ends of the clip and both sides of the seam at 4533.
    for (int j : {0, 4532, 4533, 7999})
        EXPECT_EQ(data[static_cast<std::size_t>(j)], static_cast<float>(j < 4533 ? 16000 + j : 8000 + j))
            << j;
}

TEST_F(MicrophoneTest, OneShotRecordingStopsWhenTheClipIsFull) {
    auto clip = mic.Start("Desk Mic", false, 1, 8000);
    ASSERT_TRUE(clip);
    // 1.5 s of capture for a 1 s clip, so the last 4000 samples have nowhere to go.
    t.Frames(90);
    EXPECT_FALSE(mic.IsRecording("Desk Mic"));
    // Equal to the clip's length, one past the last slot, which a looping recording never reports.
    EXPECT_EQ(mic.GetPosition("Desk Mic"), 8000);
    auto data = ClipData(*clip);
    EXPECT_EQ(data.front(), 0.0f);
    EXPECT_EQ(data.back(), 7999.0f);  // nothing overwritten
}

TEST_F(MicrophoneTest, CapsClampTheFrequency) {
    int lo = 0, hi = 0;
    EXPECT_TRUE(mic.GetDeviceCaps("Desk Mic", lo, hi));
    EXPECT_EQ(lo, 8000);
    EXPECT_EQ(hi, 16000);
    EXPECT_FALSE(mic.GetDeviceCaps("Phone", lo, hi));
    // The earlier 16000 must be cleared, not left behind, when the device is unknown.
    EXPECT_EQ(hi, 0);

    Log::Capture log;
    // 44100 is clamped to 16000, and the clip is sized from the clamped rate: 2 s * 16000 = 32000
    // samples.
    auto clip = mic.Start("", false, 2, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frequency(), 16000);
    EXPECT_EQ(clip->Samples(), 32000);
    EXPECT_EQ(capture->openedAt, 16000);
    EXPECT_EQ(log.Count("warning"), 1);
}

TEST_F(MicrophoneTest, BadStartsAreLoggedAndGiveNoClip) {
    struct Case {
        const char* device;
        int lengthSec, frequency;
        const char* message;
    };
    // Each case fails at a different check or edge: unknown name, failed open, length just below
    // and just above 1..3600, and frequency below 1. The headset passes every check and fails in
    // Open, whose error text must reach the log.
    const std::vector<Case> cases = {{"Phone", 1, 8000, "no capture device named"},
                                     {"Headset", 1, 8000, "unplugged"},
                                     {"", 0, 8000, "length"},
                                     {"", 3601, 8000, "length"},
                                     {"", 1, 0, "frequency"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Log::Capture log;
        EXPECT_EQ(mic.Start(c.device, false, c.lengthSec, c.frequency), nullptr);
        EXPECT_TRUE(log.Contains(c.message)) << log.All();
        EXPECT_FALSE(mic.IsRecording(c.device));
    }
}

// Uses no fixture, because the fixture would install the counting source.
TEST(MicrophoneWithoutDevicesTest, HeadlessHasNoDeviceAndSaysSo) {
    engine::testing::TestApp t;
    Microphone& mic = AudioSystem::Of(t.app()).GetMicrophone();
    EXPECT_TRUE(mic.Devices().empty());
    int lo = 1, hi = 1;
    EXPECT_FALSE(mic.GetDeviceCaps("", lo, hi));
    Log::Capture log;
    // Length and frequency are valid here, so the missing device is the one reason for failure.
    EXPECT_EQ(mic.Start("", true, 10, 44100), nullptr);
    EXPECT_TRUE(log.Contains("no capture device")) << log.All();
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
    t.Frames(3);  // nothing to update, nothing to trip over
}

}  // namespace
}  // namespace engine
