/*
 * Drives the real controller through SpeechTestRig, frame by frame, against a sample capture
 * source instead of a device. Most tests call Begin to set up the sound and services, then Start
 * to run StartRecording to its end, and then look at the controller, the source and the clip.
 * Opened() on the capture source counts how often a capture was begun, which is how restarts, or
 * their absence, are seen. The table tests outside the fixture build a new rig for each case, so
 * counts and playback state do not carry over.
 */
#include "care/speech/MicrophoneController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/speech/testing/SpeechTestRig.h"
#include "care/speech/testing/TestSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Game::Care::Speech {
namespace {

using Testing::SpeechTestRig;
using Testing::TestSignals;
constexpr int kRate = SpeechTestRig::kRate;

class MicrophoneControllerTest : public ::testing::Test {
protected:
    // Must come before Start() in a test, since the controller needs its services. The default
    // settings leave the device free to take any rate.
    void Begin(engine::SampleCaptureSource::Settings settings = {}) {
        rig.Hear(TestSignals::Voice(2, kRate), std::move(settings));
        rig.BindServices();
        rig.Start();
    }
    engine::Microphone& Mic() { return engine::AudioSystem::Of(rig.t.app()).GetMicrophone(); }
    // Runs StartRecording to its end; the failure's text, or "" when it succeeded.
    std::string Start() {
        std::string failure;
        bool done = false;
        // The references are passed as parameters, which live in the coroutine's frame; captures
        // would live in the lambda object instead.
        auto run = [](MicrophoneController& c, std::string& f, bool& d) -> engine::Task<> {
            try {
                co_await c.StartRecording();
            } catch (const std::exception& e) {
                f = e.what();
            }
            d = true;
        };
        run(*rig.controller, failure, done).Forget();
        // The start needs several frames to gain its playback lead. The limit of 30 turns a start
        // that never finishes into a failed check instead of an endless loop.
        for (int i = 0; i < 30 && !done; ++i) rig.t.Frame();
        EXPECT_TRUE(done);
        return failure;
    }
    engine::AudioSource& Source() { return *rig.microphoneSource.Get(); }

    SpeechTestRig rig;
};

TEST_F(MicrophoneControllerTest, RecordsAtTheRateTheDeviceAllows) {
    struct Case {
        std::string name;
        int min, max;
        int frequency;
    };
    // 44100 is kept when the caps include it and otherwise moves to the nearer bound: down to
    // 16000 for 8000 to 16000, up to 48000 for 48000 to 96000. Caps of 0 and 50 are both raised to
    // the floor of 100.
    for (const auto& c : std::vector<Case>{{"any rate", 0, 0, 44100},
                                           {"narrow", 8000, 16000, 16000},
                                           {"only above", 48000, 96000, 48000},
                                           {"wide", 8000, 96000, 44100},
                                           {"below the floor", 0, 50, 100}})
        EXPECT_EQ(MicrophoneController::ChooseFrequency(44100, c.min, c.max), c.frequency) << c.name;

    Begin({.minFrequency = 8000, .maxFrequency = 16000});
    EXPECT_EQ(rig.controller->Frequency(), 16000);  // until a capture starts
    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(rig.controller->IsActive());
    EXPECT_EQ(rig.controller->Frequency(), 16000);
    ASSERT_TRUE(Source().GetClip());
    // The controller reports 16000 both before and after the start, so the clip's own rate is what
    // shows that the capture used the chosen one.
    EXPECT_EQ(Source().GetClip()->Frequency(), 16000);
    // The clip holds the full 50 s from the outset, 800000 samples, however little has been
    // captured so far.
    EXPECT_EQ(Source().GetClip()->Samples(), 50 * 16000);
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MicrophoneControllerTest, AnyRateDeviceRecordsAtTheWantedRate) {
    Begin();
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(rig.controller->Frequency(), 44100);
    EXPECT_EQ(rig.controller->Device(), "Sample Microphone");
}

// Each refusal must arrive as MicrophoneUnavailable, since only that handler sets the flag, and
// its text must name the right cause.
TEST(MicrophoneController, FailsWithoutADeviceOrWithoutPermission) {
    struct Case {
        std::string name;
        std::string device;
        engine::PermissionStatus permission;
        std::string failure;
    };
    for (const auto& c : std::vector<Case>{
             {"no device", "", engine::PermissionStatus::Granted, "no microphone device"},
             {"denied", "Sample Microphone", engine::PermissionStatus::Denied, "not granted"},
             {"never ask again", "Sample Microphone", engine::PermissionStatus::DeniedNeverAskAgain, "not granted"}}) {
        SCOPED_TRACE(c.name);
        SpeechTestRig other;
        other.permissions->status = c.permission;
        other.Hear(TestSignals::Voice(1, kRate), {.device = c.device});
        other.BindServices();
        other.Start();
        bool failed = false;
        auto run = [](MicrophoneController& m, bool& f, std::string expected) -> engine::Task<> {
            try {
                co_await m.StartRecording();
            } catch (const MicrophoneUnavailable& e) {
                // The game goes on without talking: a warning, not a fault.
                f = std::string(e.what()).find(expected) != std::string::npos;
            }
        };
        run(*other.controller, failed, c.failure).Forget();
        other.t.Frames(10);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(other.controller->IsActive());
        // Both checks come before the capture is started, so a refused start opens nothing.
        EXPECT_EQ(other.capture->Opened(), 0);
        EXPECT_FALSE(other.microphoneSource->IsPlaying());
    }
}

TEST_F(MicrophoneControllerTest, PlaysOnlyWhatWasCapturedAndStartsAgainWhenTheClipIsFull) {
    Begin({.loop = true});
    EXPECT_EQ(Start(), "");
    const auto first = Source().GetClip();
    // 49 s counted at 60 frames a second, which stays just short of the 50 s clip, so the whole
    // loop runs on the first capture.
    for (int i = 0; i < 49 * 60; ++i) {
        rig.t.Frame();
        // The read-back must never reach samples the microphone has not written yet.
        ASSERT_LT(Source().TimeSamples(), Mic().GetPosition("Sample Microphone")) << "frame " << i;
    }
    EXPECT_EQ(Source().GetClip(), first);
    // Goes past the 50 s mark and leaves the new capture time to gain its 0.1 s lead.
    rig.t.Seconds(1.5);
    EXPECT_EQ(rig.capture->Opened(), 2);
    EXPECT_NE(Source().GetClip(), first);
    EXPECT_TRUE(rig.controller->IsActive());
    EXPECT_TRUE(Source().IsPlaying());
    // The new capture plays from its start, behind its writer.
    EXPECT_LT(Source().TimeSamples(), Mic().GetPosition("Sample Microphone"));
    // A playhead carried over from the full clip would stand near 50 s.
    EXPECT_LT(Source().Time(), 1.0f);
}

TEST_F(MicrophoneControllerTest, ARestartThatFailsIsLoggedOnceAndListeningStops) {
    Begin();
    EXPECT_EQ(Start(), "");
    // Captured only from here, so that the count below covers the restart and not the first start.
    engine::Log::Capture log;
    Mic().SetCaptureSource(nullptr);  // unplugged: the recording ends and no device is left
    // The first late tick that finds the recording ended tries a restart, which throws for want of
    // a device and clears _isActive. The remaining frames would log again if the controller kept
    // trying.
    rig.t.Frames(120);
    EXPECT_FALSE(rig.controller->IsActive());
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    EXPECT_TRUE(log.Contains("could not start again"));
}

TEST(MicrophoneController, StopsInTheBackgroundAndResumesOnReturn) {
    struct Case {
        std::string name;
        // Plain function pointers are enough, as the lambdas in the table capture nothing.
        void (*leave)(engine::App&);
        void (*back)(engine::App&);
    };
    for (const auto& c : std::vector<Case>{
             {"focus", [](engine::App& a) { a.RaiseFocus(false); }, [](engine::App& a) { a.RaiseFocus(true); }},
             {"pause", [](engine::App& a) { a.RaisePause(true); }, [](engine::App& a) { a.RaisePause(false); }}}) {
        SCOPED_TRACE(c.name);
        SpeechTestRig other;
        other.Hear(TestSignals::Voice(1, kRate));
        other.BindServices();
        other.Start();
        // The pause case depends on this: when a pause ends, the controller resumes only if the
        // app has focus.
        other.app().RaiseFocus(true);
        other.StartCapture();
        ASSERT_TRUE(other.controller->IsActive());
        c.leave(other.app());
        EXPECT_FALSE(other.controller->IsActive());
        EXPECT_FALSE(engine::AudioSystem::Of(other.app()).GetMicrophone().IsRecording(""));
        EXPECT_FALSE(other.microphoneSource->IsPlaying());
        other.t.Frames(20);
        // Frames that run while the app is away must not reopen the capture: the stop cleared
        // _isActive, so LateTick returns at once.
        EXPECT_EQ(other.capture->Opened(), 1);
        c.back(other.app());
        other.t.Frames(20);
        // Exactly one more capture: the return restarts it once, and later ticks find it
        // recording.
        EXPECT_EQ(other.capture->Opened(), 2);
        EXPECT_TRUE(other.controller->IsActive());
        EXPECT_TRUE(other.microphoneSource->IsPlaying());
    }
}

TEST_F(MicrophoneControllerTest, DisposalEndsTheCapture) {
    Begin();
    EXPECT_EQ(Start(), "");
    rig.project.Dispose();
    EXPECT_FALSE(Mic().IsRecording(""));
    rig.t.Frames(5);
    // The frames after disposal give a late tick the chance to restart the capture, and the count
    // shows that none did.
    EXPECT_EQ(rig.capture->Opened(), 1);
}

}  // namespace
}  // namespace Game::Care::Speech
