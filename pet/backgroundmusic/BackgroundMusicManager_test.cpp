/*
 * Runs the real installer and manager on a pet test rig with made-up tracks and a fake remote
 * configuration, then looks at the player's clip, volume and running state. Time moves only when a
 * test asks for frames, so fades can be examined at chosen moments. Most expected volumes follow
 * from a linear fade of one second towards 0.1. The cases cover the choice of track, the remote
 * values, clip swaps on sleep and waking, focus changes and overlapping Play and Stop calls.
 */
#include "pet/backgroundmusic/BackgroundMusicManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "pet/backgroundmusic/BackgroundMusicInstaller.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/inputs/WakeUpInput.h"

namespace Game::BackgroundMusic {
namespace {

using ::Services::AppState::AppStateChangeSignal;
using Game::Properties::Testing::FakeRemoteConfig;

std::shared_ptr<engine::AudioClip> Loop(const std::string& name) {
    // 4800 samples at 48000 a second make 0.1 s of sound, far shorter than most runs.
    std::vector<float> samples(4800);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, 48000);
}

engine::Ref<engine::AudioSource> Track(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>(
        engine::AudioSourceSettings{.clip = Loop(name), .playOnAwake = false});
}

// The pet, three day tracks and a lullaby, and the music installed over them with the remote values given.
struct MusicRun {
    void Start(FakeRemoteConfig::Overrides remote = {}, int dayTracks = 3) {
        rig.t.app().Extension<engine::TweenManager>();
        rig.container->DeclareSignal<AppStateChangeSignal>().OptionalSubscriber();
        for (int i = 0; i < dayTracks; ++i) days.push_back(Track("day" + std::to_string(i + 1)));
        sleep = Track("lullaby");
        // The music gets a container of its own below the rig's, so it can be disposed while the
        // pet and the signal bus still exist.
        scene = rig.container->CreateSubContainer();
        scene->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(std::move(remote))));
        scene->Install(BackgroundMusicInstaller(days, sleep));
        scene->Start();
        music = scene->Resolve<BackgroundMusicManager>();
    }
    ~MusicRun() {
        // Runs before the members are destroyed, and rig, declared first, goes last; the manager
        // can still unsubscribe from a living bus. The check covers a run that never started.
        if (scene) scene->Dispose();
    }

    // Sixty frames to a second. Rounding matters: 1.05f times 60 falls just short of 63, and
    // truncation would lose a frame.
    void Seconds(float seconds) { rig.Frames(static_cast<int>(std::lround(seconds * 60))); }
    engine::AudioSource& Player() { return *music->Player(); }
    std::string Clip() { return Player().GetClip() ? Player().GetClip()->GetName() : "none"; }
    // A source can run at volume 0, so both conditions are needed.
    bool Heard() { return Player().IsPlaying() && Player().GetVolume() > 0; }
    void Focus(bool hasFocus) {
        rig.container->Resolve<engine::SignalBus>()->Fire(AppStateChangeSignal{.HasFocus = hasFocus});
    }
    void Sleep() { rig.Machine().ProcessInput(Quorbeline::StateMachine::Inputs::SleepInput()); }
    void WakeUp() { rig.Machine().ProcessInput(Quorbeline::StateMachine::Inputs::WakeUpInput()); }

    Quorbeline::Testing::PetTestRig rig;
    std::vector<engine::Ref<engine::AudioSource>> days;
    engine::Ref<engine::AudioSource> sleep;
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<BackgroundMusicManager> music;
};

TEST(MusicTest, TheVariantPicksTheDayTrack) {
    struct Case {
        long variant;
        const char* track;
    };
    for (const Case c : {Case{0, "day1"}, Case{1, "day1"}, Case{2, "day2"}, Case{3, "day3"}, Case{7, "day1"}}) {
        SCOPED_TRACE(c.variant);
        // The variant is read once, at installation, so each case needs a fresh run.
        MusicRun run;
        run.Start({{"backgroundMusicVariant", c.variant}});
        run.Seconds(0.1f);
        EXPECT_EQ(run.Clip(), c.track);
        EXPECT_TRUE(run.Heard());
        EXPECT_TRUE(run.Player().GetLoop());
        EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f) << "the remote default volume";
        EXPECT_FALSE(run.days[0]->IsPlaying()) << "the copy plays, not the scene's source";
    }
}

TEST(MusicTest, AVariantTheSceneLacksPlaysTheFirstTrackWithAWarning) {
    MusicRun run;
    // The warning is logged during Start, so the capture has to exist before it.
    engine::Log::Capture log;
    run.Start({{"backgroundMusicVariant", 3}}, 2);
    run.Seconds(0.1f);
    EXPECT_EQ(run.Clip(), "day1");
    EXPECT_TRUE(log.Contains("no day track for background music variant 3"));
}

TEST(MusicTest, TheRemoteVolumeIsKeptInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        nlohmann::ordered_json value;
        float volume;
    };
    // NaN is a JSON number and gets as far as the finite check; true is neither number nor text.
    // Both end at the default, 0.1.
    const std::vector<Case> cases = {{0.3, 0.3f}, {1.7, 1.0f}, {-0.5, 0.0f}, {nan, 0.1f}, {"loud", 0.1f},
                                     {true, 0.1f}, {"0.4", 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_FLOAT_EQ(BackgroundMusicManager::VolumeFromRemote(TirvelSdk::ParameterVariant(c.value)), c.volume);
    }
}

TEST(MusicTest, SwitchedOffNothingEverPlays) {
    MusicRun run;
    run.Start({{"isActiveBackgroundMisc", false}});
    run.Seconds(0.5f);
    EXPECT_FALSE(run.Player().IsPlaying());
    // From here the other ways to start music are tried in turn: a clip swap, a return of focus
    // and a direct Play.
    run.Sleep();
    run.Seconds(2.5f);
    EXPECT_EQ(run.Clip(), "lullaby") << "the clip is swapped all the same";
    EXPECT_FALSE(run.Player().IsPlaying());
    run.Focus(false);
    run.Focus(true);
    run.Seconds(1.5f);
    run.music->Play(false).Forget();
    run.Seconds(1.5f);
    EXPECT_FALSE(run.Player().IsPlaying());
}

TEST(MusicTest, SleepFadesIntoTheLullabyAndWakingFadesBack) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    ASSERT_EQ(run.Clip(), "day1");
    run.Sleep();
    run.Seconds(0.5f);
    // The fade moves 0.1 in 60 frames, so the tolerance of 0.005 allows about three frames either
    // way.
    EXPECT_NEAR(run.Player().GetVolume(), 0.05f, 0.005f) << "halfway out";
    EXPECT_EQ(run.Clip(), "day1");
    // 1.05 s after falling asleep the fade out of one second is over and the clip has just
    // changed.
    run.Seconds(0.55f);
    EXPECT_EQ(run.Clip(), "lullaby");
    run.Seconds(0.45f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.05f, 0.005f) << "halfway in";
    run.Seconds(0.6f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f) << "the fade in ends at the remote volume";
    EXPECT_TRUE(run.Player().IsPlaying());

    run.WakeUp();
    run.Seconds(1.05f);
    EXPECT_EQ(run.Clip(), "day1");
    run.Seconds(1.05f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f);
    EXPECT_TRUE(run.Player().IsPlaying());
}

TEST(MusicTest, OtherStateChangesKeepTheTrackPlaying) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.rig.Machine().ProcessInput(Quorbeline::StateMachine::Inputs::BodyInteractionInput());
    for (int i = 0; i < 30; ++i) {
        run.rig.Frame();
        // Checked on each of 30 frames, since a brief dip in volume could have recovered by the
        // end.
        ASSERT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f);
    }
    EXPECT_TRUE(run.Player().IsPlaying());
    EXPECT_EQ(run.Clip(), "day1");
}

TEST(MusicTest, AQuickSleepAndWakeEndsOnTheDayTrack) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.Sleep();
    // Waking comes with 0.6 s of the fade out left. The 3 s that follow hold that rest and the
    // full second of fading back in.
    run.Seconds(0.4f);
    run.WakeUp();
    run.Seconds(3);
    EXPECT_EQ(run.Clip(), "day1");
    EXPECT_TRUE(run.Heard());
    EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f);
}

TEST(MusicTest, FocusSilencesAtOnceAndFadesBack) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.Focus(false);
    // No frame has passed since the loss, so a fade could not have got this far.
    EXPECT_FALSE(run.Player().IsPlaying()) << "stopped at once";
    run.Seconds(1);
    run.Focus(true);
    run.Seconds(0.5f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.05f, 0.005f) << "fading back in";
    run.Seconds(0.6f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f);
}

TEST(MusicTest, MusicStoppedByAnotherMechanicStaysOffAcrossAFocusChange) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.music->Stop(false).Forget();
    // Lets the fade out finish, so the loss of focus below records that nothing was playing.
    run.Seconds(1.1f);
    ASSERT_FALSE(run.Player().IsPlaying());
    run.Focus(false);
    run.Focus(true);
    run.Seconds(1.5f);
    EXPECT_FALSE(run.Player().IsPlaying());

    run.music->Play(false).Forget();
    run.Seconds(1.1f);
    ASSERT_TRUE(run.Heard());
    run.Focus(false);
    EXPECT_FALSE(run.Player().IsPlaying());
    run.Focus(true);
    run.Seconds(1.1f);
    EXPECT_TRUE(run.Heard()) << "a later loss and return resume it as usual";
}

TEST(MusicTest, ASwapWithoutFocusWaitsForFocusToPlay) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.Sleep();
    run.Seconds(0.3f);
    // _isPlaying is already false here; the pending swap is what makes the manager remember to
    // resume.
    run.Focus(false);  // while the day track fades out
    run.Seconds(2);
    EXPECT_EQ(run.Clip(), "lullaby");
    EXPECT_FALSE(run.Player().IsPlaying()) << "no music while the app has no focus";
    run.Focus(true);
    run.Seconds(1.1f);
    EXPECT_TRUE(run.Heard());
    EXPECT_EQ(run.Clip(), "lullaby");
}

TEST(MusicTest, APlayDuringAFadeOutKeepsTheMusicOn) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.music->Stop(false).Forget();
    run.Seconds(0.5f);
    run.music->Play(false).Forget();
    // Runs well past the moment the first fade would have ended, when an outdated Stop could still
    // have halted the player.
    run.Seconds(1.5f);
    EXPECT_TRUE(run.Heard());
    EXPECT_NEAR(run.Player().GetVolume(), 0.1f, 1e-4f);
}

TEST(MusicTest, SetVolumeIsTheTargetOfLaterFades) {
    MusicRun run;
    run.Start();
    run.Seconds(0.5f);
    run.music->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(run.Player().GetVolume(), 0.6f);
    run.music->Stop(true).Forget();
    EXPECT_FALSE(run.Player().IsPlaying());
    run.music->Play(false).Forget();
    run.Seconds(0.5f);
    // Halfway from 0 to 0.6; at 0.01 a frame the tolerance is two frames.
    EXPECT_NEAR(run.Player().GetVolume(), 0.3f, 0.02f);
    run.Seconds(0.6f);
    EXPECT_NEAR(run.Player().GetVolume(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace Game::BackgroundMusic
