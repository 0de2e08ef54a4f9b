// The plank game played through the input simulator: the start, landings and falls, the continue, pause
// and resume, the exit, crates, the ruler and its advert, the sounds, the need impact and the first-run goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "minigames/framework/widgets/MinigameProgressBar.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Behaviours/MainCharacterController.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/PlankUI.h"
#include "minigames/plank/Behaviours/RulerComponent.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"
#include "minigames/plank/PlankStateMachine/PlankStates/PlankStates.h"
#include "minigames/plank/Tutorial/TutorialPlankEntersManager.h"
#include "minigames/plank/testing/PlankTestBed.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/modals/QuitModal.h"

namespace Game::MiniGames::Plank {
namespace {

using namespace PlankStateMachine::PlankStates;
using Behaviours::PlankMusic;
using BubbleText = UI::Components::DisappearingBubble::BubbleText;

// Plays the game frame by frame through simulated touches. The wait loops have a frame limit, so a
// game that gets stuck ends in a failed expectation and not in an endless test.
class PlankPlayTest : public Testing::PlankTestBed {
protected:
    // Only the bed is prepared here. Each test calls Load itself, since the visit's multiplier
    // must be known when the scene starts.
    void SetUp() override { BeginPlank(7); }
    void Load(std::int32_t multiplier = 1) {
        StartPlank(multiplier);
        ASSERT_NE(PlankScene(), nullptr);
        ASSERT_TRUE(Is<PlankStartGameState>());
    }
    // The strap length for a perfect landing on the gap now ahead, so it must be read again after
    // each landing. For a distance of 25 it gives 23.2.
    float Perfect() { return static_cast<float>(Get<Managers::PlankGameplayManager>()->DistanceBetweenBuildings()) - 1.8f; }
    // Holds until the strap reaches `length` (or the state changes) and lets go.
    void HoldTo(float length) {
        // The press gets a frame of its own before the size is polled. The loop stops at the first
        // frame at or past `length`, so the strap may overshoot by up to one frame's growth. A
        // length out of reach, such as 1000, ends the hold through the state change instead.
        Down();
        app.Frame();
        for (int i = 0; i < 1000 && Is<PlankStrapState>() && CurrentStrap()->Size() < length; ++i) app.Frame();
        Up();
        // The release is handled in this frame, so callers can check the resulting state at once.
        app.Frame();
    }
    // Gives up silently after `seconds` at 60 frames each, 480 frames by default. A caller that
    // depends on the strap state has to check it afterwards.
    void WaitForStrapState(double seconds = 8) {
        for (int i = 0; i < seconds * 60 && !Is<PlankStrapState>(); ++i) app.Frame();
    }
    // Aims 0.05 below the perfect length to leave room for the overshoot of HoldTo: 25 - 1.8 -
    // 0.05 = 23.15 for a gap of 25. It returns when the next press can be made.
    void Land() {
        HoldTo(Perfect() - 0.05f);
        WaitForStrapState();
    }
    std::shared_ptr<Managers::PlankProgressManager> Progress() { return Get<Managers::PlankProgressManager>(); }
    Behaviours::PlankUI* UI() { return Get<Behaviours::PlankUI>().get(); }
    // BuildPlankScene creates "Tumbo" only when the art has a body, so tests that use this need
    // that asset.
    engine::Transform* Pet() { return engine::GameObject::Find("Tumbo")->GetTransform(); }
};

// One round carries its score through the whole test: three landings at 4 points give 12, which
// has to survive the first fall, the continue and the second fall up to the result.
TEST_F(PlankPlayTest, ARoundLandsThreePerfectPlanksFallsContinuesAndEndsOnTheResult) {
    Load();
    Tap();
    EXPECT_TRUE(Is<PlankStrapState>()) << "the first tap starts";
    EXPECT_FLOAT_EQ(CurrentStrap()->Size(), 0) << "and grows nothing";
    for (int landing = 1; landing <= 3; ++landing) {
        HoldTo(Perfect() - 0.05f);
        EXPECT_TRUE(Is<PlankAnimationState>());
        // The points are already settled at the release, while the landing animation still runs.
        EXPECT_EQ(Progress()->LastDelta(), 4);
        EXPECT_EQ(Progress()->GetBubbleText(), BubbleText::Perfect);
        WaitForStrapState();
        ASSERT_TRUE(Is<PlankStrapState>());
        // The score runs 4, 8, 12 while the rulers left run 2, 1, 0.
        EXPECT_EQ(Progress()->Score(), 4 * landing);
        EXPECT_EQ(UI()->Ruler()->CountRulers(), 3 - landing);
    }
    EXPECT_FALSE(UI()->IsRulerActive());
    EXPECT_TRUE(UI()->RewardButton()->GetGameObject()->ActiveSelf()) << "the advert button shows after the third";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(UI()->Ruler()->IsIconOn(i));

    // Held to the longest length: a miss, handled as a release.
    int gameOvers = 0;
    double gameOverAt = 0, sinkingAt = 0;
    auto manager = Get<MiniGameManager>();
    // The listener writes to locals of this test by reference, so they are declared before it and
    // live until the test ends.
    manager->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&] {
        ++gameOvers;
        gameOverAt = engine::Time::UnscaledTimeSinceStart();
    }));
    // Roof and standing height are taken before the fall, to compare with where the continue puts
    // the pet.
    const engine::Vector3 roof = Get<Managers::BuildingsSpawner>()->BuildingFirst()->GetTransform()->GetPosition();
    const float standing = Pet()->GetPosition().y;
    Down();
    // The finger stays down, so leaving the strap state can come only from the strap itself and
    // not from a release.
    for (int i = 0; i < 1000 && Is<PlankStrapState>(); ++i) app.Frame();
    EXPECT_TRUE(Is<PlankAnimationState>());
    // A drop of 0.2 below the standing height marks the start of the fall. The 3 seconds are
    // measured from here, as the walk along the plank comes first.
    for (int i = 0; i < 600 && Pet()->GetPosition().y > standing - 0.2f; ++i) app.Frame();
    sinkingAt = engine::Time::UnscaledTimeSinceStart();
    Up();
    // The two waits bracket the delay: nothing at 2.9 s, one game over by 3.2 s.
    app.Seconds(2.9);
    EXPECT_EQ(gameOvers, 0);
    app.Seconds(0.3);
    EXPECT_EQ(gameOvers, 1) << "3000 ms after the fall";
    EXPECT_NEAR(gameOverAt - sinkingAt, 3.0, 0.1);
    app.Seconds(1);
    ASSERT_NE(ContinueOffer(), nullptr);
    ContinueOffer()->HandleAdButtonClick();
    // The test decides the advert's outcome itself; true means that the reward was earned.
    rewarded->Finish(true);
    app.Seconds(0.2);
    WaitForStrapState();
    ASSERT_TRUE(Is<PlankStrapState>());
    EXPECT_NEAR(Pet()->GetPosition().x, roof.x, 0.01f);
    EXPECT_NEAR(Pet()->GetPosition().z, roof.z, 0.01f);
    EXPECT_NEAR(Pet()->GetPosition().y, standing, 0.01f) << "back on the same roof";
    EXPECT_EQ(Progress()->Score(), 12);

    // The second fall. Eight seconds cover the walk, the fall and the delay before the offer.
    HoldTo(1000);
    app.Seconds(8);
    ASSERT_NE(ContinueOffer(), nullptr);
    // Declining the offer is what leads on to the reward screen.
    ContinueOffer()->HandleCloseButtonClick();
    app.Seconds(0.8);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_EQ(RewardScreen()->Score(), 12);
    app.Seconds(2);
    EXPECT_EQ(coins->balance, 660);
}

// Follows the camera, the pet's facing and the score display over six landings, then takes a
// seventh to see the doubled points.
TEST_F(PlankPlayTest, TheCameraFramesEachGapThePetTurnsAndTheSixthRoofsCrateFreesACompanion) {
    Load();
    auto* camera = Get<Behaviours::CameraController>().get();
    // Taken before the first move, since the framing must shift the rig along the ground and leave
    // its height alone.
    const float h = camera->GetTransform()->GetPosition().y;
    Tap();
    app.Seconds(1.1);
    const engine::Vector3 framed = camera->GetTransform()->GetPosition();
    EXPECT_NEAR(framed.x, 0, 0.01f);
    EXPECT_NEAR(framed.y, h, 0.01f);
    // The first gap is 25 wide and runs towards negative z: 0.6 * 25 = 15.
    EXPECT_NEAR(framed.z, -15, 0.01f) << "60 % of the way across the first gap";
    EXPECT_NEAR(camera->GetCamera()->GetOrthographicSize(), 35, 0.01f);
    EXPECT_EQ(UI()->ProgressBar()->levelSize, 6);

    auto* character = engine::GameObject::Find("Tumbo")->GetComponent<Behaviours::MainCharacterController>();
    for (int landing = 1; landing <= 5; ++landing) {
        Land();
        app.Seconds(1);
        // The path turns at each roof, so landings 1, 3 and 5 leave the pet facing left, and 2 and
        // 4 bring it back to the start rotation.
        EXPECT_EQ(character->IsLeftRotation(), landing % 2 == 1) << landing;
        const engine::Quaternion facing = landing % 2 == 1 ? Behaviours::MainCharacterController::LEFT_ROTATION
                                                           : Behaviours::MainCharacterController::START_ROTATION;
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_GT(std::abs(engine::Quaternion::Dot(Pet()->GetRotation(), facing)), 0.999f) << landing;
    }
    // Five landings are done, so the second building, the one ahead, is the sixth.
    ASSERT_TRUE(Get<Managers::BuildingsSpawner>()->BuildingSecond()->IsBonus()) << "the sixth roof carries a crate";
    engine::Text* score = engine::GameObject::Find("Score")->GetComponent<engine::Text>();
    EXPECT_EQ(score->GetText(), "20");
    HoldTo(Perfect() - 0.05f);
    // The checks at about 0.15 s and 0.25 s bracket the delay of 200 ms. The display must still
    // read 5 * 4 = 20 at the first one.
    app.Seconds(0.15);
    EXPECT_EQ(score->GetText(), "20");
    app.Seconds(0.1);
    EXPECT_EQ(score->GetText(), "24") << "shown 200 ms after the release, the strap still turning";
    // The zoom passes while the landing plays, so the smallest size over the frames is kept. The
    // starting value of 100 lies well above the usual 35, and the first frame replaces it.
    float smallest = 100;
    for (int i = 0; i < 8 * 60 && !Is<PlankStrapState>(); ++i) {
        app.Frame();
        smallest = std::min(smallest, camera->GetCamera()->GetOrthographicSize());
    }
    EXPECT_NEAR(smallest, 20, 0.05f) << "the camera zooms on the crate";
    EXPECT_EQ(Get<Managers::PlankCompanionManager>()->ActiveCompanionsCount(), 1);
    EXPECT_EQ(Progress()->ScoreMultiplier(), 2) << "the next landing counts double";
    EXPECT_EQ(UI()->ProgressBar()->levelSize, 6);
    Land();
    EXPECT_EQ(UI()->ProgressBar()->levelSize, 7) << "from the seventh landing on";
    // The usual 4 points times the multiplier of 2.
    EXPECT_EQ(Progress()->LastDelta(), 8);
}

TEST_F(PlankPlayTest, TheFirstGapCannotBeLostAndShortStrapsScoreNothing) {
    Load();
    Tap();
    // 2 and 10 fall short of the 23.15 that a landing aims at, and 28 goes past it. On this first
    // gap each of them is reset at the release, so there is no animation to wait for.
    for (float length : {2.0f, 10.0f, 28.0f}) {
        HoldTo(length);
        EXPECT_TRUE(Is<PlankStrapState>()) << length;
        EXPECT_FLOAT_EQ(CurrentStrap()->Size(), 0) << "reset";
        EXPECT_EQ(Progress()->Score(), 0);
        EXPECT_EQ(Progress()->BuildingCounter(), 0);
    }
}

// The parts share one running game and build on each other: the building counter goes from 0 to 1
// and 2, and stays at 2 through the fall and the continue offer.
TEST_F(PlankPlayTest, APauseAndResumeGoOnFromWhereTheGameCanGoOn) {
    Load();
    auto manager = Get<MiniGameManager>();
    // Before the first touch: back to waiting for it.
    manager->Pause();
    app.Frames(2);
    EXPECT_TRUE(Is<PlankPauseGameState>());
    // Swallowed by the pause. If it were kept, the resume would lead to the strap state and not
    // back to the start state.
    Tap();
    manager->Resume();
    app.Frames(2);
    EXPECT_TRUE(Is<PlankStartGameState>()) << "a touch while paused does not start";
    Tap();
    ASSERT_TRUE(Is<PlankStrapState>());

    // Mid-hold: a fresh strap state, the strap as long as it was.
    Down();
    app.Frames(20);
    const float held = CurrentStrap()->Size();
    manager->Pause();
    app.Frames(5);
    // The finger is still down during these frames, so an equal size shows that the pause stops
    // the growth.
    EXPECT_FLOAT_EQ(CurrentStrap()->Size(), held);
    // Let go while paused, so this release must not send the pet walking on the half-grown strap.
    Up();
    manager->Resume();
    app.Frames(2);
    EXPECT_TRUE(Is<PlankStrapState>());
    // Clears the kept length, because HoldTo compares the whole size and would otherwise begin
    // from what this hold left.
    CurrentStrap()->ResetStrap();

    // Mid-landing: the landing ends and then play goes on, not before.
    HoldTo(Perfect() - 0.05f);
    // The release was one frame ago, so the pause falls into the landing animation.
    manager->Pause();
    app.Frames(2);
    manager->Resume();
    app.Frames(2);
    EXPECT_FALSE(Is<PlankStrapState>()) << "the landing is still on";
    WaitForStrapState();
    EXPECT_TRUE(Is<PlankStrapState>());
    EXPECT_EQ(Progress()->BuildingCounter(), 1);

    // A landing that ends while paused waits for the resume.
    HoldTo(Perfect() - 0.05f);
    manager->Pause();
    // Six seconds are more than a landing takes. The building counts although the game is paused,
    // but the state has to stay on pause.
    app.Seconds(6);
    EXPECT_TRUE(Is<PlankPauseGameState>());
    Tap();
    EXPECT_EQ(Progress()->BuildingCounter(), 2) << "touches under a pause do not count";
    manager->Resume();
    app.Frames(3);
    EXPECT_TRUE(Is<PlankStrapState>());

    // Mid-fall: the game over still comes.
    int gameOvers = 0;
    manager->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&] { ++gameOvers; }));
    HoldTo(1000);
    // One second in, the miss is still playing out, so pause and resume both fall before the game
    // over.
    app.Seconds(1);
    manager->Pause();
    app.Frames(2);
    manager->Resume();
    app.Frames(2);
    EXPECT_FALSE(Is<PlankStrapState>());
    app.Seconds(7);
    EXPECT_EQ(gameOvers, 1);

    // During the continue offer: a resume does not bring play back, the continue does.
    ASSERT_NE(ContinueOffer(), nullptr);
    manager->Resume();
    app.Frames(2);
    EXPECT_FALSE(Is<PlankStrapState>());
    Tap();
    EXPECT_EQ(Progress()->BuildingCounter(), 2);
    // Continues through the manager directly, without the advert button of the offer.
    manager->Respawn();
    WaitForStrapState();
    EXPECT_TRUE(Is<PlankStrapState>());
}

// Leaves twice in one game: the first time the modal is closed and play goes on, the second time
// the quit is confirmed in the middle of a fall.
TEST_F(PlankPlayTest, TheExitResumesOnCloseAndRaisesTheResultOnQuitOnceEvenDuringAFall) {
    Load();
    Tap();
    UI()->HandleButtonClose();
    app.Frames(2);
    auto* quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(Is<PlankPauseGameState>());
    quit->HandleCloseButtonClick();
    app.Seconds(1);
    EXPECT_TRUE(Is<PlankStrapState>()) << "close resumes on a fresh strap state";

    Land();
    HoldTo(1000);
    app.Seconds(1);
    UI()->HandleButtonClose();
    app.Frames(2);
    quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
    ASSERT_NE(quit, nullptr);
    quit->HandleButtonClick();
    // Waits well past the 3000 ms of the fall, so that a late game over would have had time to
    // open an offer or a second reward screen.
    app.Seconds(6);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_EQ(ContinueOffer(), nullptr) << "no continue offer once the fall's 3000 ms pass";
    EXPECT_EQ(screens->GetStackSize(), 1) << "one reward screen";
}

TEST_F(PlankPlayTest, TheRulerComesBackForARewardedAdvertAskedOnce) {
    Load();
    Tap();
    // Three landings use up the three rulers, which is what brings out the advert button.
    for (int i = 0; i < 3; ++i) Land();
    ASSERT_FALSE(UI()->IsRulerActive());
    UI()->HandleButtonReward();
    UI()->HandleButtonReward();
    EXPECT_EQ(rewarded->placements, std::vector<std::string>{"plankRewardButton"}) << "a double tap asks once";
    // An advert that ends without a reward must also free the button, because the next press asks
    // again.
    rewarded->Finish(false);
    app.Frames(2);
    EXPECT_FALSE(UI()->IsRulerActive()) << "not rewarded: nothing";
    EXPECT_TRUE(Actions("plank_helper_line").empty());
    UI()->HandleButtonReward();
    rewarded->Finish(true);
    app.Frames(2);
    EXPECT_TRUE(UI()->IsRulerActive());
    EXPECT_EQ(Actions("plank_helper_line"), std::vector<std::string>{"reward_completed"});
    EXPECT_FALSE(UI()->RewardButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UI()->Ruler()->CountRulers(), 3);
    // The strap's own ruler is checked during a hold, since the icons alone do not show that the
    // help works again.
    Down();
    app.Frames(10);
    EXPECT_TRUE(CurrentStrap()->Ruler()->ActiveSelf()) << "ruled again";
    Up();
}

// Switches the sound off first, then goes through the events that could start a sound again: a
// press, a resume and a continue.
TEST_F(PlankPlayTest, TheSoundSwitchSilencesEverythingAndTurnsTheBackgroundOnFromItsStart) {
    Load();
    auto audio = Get<Behaviours::PlankAudioManager>();
    app.Frames(2);
    EXPECT_TRUE(audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying());
    UI()->HandleButtonMusic(false);
    EXPECT_FALSE(audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying());
    Tap();
    Down();
    app.Frames(3);
    EXPECT_FALSE(audio->SourceOf(PlankMusic::PlankExtrude)->IsPlaying()) << "nothing starts";
    Up();
    auto manager = Get<MiniGameManager>();
    manager->Pause();
    app.Frames(2);
    manager->Resume();
    app.Frames(2);
    EXPECT_FALSE(audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying()) << "a resume stays silent";
    // The continue is called on the audio manager alone. Forget drops the task, and the check
    // right after it covers what runs before the first wait.
    audio->Respawn().Forget();
    EXPECT_FALSE(audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying()) << "a continue too";
    app.Seconds(1);
    UI()->HandleButtonMusic(true);
    EXPECT_TRUE(audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying());
    // A position near 0 after more than a second of silence tells a restart from a continued
    // track.
    EXPECT_LT(audio->SourceOf(PlankMusic::BackgroundMusic)->Time(), 0.05f) << "from its start";
    audio->TryPlay(PlankMusic::CharaterRespawn);
    audio->Stop(PlankMusic::CharaterRespawn);
    EXPECT_TRUE(audio->SourceOf(PlankMusic::CharaterRespawn)->IsPlaying()) << "Stop(CharaterRespawn) does nothing";
}

// In these cases two landings change nothing and four cost 10 energy. The multiplier raises the
// mood from 5 to 10 but leaves the energy cost alone, and twelve landings reach the mood limit of
// 40.
TEST_F(PlankPlayTest, LandingsCountForTheNeedsAtTheVisitsMultiplier) {
    using Configs::RemoteConfig::Data::Properties::PropertyType;
    struct Case {
        std::int32_t multiplier;
        int landings;
        float energy, mood;
    };
    for (const Case& c : {Case{1, 2, 0, 0}, Case{1, 4, -10, 5}, Case{2, 4, -10, 10}, Case{1, 12, -10, 40}}) {
        Load(c.multiplier);
        const float energyBefore = properties->Get<Game::Properties::EnergyProperty>()->Progress();
        auto impact = Get<Services::MiniGames::MiniGameImpactAccumulator>();
        auto gameplay = Get<Managers::PlankGameplayManager>();
        Tap();
        // Counts landings by calling the step directly, so no strap has to be played.
        for (int landing = 0; landing < c.landings; ++landing) gameplay->InitNextLevel().Forget();
        impact->CollectTotalImpact();
        app.Frames(2);
        // Progress is a fraction, so a drop of 0.1 becomes -10. Rounding removes the float error
        // before the exact comparison.
        const float energy = std::round((properties->Get<Game::Properties::EnergyProperty>()->Progress() - energyBefore) * 100);
        // Stays 0 when the total has no mood entry, which is what the two-landing case expects.
        float mood = 0;
        for (const auto& m : impact->TotalImpact())
            if (m.type == PropertyType::Mood) mood = m.impact;
        // Puts the energy back, so that one case does not lower the start of the next.
        properties->SetLevel<Game::Properties::EnergyProperty>(energyBefore);
        EXPECT_EQ(energy, c.energy) << c.landings << " at " << c.multiplier;
        EXPECT_EQ(mood, c.mood) << c.landings << " at " << c.multiplier << ", capped at 40";
        // The next case loads a new game, so this one is quit and given two seconds to leave.
        Get<MiniGameManager>()->Quit();
        app.Seconds(2);
    }
}

// Has no SetUp of its own, because the first-run test must change the tutorial record between
// BeginPlank and StartPlank.
class PlankTutorialTest : public Testing::PlankTestBed {};

TEST_F(PlankTutorialTest, TheTenthLandingOfAFirstRunEndsTheRunHalfASecondLater) {
    BeginPlank(7);
    // An empty record makes this a first run. It must be cleared before StartPlank, since the
    // scene runs its tutorial installers while it is built.
    tutorial->completed.clear();
    StartPlank();
    auto goal = PlankScene()->TryResolve<Tutorial::TutorialPlankEntersManager>();
    ASSERT_NE(goal, nullptr) << "a first run has the goal";
    auto manager = Get<MiniGameManager>();
    auto gameplay = Get<Managers::PlankGameplayManager>();
    for (int i = 0; i < 9; ++i) gameplay->InitNextLevel().Forget();
    // Twice the 500 ms delay, so an end triggered by the ninth landing would show.
    app.Seconds(1);
    EXPECT_FALSE(manager->IsPaused()) << "nine landings do not end it";
    gameplay->InitNextLevel().Forget();
    EXPECT_EQ(goal->CurrentEntersCount(), 10);
    // 0.4 s and then 0.55 s after the tenth landing bracket the 500 ms.
    app.Seconds(0.4);
    EXPECT_FALSE(manager->IsPaused());
    app.Seconds(0.15);
    EXPECT_TRUE(manager->IsPaused()) << "the run ends 500 ms after the tenth";
}

// The counterpart of the first run: the tutorial record stays as BeginPlank leaves it, and the
// goal is not bound.
TEST_F(PlankTutorialTest, OutsideTheFirstRunThereIsNoGoal) {
    BeginPlank(7);
    StartPlank();
    EXPECT_EQ(PlankScene()->TryResolve<Tutorial::TutorialPlankEntersManager>(), nullptr);
}

class PlankContractTest : public Testing::PlankTestBed {};

// Hands the shared contract check two functions: one that plays a landing, and one that tells how
// often the game has reacted to a given call.
TEST_F(PlankContractTest, ThePlankSceneKeepsTheMiniGameContract) {
    BeginPlank(7);
    StartPlank();
    // The game's reactions to the session: its states, the background, leaving.
    int pauses = 0, resumes = 0, gameOvers = 0;
    auto machine = Get<PlankStateMachine::MiniGamePlankStateMachine>();
    machine->OnStateChanged().AddListener(Utils::Events::Listener<std::shared_ptr<Utils::StateMachine::BaseState>>(
        this, [&](const std::shared_ptr<Utils::StateMachine::BaseState>& state) {
            // A resume is the first change to another state after a pause. With one pause the next
            // state makes resumes 1, and later changes no longer count because the two are equal.
            if (std::dynamic_pointer_cast<PlankPauseGameState>(state))
                ++pauses;
            else if (pauses > resumes)
                ++resumes;
        }));
    Get<MiniGameManager>()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&] { ++gameOvers; }));
    auto audio = Get<Behaviours::PlankAudioManager>();
    MiniGames::Testing::ExpectKeepsTheMiniGameContract(
        *this,
        [&] {
            app.app().Extension<engine::InputSimulator>().Tap({270, 480});
            app.Frames(3);
            app.app().Extension<engine::InputSimulator>().TouchDown(0, {270, 480});
            app.Frame();
            // 23.15 is the perfect length for the first gap, 25 - 1.8 - 0.05.
            for (int i = 0; i < 1000 && Get<Managers::StrapController>()->Instance()->Size() < 23.15f; ++i) app.Frame();
            app.app().Extension<engine::InputSimulator>().TouchUp(0);
            app.Seconds(4);
        },
        [&](const std::string& call) {
            if (call == "Pause") return pauses;
            if (call == "Resume") return resumes;
            // A game over counts only while the background music is silent; otherwise the product
            // is 0.
            if (call == "GameOver") return gameOvers * (audio && !audio->SourceOf(PlankMusic::BackgroundMusic)->IsPlaying());
            if (call == "Quit") return home->loads;
            return 0;
        });
}

}  // namespace
}  // namespace Game::MiniGames::Plank
