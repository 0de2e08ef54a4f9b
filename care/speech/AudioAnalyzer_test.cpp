/*
 * Plays synthetic signals through the speech rig and checks when the analyser learns, detects or
 * stays quiet. AnalyzerRun sets up the rig, starts the capture and counts events, while each test
 * switches the analysis on itself. The signals are laid out in seconds to match the spans the
 * tests run, so changing one duration means checking the others. Detection is judged as a share of
 * frames, because a natural signal need not pass in every one.
 */
#include "care/speech/AudioAnalyzer.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/speech/testing/SpeechTestRig.h"
#include "care/speech/testing/TestSignals.h"
#include "engine/core/Log.h"

namespace Game::Care::Speech {
namespace {

using Testing::SpeechTestRig;
using Testing::TestSignals;
constexpr int kRate = SpeechTestRig::kRate;
// The read-back trails the capture by the playback lag and a frame's window: frames this soon after a
// change of signal still hear the one before.
constexpr int kSettleFrames = 12;

// The listener registered in the constructor captures this object's address, so a run must stay
// where it was built.
class AnalyzerRun {
public:
    explicit AnalyzerRun(std::vector<float> heard, nlohmann::ordered_json sampleLength = 1024) {
        // The configured length has to be in place before the rig starts, as the analyser reads it
        // once, in Initialize.
        rig.config->values["sampleLength"] = std::move(sampleLength);
        rig.Hear(std::move(heard));
        rig.BindServices();
        rig.Start();
        rig.StartCapture();
        rig.analyzer->OnSpeechDetected().AddListener({this, [this] { ++detections; }});
    }
    // Frames stepped, and how many of them raised OnSpeechDetected.
    struct Span {
        int frames = 0;
        int detected = 0;
        double Fraction() const { return frames ? static_cast<double>(detected) / frames : 0; }
    };
    // Steps 60 frames for each second asked for, so 1.5 gives 90. A frame counts as detected once,
    // however many events it raised.
    Span Run(double seconds) {
        Span span;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            const int before = detections;
            rig.t.Frame();
            ++span.frames;
            if (detections > before) ++span.detected;
            const auto& m = rig.analyzer->LastMeasures();
            // The 5 dB margin is written out here rather than read from the analyser. Learning
            // frames are left out because the least flatness is still moving.
            if (!rig.analyzer->IsCalibrating() && m.flatness - rig.analyzer->MinFlatness() >= 5) ++flatnessVotes;
        }
        return span;
    }

    SpeechTestRig rig;
    int detections = 0;
    int flatnessVotes = 0;
};

// Both bounds are inclusive, so 0.0 and 0.0 demand that no frame at all is detected.
struct SignalCase {
    std::string name;
    std::vector<float> signal;
    double minFraction;
    double maxFraction;
};

TEST(AudioAnalyzer, AfterLearningRoomNoiseTellsSpeechFromNoise) {
    const std::vector<SignalCase> cases = {
        {"voice", TestSignals::Voice(2, kRate), 0.7, 1.0},
        {"loud white noise", TestSignals::WhiteNoise(2, kRate, 0.5f), 0.0, 0.0},
        {"quiet room noise", TestSignals::RoomNoise(2, kRate), 0.0, 0.0},
        // Flat as noise, but with one strong partial: the peak measure carries it.
        {"loud flat speech",
         TestSignals::Mix(TestSignals::Tone(2, kRate, 750, 0.8f), TestSignals::WhiteNoise(2, kRate, 0.5f)), 0.95, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The room noise fills the first 1.5 seconds and the signal the next 2. The run uses 1.5 +
        // 0.2 + 1.5 = 3.2 of those 3.5 seconds, so it ends before the signal does.
        AnalyzerRun run(TestSignals::Join({TestSignals::RoomNoise(1.5, kRate), c.signal}));
        run.rig.analyzer->SetProgressStatus(true);
        EXPECT_EQ(run.Run(1.5).detected, 0);
        ASSERT_FALSE(run.rig.analyzer->IsCalibrating());
        run.Run(kSettleFrames / 60.0);
        // Votes cast while the sound was changing over do not belong to the signal under test.
        run.flatnessVotes = 0;
        const auto heard = run.Run(1.5);
        EXPECT_GE(heard.Fraction(), c.minFraction);
        EXPECT_LE(heard.Fraction(), c.maxFraction);
        // With no flatness vote in the span, each detection must have come from energy and peak
        // together, which shows that two measures are enough.
        if (c.name == "loud flat speech") {
            EXPECT_EQ(run.flatnessVotes, 0);
        }
    }
}

TEST(AudioAnalyzer, LearnsFromTheFirstThirtyAudibleFramesAndNeverDetectsDuringThem) {
    // The 0.8 seconds run first stay inside the one second of silence, so no voice has been heard
    // when calibration is checked.
    AnalyzerRun run(TestSignals::Join({TestSignals::Silence(1, kRate), TestSignals::Voice(3, kRate)}));
    run.rig.analyzer->SetProgressStatus(true);
    // Silent frames are skipped: they neither calibrate nor end calibration.
    run.Run(0.8);
    EXPECT_TRUE(run.rig.analyzer->IsCalibrating());

    int audible = 0;
    int detectedWhileLearning = 0;
    // The cap of 200 ends the loop with a failed count if calibration never finishes.
    while (run.rig.analyzer->IsCalibrating() && audible < 200) {
        const int before = run.detections;
        run.rig.t.Frame();
        if (run.rig.analyzer->LastMeasures().energy >= AudioAnalyzer::THRESHOLD_OF_ENERGY) ++audible;
        if (run.detections > before) ++detectedWhileLearning;
    }
    // Thirty frames are stored and one more audible frame works out the levels, hence the extra
    // one.
    EXPECT_EQ(audible, AudioAnalyzer::NOISE_SAMPLES + 1);
    EXPECT_EQ(detectedWhileLearning, 0);
    // The voice itself was the noise learnt: finite levels, the energy threshold its share of the mean.
    EXPECT_TRUE(std::isfinite(run.rig.analyzer->NoiseLevel()));
    // The sign matters: 0.6 of a negative level is a higher one, so -20 dB would put the threshold
    // at -12.
    EXPECT_LT(run.rig.analyzer->NoiseLevel(), 0.0f);
    EXPECT_FLOAT_EQ(run.rig.analyzer->EnergyLevel(), run.rig.analyzer->NoiseLevel() * 0.6f);
}

TEST(AudioAnalyzer, SwitchedOffItNeitherLearnsNorDetects) {
    AnalyzerRun run(TestSignals::Join(
        {TestSignals::Voice(1, kRate), TestSignals::RoomNoise(1.5, kRate), TestSignals::Voice(2, kRate)}));
    // The first 1.2 seconds cover the whole opening voice. Had it been analysed, its frames would
    // have ended the calibration.
    const auto off = run.Run(1.2);
    EXPECT_EQ(off.detected, 0);
    EXPECT_TRUE(run.rig.analyzer->IsCalibrating());
    run.rig.analyzer->SetProgressStatus(true);
    // Another 1.3 seconds reach the 2.5 second mark, where the noise ends, so the noise alone is
    // learnt before the second voice.
    run.Run(1.3);
    EXPECT_FALSE(run.rig.analyzer->IsCalibrating());
    EXPECT_GT(run.Run(0.8).detected, 0);
}

TEST(AudioAnalyzer, AFrameLengthTheSpectrumCannotTakeFallsBackTo1024) {
    struct Case {
        nlohmann::ordered_json value;
        int used;
        bool warned;
    };
    // 64 and 8192 are the ends of the accepted range. 1000 fails as no power of two, while 16384
    // is one but too long.
    for (const auto& c : std::vector<Case>{{512, 512, false}, {8192, 8192, false}, {64, 64, false},
                                            {1000, 1024, true}, {0, 1024, true}, {16384, 1024, true},
                                            {-1024, 1024, true}, {nullptr, 1024, true}}) {
        SCOPED_TRACE(c.value.dump());
        // Capturing starts before the run is built, because the warning is logged during its
        // construction.
        engine::Log::Capture log;
        AnalyzerRun run(TestSignals::Join({TestSignals::RoomNoise(1.2, kRate), TestSignals::Voice(2, kRate)}), c.value);
        EXPECT_EQ(run.rig.analyzer->FrameLength(), c.used);
        EXPECT_EQ(log.Contains("not a power of two"), c.warned);
        // Whatever was configured, the analysis still works.
        run.rig.analyzer->SetProgressStatus(true);
        run.Run(1.2);
        EXPECT_GT(run.Run(0.8).detected, 0);
    }
}

}  // namespace
}  // namespace Game::Care::Speech
