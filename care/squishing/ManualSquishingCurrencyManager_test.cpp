// Coins for squeezing, through real squeezes of the pet: the engine's input simulator and the scene's
// squishing installers, with the coin rules in a child container as the mood scene binds them.
#include "care/squishing/ManualSquishingCurrencyManager.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "care/cleaning/testing/CleaningSceneRig.h"
#include "care/squishing/testing/SqueezeScene.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"

namespace Game::Care {
namespace {

using engine::Vector2;
using Game::Quorbeline::View::KeyPointType;
using Testing::SqueezeScene;

// Stands in for the reward presenter: it notes the coin amount of each prize and shows nothing, so
// a test can compare the whole list in order.
class RecordingRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        // Free rewards of another kind fail the cast and are skipped, so prizes holds coin amounts
        // alone.
        for (const auto& reward : rewards.freeRewards)
            if (auto coins = std::dynamic_pointer_cast<Game::Progression::LevelRewards::CoinsLevelReward>(reward))
                prizes.push_back(coins->amount);
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    std::vector<int> prizes;
};

// Holds each interstitial until the test lets it end.
class HeldAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string) override { co_return false; }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        placements.push_back(placement);
        // A fresh gate for each call, since a completed one could not hold the next interstitial.
        // The second prize of a test therefore waits again until End is called again.
        gate = std::make_shared<engine::CompletionSource<bool>>();
        // The coroutine keeps its own reference, so the source it awaits stays alive even if a
        // later call replaces gate.
        auto held = gate;
        co_return co_await held->GetTask();
    }
    void End() {
        // Does nothing before the first interstitial, and TrySetResult lets a repeated call pass
        // without effect.
        if (gate) gate->TrySetResult(true);
    }
    std::vector<std::string> placements;
    std::shared_ptr<engine::CompletionSource<bool>> gate;
};

// Joins a real squeeze scene to a child container that holds the coin manager and recording
// doubles for currency, rewards and ads. The manager finds the squeezing services through the
// parent scene. The members are declared so that squeeze is built first and destroyed last,
// outliving the container made from it.
struct Coins {
    explicit Coins(Game::Properties::Testing::FakeRemoteConfig::Overrides remote) : squeeze(Options(std::move(remote))) {
        coins = squeeze.scene->CreateSubContainer();
        coins->Bind<Game::Services::Currency::ICurrencyService>().FromInstance(currency);
        coins->Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(rewards);
        coins->Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(ads);
        coins->Bind<ManualSquishingCurrencyManager, engine::IInitializable, engine::ITickable, engine::IDisposable>()
            .To<ManualSquishingCurrencyManager>()
            .AsSingle()
            .NonLazy();
        // The doubles have to be bound before this, because starting the container creates the
        // NonLazy manager, which resolves them.
        coins->Start();
        manager = coins->Resolve<ManualSquishingCurrencyManager>();
        // The child container is ticked from the app's update phase, beside the other tickables,
        // so the drain runs on simulated frames. The lambda holds a raw pointer, which is why the
        // destructor removes the tick before it disposes the container.
        tick = squeeze.run.testApp.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                                                 [c = coins.get()] {
                                                     if (!c->IsDisposed()) c->Tick();
                                                 });
        // Added after Start, so progress collects what squeezes and drain report, not anything
        // raised while the container starts.
        manager->OnAccumulationProgressUpdate().AddListener(Utils::Events::Listener<float>(this, [this](float p) { progress.push_back(p); }));
    }
    ~Coins() {
        squeeze.run.testApp.app().RemoveTick(tick);
        if (!coins->IsDisposed()) coins->Dispose();
    }
    // Static because it runs while squeeze, the first member, is still being initialised, when no
    // other member exists yet.
    static Testing::SqueezeSceneOptions Options(Game::Properties::Testing::FakeRemoteConfig::Overrides remote) {
        Testing::SqueezeSceneOptions options;
        options.remote = std::move(remote);
        return options;
    }
    // One finger on the cheek, rubbed back and forth `strokes` times by 60 px, held for `seconds` in all.
    void Squeeze(int strokes, double seconds) {
        // Taken once, before the finger lands, so that all strokes share one screen point even if
        // the body deforms meanwhile.
        const Vector2 at = squeeze.ScreenOf(KeyPointType::CheekLeft);
        squeeze.Down(0, at);
        for (int i = 0; i < strokes; ++i) {
            // Out and back adds 120 px of path but no net movement, so it is the summed distance,
            // not the displacement, that has to reach half the screen.
            squeeze.Drag(0, at, {60, 0}, 2);
            squeeze.Drag(0, at + Vector2{60, 0}, {-60, 0}, 2);
        }
        // Takes off the frames already spent: one for the touch and four a stroke, at 60 a second.
        // Five strokes use 21 frames, 0.35 s, so a 2.1 s squeeze waits 1.75 s more. The seconds
        // passed in must be at least that long, or the wait turns negative.
        squeeze.Seconds(seconds - (strokes * 4 + 1) / 60.0);
        squeeze.Up(0);
    }

    SqueezeScene squeeze;
    std::shared_ptr<Cleaning::Testing::RecordingCurrency> currency = std::make_shared<Cleaning::Testing::RecordingCurrency>();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<engine::Container> coins;
    std::shared_ptr<ManualSquishingCurrencyManager> manager;
    std::vector<float> progress;
    engine::App::TickId tick = 0;
};

using Remote = Game::Properties::Testing::FakeRemoteConfig::Overrides;

// Three coins a second with accumulation off. The other accumulation keys keep usable values, so
// Accumulating can build on this set and change only what it needs.
Remote PaidAtOnce(int cap) {
    // The keys are spelled out instead of taken from the manager's constants, so a changed
    // constant makes these tests fail rather than follow along.
    return {{"coinsBySquishingInSecond", 3.0},       {"coinsBySquishingCap", cap},
            {"coinsBySquishingAccumEnabled", false}, {"coinsBySquishingAccumEnabledTutorial", true},
            {"coinsBySquishingAccumTarget", 100},    {"coinsBySquishingAccumMaxMultiplier", 3},
            {"coinsBySquishingAccumReductionCoef", 1.0}};
}

// Half of the 540 px screen is 270 px of rubbing: five strokes are 600, one is 120.
TEST(ManualSquishingCurrencyTest, ASqueezePaysByTheTimeHeldWhenDraggedEnough) {
    struct Case {
        const char* name;
        int cap, strokes;
        int coins;
    };
    // 2.1 s at 3 a second is 6.3, and the part coin rounds up to 7. The cap of 3 cuts the same
    // squeeze to 3. One stroke is 120 px, under the 270 needed, so it pays nothing however long it
    // is held.
    for (const Case& c : {Case{"2.1 s at 3 a second", 10, 5, 7}, Case{"capped", 3, 5, 3},
                          Case{"too little dragging", 10, 1, 0}}) {
        SCOPED_TRACE(c.name);
        Coins s(PaidAtOnce(c.cap));
        s.Squeeze(c.strokes, 2.1);
        s.squeeze.Frames(2);
        EXPECT_EQ(s.currency->balance, c.coins);
        if (c.coins > 0) {
            // One squeeze sends one flight for the whole sum. ASSERT leaves the test here if there
            // is none, before flights[0] is read.
            ASSERT_EQ(s.currency->flights.size(), 1u);
            const Vector2 from = s.currency->flights[0].from, began = s.squeeze.ScreenOf(KeyPointType::CheekLeft);
            EXPECT_NEAR(from.x, began.x, 0.01f) << "from where it began";
            EXPECT_NEAR(from.y, began.y, 0.01f);
        }
        EXPECT_TRUE(s.progress.empty()) << "nothing accumulates";
    }
}

Remote Accumulating(int target, int maxMultiplier) {
    // The cap of 100 lies above the longest squeeze used, 95 coins, so it does not disturb the
    // sums. The drain coefficient stays at 1.
    Remote remote = PaidAtOnce(100);
    remote["coinsBySquishingAccumEnabled"] = true;
    remote["coinsBySquishingAccumTarget"] = target;
    remote["coinsBySquishingAccumMaxMultiplier"] = maxMultiplier;
    remote["coinsBySquishingInSecond"] = 10.0;
    return remote;
}

TEST(ManualSquishingCurrencyTest, AReachedTargetPresentsAPrizeThenStepsTheMultiplierWithAHeadStart) {
    Coins s(Accumulating(100, 2));
    s.Squeeze(5, 9.45);  // 95 coins
    // 9.45 s at 10 a second is 94.5, rounded up to 95: five short of the target, so no prize yet.
    EXPECT_FLOAT_EQ(s.manager->AccumulationProgress(), 95);
    s.Squeeze(5, 0.95);  // 10 more: 105
    // The target of 100 times the multiplier of 1. The 5 coins beyond it are kept as progress at
    // once, before the interstitial ends.
    EXPECT_EQ(s.rewards->prizes, std::vector<int>{100});
    EXPECT_FLOAT_EQ(s.manager->AccumulationProgress(), 5);
    EXPECT_TRUE(s.manager->AccumulationPaused()) << "while the prize shows";
    EXPECT_EQ(s.ads->placements, std::vector<std::string>{"squishingReward"});
    s.squeeze.Seconds(1);
    EXPECT_FLOAT_EQ(s.manager->AccumulationProgress(), 5) << "no drain while paused";
    // The multiplier steps up once the interstitial ends, and the frame after it lets the waiting
    // code go on.
    s.ads->End();
    s.squeeze.Frames(1);
    EXPECT_EQ(s.manager->AccumulationMultiplier(), 2);
    // 5 + 100 / 5 = 25. The tolerance leaves room for a frame of drain at the new multiplier,
    // about 0.017.
    EXPECT_NEAR(s.manager->AccumulationProgress(), 25, 0.05f) << "5 and a fifth of the target";

    // At multiplier 2 with coefficient 1 it drains a coin a second.
    s.squeeze.Seconds(2);
    EXPECT_NEAR(s.manager->AccumulationProgress(), 23, 0.1f);
    s.Squeeze(5, 9.05);  // 91 coins while 9 drain: 105 at the maximum, back to 1 with only the remainder
    s.squeeze.Frames(1);
    // The second prize is 100 × 2. The threshold was still 100, which about 23 + 91 - 9 = 105
    // passes.
    EXPECT_EQ(s.rewards->prizes, (std::vector<int>{100, 200}));
    s.ads->End();
    s.squeeze.Frames(1);
    EXPECT_EQ(s.manager->AccumulationMultiplier(), 1);
    EXPECT_GT(s.manager->AccumulationProgress(), 0);
    // With the head start the progress would be about 25, so staying under 10 shows that none was
    // given.
    EXPECT_LT(s.manager->AccumulationProgress(), 10) << "no head start after the maximum";
    const float left = s.manager->AccumulationProgress();
    s.squeeze.Seconds(2);
    EXPECT_FLOAT_EQ(s.manager->AccumulationProgress(), left) << "nothing drains at 1";
}

TEST(ManualSquishingCurrencyTest, RemoteValuesTheRulesCannotUseFallBackWithAWarning) {
    // Zero is as unusable as a negative number for the target and the maximum multiplier.
    Remote remote = Accumulating(0, 0);
    remote["coinsBySquishingCap"] = -4;
    remote["coinsBySquishingAccumReductionCoef"] = -2.0;
    // Has to exist before Coins, whose constructor starts the manager and with it the reading of
    // the remote values.
    engine::Log::Capture capture;
    Coins s(remote);
    EXPECT_FLOAT_EQ(s.manager->AccumulationTarget(), ManualSquishingCurrencyManager::kDefaultTarget);
    for (const char* key : {"coinsBySquishingAccumTarget", "coinsBySquishingCap", "coinsBySquishingAccumMaxMultiplier",
                            "coinsBySquishingAccumReductionCoef"}) {
        EXPECT_TRUE(capture.Contains(key)) << key;
    }
    // Uncapped, 5.5 s at 10 a second would be 55 coins, past the fallback target of 50. The empty
    // prize list below therefore also shows that the cap took hold.
    s.Squeeze(5, 5.5);  // capped at the default 3
    EXPECT_FLOAT_EQ(s.manager->AccumulationProgress(), 3);
    EXPECT_TRUE(s.rewards->prizes.empty());
}

}  // namespace
}  // namespace Game::Care
