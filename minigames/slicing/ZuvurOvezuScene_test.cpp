/*
 * Plays visits through the real load command and checks the mini-game contract, a cut followed by
 * three lost items, the continue after a lost run, and a restart. Each test begins the visit and
 * loads the scene; all but the restart test then tap the intro away, because nothing is thrown
 * before that tap. Scene<T>() reads the live managers. Open-ended waits are loops with a frame
 * limit, so an event that never comes fails an expectation instead of hanging the run.
 */
#include "minigames/slicing/ZuvurOvezuScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "minigames/slicing/SlicedStuffItemView.h"
#include "minigames/slicing/testing/SlicingTestBed.h"
#include "minigames/slicing/ui/Intro.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using Testing::SlicingTestBed;

class ZuvurOvezuSceneTest : public SlicingTestBed {};

TEST_F(ZuvurOvezuSceneTest, KeepsTheMiniGameContract) {
    BeginVisit();
    StartSlicing();
    ASSERT_NE(Intro(), nullptr) << "the load command enters the scene";
    DismissIntro();
    Game::MiniGames::Testing::ExpectKeepsTheMiniGameContract(
        *this, [&] { Scene<Services::MiniGames::IMiniGameProgressManager>()->AddScore(30); },
        [&](const std::string& call) {
            // The game's own handlers: its time scale freezes on a pause and thaws on a resume; it has none
            // for a game over or a quit.
            auto timeScale = Scene<Utils::TimeScale::TimeScaleManager>();
            // The answer works as a count: 1 when the effect can be seen, 0 when it can't. A null
            // manager, as when there is no game scene, also answers 0.
            if (call == "Pause") return timeScale && timeScale->TimeScale() == 0 ? 1 : 0;
            if (call == "Resume") return timeScale && timeScale->TimeScale() == 1 ? 1 : 0;
            return 1;
        });
}

TEST_F(ZuvurOvezuSceneTest, ASwipeCutsTheFirstFruitAndThreeFallsOfferTheContinue) {
    // Set before the scene loads, as its bindings decide whether hints exist. A hint slows the
    // game one second after a throw, which would fall inside the 1.6 s climb below.
    remoteConfig->values["zuvurOvezuTutorialSteps"] = 0;  // a hinted object waits for its cut
    BeginVisit();
    StartSlicing();
    auto spawning = Scene<SpawningManager>();
    ASSERT_NE(spawning, nullptr);
    EXPECT_TRUE(spawning->SpawnedItems().empty()) << "nothing is thrown before the intro is tapped";
    DismissIntro();
    // The warm-up's first throw: near the top of its arc a swipe cuts through it.
    for (int i = 0; i < 240 && spawning->SpawnedItems().empty(); ++i) app.Frame();
    ASSERT_FALSE(spawning->SpawnedItems().empty());
    StuffItem* fruit = spawning->SpawnedItems().front();
    app.Seconds(1.6);
    EXPECT_EQ(fruit->Type(), StuffItemType::Common);
    SwipeAcross(ScreenPointOf(fruit));
    ASSERT_TRUE(fruit->IsSliced());
    app.Seconds(0.4);
    SlicedStuffItemView* sliced = fruit->SlicedView();
    ASSERT_EQ(sliced->PartsCount(), 2u);
    const float apart = engine::Vector3::Distance(sliced->Part(0)->GetTransform()->GetPosition(),
                                                  sliced->Part(1)->GetTransform()->GetPosition());
    EXPECT_GT(apart, 1.2f) << "the halves fly apart";
    // Still at the full three: the cut cost nothing, and no other item has been lost so far.
    EXPECT_EQ(Scene<HitPointsManager>()->HitPoints(), 3);

    // Leave every later item uncut: three falls end the run with the continue offer.
    for (int i = 0; i < 60 * 20 && !ContinueOffer(); ++i) app.Frame();
    EXPECT_EQ(Scene<HitPointsManager>()->HitPoints(), 0);
    ASSERT_NE(ContinueOffer(), nullptr);
    EXPECT_FALSE(Scene<StagesManager>()->IsRunning()) << "the stages wait behind the offer";
}

TEST_F(ZuvurOvezuSceneTest, AContinueRefillsTheHitPointsShowsTheIntroAndResumesTheStages) {
    BeginVisit();
    StartSlicing();
    DismissIntro();
    auto hitPoints = Scene<HitPointsManager>();
    auto stages = Scene<StagesManager>();
    std::vector<int> changes;
    hitPoints->OnHitPointsChange().AddListener(Utils::Events::Listener<int>(this, [&](int n) { changes.push_back(n); }));
    app.Seconds(1);
    // Going from 3 to 0 in one call reports a single change, 0. The next call reports nothing and
    // the refill reports 3, hence {0, 3}.
    hitPoints->ReduceHitPoints(3);
    hitPoints->ReduceHitPoints(1);  // at none: nothing more
    app.Seconds(0.6);
    ASSERT_NE(ContinueOffer(), nullptr);
    // Noted while the offer holds the stages still, to compare with where the runner goes on after
    // the continue.
    const int completed = stages->CompletedStagesCount();
    const StageConfig* stage = stages->CurrentStage();
    ContinueOffer()->HandleAdButtonClick();
    app.Frames(2);
    rewarded->Finish(true);
    app.Seconds(1);
    EXPECT_EQ(changes, (std::vector<int>{0, 3}));
    EXPECT_TRUE(Intro()->GetGameObject()->ActiveSelf()) << "the intro comes back before play";
    EXPECT_FALSE(stages->IsRunning());
    DismissIntro();
    EXPECT_TRUE(stages->IsRunning());
    EXPECT_GE(stages->CompletedStagesCount(), completed);
    // DismissIntro plays on for over three seconds after the tap, long enough for a stage to end,
    // so either a higher count or the same stage is accepted.
    EXPECT_TRUE(stages->CompletedStagesCount() > completed || stages->CurrentStage() == stage)
        << "the runner goes on from the stage it was in";
}

TEST_F(ZuvurOvezuSceneTest, ARestartKeepsTheVisitsAccumulators) {
    BeginVisit();
    StartSlicing();
    auto impact = Scene<Services::MiniGames::MiniGameImpactAccumulator>();
    auto experience = Scene<Services::MiniGames::MiniGameExperienceAccumulator>();
    app.Frames(5);
    // Holding the old director keeps it alive, so the new one can't be created at the same address
    // and pass for it in the comparisons below.
    auto director = Scene<GameDirector>();
    Manager()->Restart();
    // While the scene is being swapped there may be none at all, so its presence is tested before
    // its director.
    for (int i = 0; i < 240 && (!GameScene() || Scene<GameDirector>() == director); ++i) app.Frame();
    ASSERT_NE(GameScene(), nullptr);
    ASSERT_NE(Scene<GameDirector>(), director) << "the scene was loaded again";
    EXPECT_EQ(Scene<Services::MiniGames::MiniGameImpactAccumulator>(), impact);
    EXPECT_EQ(Scene<Services::MiniGames::MiniGameExperienceAccumulator>(), experience);
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
