/*
 * Exercises audio output end to end through a real TestApp: a source is attached to a game object,
 * frames are run, and the source's sample position shows how much was mixed. The null device is
 * checked for exact timing, and the SDL device for opening, handing back and failing to open.
 * ScopedEnv picks SDL's driver through the environment, so it has to be in place before OpenDevice
 * is called. Positions are compared within one sample, because the null device mixes whole frames
 * and carries the fraction.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;

// The frame count is truncated to a whole number, and the clip is mono at the mixer's own rate, so
// at pitch 1 one output frame advances the position by one sample.
std::shared_ptr<AudioClip> Silence(float seconds) {
    return AudioClip::Create("quiet", static_cast<int>(seconds * kRate), 1, kRate);
}

// Also checks that a source given a clip starts by itself when added, since no play call is made.
// Callers create their TestApp first.
AudioSource* Playing(std::shared_ptr<AudioClip> clip) {
    auto* s =
        GameObject::Create("source")->AddComponent<AudioSource>(AudioSourceSettings{.clip = std::move(clip)});
    EXPECT_TRUE(s->IsPlaying());
    return s;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so it must outlive this object; the tests
    // pass string literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // set to an empty value.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioSystemTest, NullDeviceMixesExactlyTheUnscaledFrameTime) {
    struct Case {
        float dt;
        int frames;
    };
    // The runs last 1 s, 1.5 s, 1 s and 0.865 s, so the 10 s clip cannot end during them. The
    // uneven frame times make the device carry fractions of a sample from frame to frame.
    for (const Case& c :
         std::vector<Case>{{1 / 60.0f, 60}, {1 / 30.0f, 45}, {1 / 61.0f, 61}, {0.0173f, 50}}) {
        SCOPED_TRACE(c.dt);
        engine::testing::TestApp t;
        EXPECT_EQ(AudioSystem::Of(t.app()).GetDeviceKind(), AudioDeviceKind::Null);
        auto* s = Playing(Silence(10));
        t.app().GetTime().timeScale = 0;  // audio runs on unscaled time
        t.Frames(c.frames, c.dt);
        EXPECT_NEAR(s->TimeSamples(), std::lround(static_cast<double>(c.dt) * c.frames * kRate), 1);
    }
}

TEST(AudioSystemTest, DeviceKindFromName) {
    struct Case {
        const char* name;
        AudioDeviceKind expected;
        int warnings;
    };
    const std::vector<Case> cases = {{"null", AudioDeviceKind::Null, 0},
                                     {"SDL", AudioDeviceKind::Sdl, 0},
                                     {"speakers", AudioDeviceKind::Null, 1},
                                     {"", AudioDeviceKind::Null, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the warning of one case out of the count of the next.
        Log::Capture log;
        EXPECT_EQ(AudioSystem::DeviceKindFromName(c.name, AudioDeviceKind::Null), c.expected);
        EXPECT_EQ(log.Count("warning"), c.warnings);
    }
}

TEST(AudioSystemTest, SdlDeviceTakesOverMixingAndHandsBackToTheNullDevice) {
    // Declared before the app, so it is destroyed after it and the variable holds for the app's
    // whole life. SDL's dummy driver needs no sound hardware.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::testing::TestApp t;
    AudioSystem& audio = AudioSystem::Of(t.app());
    // Ten minutes of clip cannot run out here, whatever pace SDL's thread mixes at.
    auto* s = Playing(Silence(600));
    ASSERT_EQ(audio.OpenDevice(AudioDeviceKind::Sdl), AudioDeviceKind::Sdl);
    s->SetVolume(0.5f);  // the game thread keeps changing state while SDL's thread mixes
    s->PlayOneShot(Silence(0.01f));
    t.Frames(3);
    EXPECT_TRUE(s->IsPlaying());

    EXPECT_EQ(audio.OpenDevice(AudioDeviceKind::Null), AudioDeviceKind::Null);
    // Read after the null device has taken over, so what follows counts game frames alone: 6
    // frames of 1/60 s are 0.1 s, or kRate / 10 samples.
    const int before = s->TimeSamples();
    t.Frames(6);
    EXPECT_NEAR(s->TimeSamples() - before, kRate / 10, 1);
}

TEST(AudioSystemTest, MissingSdlAudioFallsBackToTheNullDeviceWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::testing::TestApp t;
    AudioSystem& audio = AudioSystem::Of(t.app());
    Log::Capture log;
    EXPECT_EQ(audio.OpenDevice(AudioDeviceKind::Sdl), AudioDeviceKind::Null);
    EXPECT_EQ(audio.GetDeviceKind(), AudioDeviceKind::Null);
    // Adding both levels accepts either one but still demands a single line for the whole
    // fallback.
    EXPECT_EQ(log.Count("warning") + log.Count("error"), 1);
    EXPECT_TRUE(log.Contains("null device")) << log.All();
    EXPECT_TRUE(audio.GetMicrophone().Devices().empty());

    // The fallback must be a working device, not just a reported kind, so playback has to advance
    // by the usual 0.1 s.
    auto* s = Playing(Silence(1));
    t.Frames(6);
    EXPECT_NEAR(s->TimeSamples(), kRate / 10, 1);
}

}  // namespace
}  // namespace engine
