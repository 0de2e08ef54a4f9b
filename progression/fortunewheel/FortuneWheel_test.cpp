/*
 * Tests the wheel from the bare draw up to the whole screen. The draw, the analytics text and the
 * filled-slot check are called directly as static functions; the rest goes through WheelRun, which
 * puts the real prefab on a real navigator with fakes for the services around it. Time moves only
 * when a test advances the app by frames or seconds. The advert fake waits until the test settles
 * it, while the presenter fake finishes at once, so a test can stop a round at the advert but
 * never at the presentation.
 */
#include "progression/fortunewheel/FortuneWheel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "progression/fortunewheel/FortuneWheelScreen.h"
#include "progression/fortunewheel/FortuneWheelSlot.h"

namespace Game::Progression::FortuneWheel {
namespace {

using Game::Progression::LevelRewards::ToRewardConfig;
using Game::Properties::Testing::FakeRemoteConfig;
using Json = nlohmann::ordered_json;

TEST(FortuneWheelDrawTest, EverySlotIsEquallyLikelyAndEmptyOnesNeverComeUp) {
    // The fixed seed makes the counts the same on every run.
    engine::Random random(20250101);
    std::vector<int> counts(FortuneWheel::SLOTS_COUNT, 0);
    const std::vector<bool> all(FortuneWheel::SLOTS_COUNT, true);
    for (int spin = 0; spin < 20000; ++spin) ++counts[static_cast<std::size_t>(*FortuneWheel::ChooseSlot(all, random))];
    for (int i = 0; i < FortuneWheel::SLOTS_COUNT; ++i) {
        // 20000 draws over 20 slots give 1000 each on average, with a standard deviation near 31,
        // so the band of 120 either way is almost four deviations wide.
        EXPECT_GT(counts[i], 880) << "slot " << i;
        EXPECT_LT(counts[i], 1120) << "slot " << i;
    }
    std::vector<bool> some(FortuneWheel::SLOTS_COUNT, false);
    // With two filled slots far apart, a draw that merely moved on to a neighbour of an empty slot
    // would show up as another index.
    some[3] = some[17] = true;
    for (int spin = 0; spin < 200; ++spin) {
        const int index = *FortuneWheel::ChooseSlot(some, random);
        EXPECT_TRUE(index == 3 || index == 17) << index;
    }
    // With nothing to choose from, the draw returns no index rather than a default one.
    EXPECT_EQ(FortuneWheel::ChooseSlot(std::vector<bool>(FortuneWheel::SLOTS_COUNT, false), random), std::nullopt);
}

// Builds one entry of the "fortuneWheelSlots" list. Every reward is marked premium, so the tests
// also show that this flag does not keep a reward out of freeRewards.
Json Slot(std::vector<std::pair<int, std::string>> rewards, bool jackpot = false) {
    Json list = Json::array();
    for (auto& [type, value] : rewards) list.push_back({{"type", type}, {"isPremium", true}, {"value", value}});
    return {{"isJackpot", jackpot}, {"rewardsConfig", {{"rewards", list}}}};
}

// Keeps each rewarded advert open until the test sets the result on pending, which lets a test
// look at the screen in the middle of an advert.
class HeldAds final : public Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        placements.push_back(placement);
        pending = std::make_shared<engine::CompletionSource<bool>>();
        // The local copy keeps this call's source alive even if a later call replaces pending.
        auto mine = pending;
        co_return co_await mine->GetTask();
    }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    std::vector<std::string> placements;
    std::shared_ptr<engine::CompletionSource<bool>> pending;
};

// Stores what the screen queues as one flat list, so its size counts rewards rather than spins: a
// slot with two rewards adds two.
class QueueJournal final : public Services::LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromCustomRewards(const LevelRewards::LevelRewards& rewards) override {
        for (const auto& reward : rewards.freeRewards) queue.push_back(ToRewardConfig(*reward));
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
};

// Returns a task that is already complete, so SpinAndPresent goes straight on to release the
// buttons; opened counts the presentations.
class InstantPresenter final : public Services::Customization::IPresenterScreenOpener {
public:
    std::optional<engine::SharedTask<>> Open() override {
        ++opened;
        engine::CompletionSource<> done;
        done.TrySetResult();
        return done.GetTask();
    }
    int opened = 0;
};

// The screen on the root stack, its wheel filled from `slots`.
class WheelRun {
public:
    // Binds the fakes before the project starts and the screen is pushed, since the screen
    // resolves them when it is injected. The slots go in as JSON text, so the wheel's own parsing
    // is exercised too.
    explicit WheelRun(Json slots) {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(FakeRemoteConfig::Overrides{{"fortuneWheelSlots", slots.dump()}})));
        c.Bind<Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Services::AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Services::LevelsRewards::ILevelsRewardsService>(queue));
        c.Bind<Services::Customization::IPresenterScreenOpener>().FromInstance(
            std::static_pointer_cast<Services::Customization::IPresenterScreenOpener>(presenter));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        Navigation::RootNavigatorsSettings templates;
        // Uses the screen's own Prefab, so a test runs on the same hierarchy and references as the
        // game.
        templates.screens.templates = {Navigation::ScreenTemplate::Of<FortuneWheelScreen>(FortuneWheelScreen::Prefab())};
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        project.Start();
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        screen = screens->Push<FortuneWheelScreen>();
        // Gives the pushed screen time to run Start, which wires the buttons and sends "show".
        app.Frames(30);
    }
    // The destructor body runs before any member is destroyed, so the container is disposed while
    // the app, the project and the fakes still exist.
    ~WheelRun() { project.GetContainer()->Dispose(); }
    FortuneWheel& Wheel() { return *screen->_wheel.Get(); }
    FortuneWheelSlot& SlotAt(int i) { return *Wheel()._slots[static_cast<std::size_t>(i)].Get(); }
    // Flattens each event to its action and parameters. An event sent without parameters reads
    // "null", as in "show null", while a spin without rewards would read "{}".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) out.push_back(fmt::format("{} {}", e.action, e.parameters.dump()));
        return out;
    }
    bool Interactable(engine::Ref<engine::Button>& button) { return button.Get()->IsInteractable(); }

    // Declared first, so it is built before the project and destroyed after it.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<QueueJournal> queue = std::make_shared<QueueJournal>();
    std::shared_ptr<InstantPresenter> presenter = std::make_shared<InstantPresenter>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    FortuneWheelScreen* screen = nullptr;
};

// Looks at the object's own active flag, not at its parents; a missing part counts as off.
std::string Shown(engine::Component* part) {
    return part && part->GetGameObject()->ActiveSelf() ? "on" : "off";
}

TEST(FortuneWheelTest, SlotsShowWhatTheyHold) {
    // Four entries, one for each case: coins, several of one food, a jackpot, and a list with an
    // unsupported type in the middle. The slots after them have no entry.
    WheelRun run(Json::array({Slot({{0, "500"}}), Slot({{1, "Apple"}, {1, "Apple"}, {1, "Apple"}}),
                              Slot({{0, "5000"}}, true), Slot({{2, "Cyan"}, {4, "50"}, {0, "7"}})}));
    auto describe = [&](int i) {
        auto& slot = run.SlotAt(i);
        return fmt::format("coin {} item {} text {} '{}' jackpot {}", Shown(slot._coinImage.Get()),
                           Shown(slot._slotImage.Get()), Shown(slot._slotText.Get()), slot._slotText.Get()->GetText(),
                           slot._slotJackpot.Get()->ActiveSelf() ? "on" : "off");
    };
    EXPECT_EQ(describe(0), "coin on item off text on '500' jackpot off");
    EXPECT_EQ(describe(1), "coin off item on text on 'x3' jackpot off");
    // The jackpot entry holds 5000 coins, yet its label is hidden and still empty, because
    // SetJackpot never writes the text.
    EXPECT_EQ(describe(2), "coin off item off text off '' jackpot on");
    EXPECT_EQ(describe(3), "coin off item on text on 'x3' jackpot off");
    // Cyan soap is kept, type 4 ends the list, and the coins after it are never reached, which
    // leaves one reward.
    EXPECT_EQ(run.SlotAt(3).Rewards().freeRewards.size(), 1u) << "the list stops at a kind the wheel does not give";
    EXPECT_TRUE(run.SlotAt(4).Rewards().freeRewards.empty()) << "slots past the configuration stay empty";

    LevelRewards::LevelRewards coinsAndSoap;
    auto coins = std::make_shared<LevelRewards::CoinsLevelReward>();
    coins->amount = 500;
    auto soap = std::make_shared<LevelRewards::SoapLevelReward>();
    soap->soapType = Configs::RemoteConfig::Data::Soaps::SoapType::Cyan;
    // No food type is set, so the expected "Food_Apple" comes from the default value.
    auto food = std::make_shared<LevelRewards::FoodLevelReward>();
    coinsAndSoap.freeRewards = {coins, soap, food};
    EXPECT_EQ(FortuneWheelScreen::GetAnalyticsDictionaryForLevelRewards(coinsAndSoap).dump(),
              R"({"reward_0":"Coins_500","reward_1":"Soap_Cyan","reward_2":"Food_Apple"})");
}

TEST(FortuneWheelTest, SpinsRunForwardToTheSlotPlusTwoTurnsWithTwentyTicks) {
    Json slots = Json::array();
    // Slot i pays 10 * (i + 1) coins, so the amount tells which slot was paid: 10 for slot 0, 200
    // for slot 19.
    for (int i = 0; i < 20; ++i) slots.push_back(Slot({{0, std::to_string(10 * (i + 1))}}));
    WheelRun run(slots);
    std::optional<LevelRewards::LevelRewards> got;
    auto spin = [&](int index) {
        got.reset();
        // The lambda captures nothing and takes everything as parameters, because those are stored
        // in the coroutine frame. Captures would live in the temporary lambda, which is gone
        // before the spin ends.
        [](FortuneWheel& wheel, int i, std::optional<LevelRewards::LevelRewards>& out) -> engine::Task<> {
            out = co_await wheel.SpinTo(i);
        }(run.Wheel(), index, got).Forget();
    };
    // Slot 0 is centred 9 degrees off the pointer, so from rest the wheel stops at 720 - 9 = 711.
    // After 2.5 seconds it has to be well on its way but not there yet.
    spin(0);
    run.app.Seconds(2.5);
    EXPECT_GT(run.Wheel().Angle(), 300) << "halfway";
    EXPECT_LT(run.Wheel().Angle(), 711);
    run.app.Seconds(3);
    ASSERT_TRUE(got);
    EXPECT_FLOAT_EQ(run.Wheel().Angle(), 711);
    EXPECT_EQ(ToRewardConfig(*got->freeRewards.at(0)).value(), "10");
    // The count may fall one short of twenty.
    EXPECT_GE(run.Wheel().Ticks(), 19);
    EXPECT_LE(run.Wheel().Ticks(), 20);
    spin(19);
    run.app.Frames(2);
    // 711 less one full turn is 351, so the second spin starts there; any lower angle would mean
    // turning back.
    EXPECT_GE(run.Wheel().Angle(), 351) << "from 711 normalised, never backwards";
    run.app.Seconds(5.5);
    ASSERT_TRUE(got);
    // Slot 19 needs 333 degrees, and with two full turns added that is 1053.
    EXPECT_FLOAT_EQ(run.Wheel().Angle(), 1053);
    EXPECT_EQ(ToRewardConfig(*got->freeRewards.at(0)).value(), "200");
}

TEST(FortuneWheelTest, AFreeSpinThenAPaidOneWhoseFailedAdvertChangesNothing) {
    WheelRun run(Json::array({Slot({{0, "500"}, {2, "Cyan"}})}));  // one filled slot: every spin lands there
    run.screen->HandleSpinPress();
    // The second press must be ignored; otherwise the queue would hold four rewards below instead
    // of two.
    run.screen->HandleSpinPress();
    EXPECT_FALSE(run.Interactable(run.screen->_tryAgainButton)) << "off while spinning";
    EXPECT_FALSE(run.Interactable(run.screen->_noThanksButton));
    // Long enough for the spin, the 600 ms pause and the presentation, which takes no time here.
    run.app.Seconds(6);
    EXPECT_EQ(run.queue->queue.size(), 2u) << "one free spin";
    EXPECT_EQ(run.presenter->opened, 1);
    EXPECT_TRUE(run.Interactable(run.screen->_tryAgainButton));

    run.screen->HandleTryAgainPress();
    EXPECT_FALSE(run.Interactable(run.screen->_tryAgainButton)) << "off from the press";
    EXPECT_FALSE(run.Interactable(run.screen->_noThanksButton)) << "the screen cannot be left mid-advert";
    // Both presses come while the advert is open. A second advert would add a placement, and
    // leaving would add a "close" event to the final list.
    run.screen->HandleTryAgainPress();
    run.screen->HandleNoThanksPress();
    EXPECT_EQ(run.ads->placements, std::vector<std::string>{"fortuneWheelTryAgain"});
    run.ads->pending->TrySetResult(false);
    // Lets the waiting routine resume and give the buttons back; the queue must still hold only
    // the free spin's two rewards.
    run.app.Frames(2);
    EXPECT_TRUE(run.Interactable(run.screen->_tryAgainButton));
    EXPECT_TRUE(run.Interactable(run.screen->_noThanksButton));
    EXPECT_EQ(run.queue->queue.size(), 2u);

    run.screen->HandleTryAgainPress();
    // The new press made a new source, so this settles the second advert and not the one that
    // already failed.
    run.ads->pending->TrySetResult(true);
    run.app.Seconds(6);
    EXPECT_EQ(run.queue->queue.size(), 4u);
    run.screen->HandleNoThanksPress();
    run.app.Frames(30);
    // The wheel was the only screen on the stack, so popping it leaves no current screen.
    EXPECT_EQ(run.screens->GetCurrent(), nullptr);
    const std::string rewards = R"({"reward_0":"Coins_500","reward_1":"Soap_Cyan"})";
    // The full order of events also proves that the failed advert was not reported.
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"show null", "free_spin " + rewards,
                                                      "try_again_rewarded_completed " + rewards, "close null"}));
}

// An entry counts as filled only through a reward the wheel can give, so a list holding nothing
// but type 4 is not enough.
TEST(FortuneWheelTest, WithoutFilledSlotsThereIsNothingToSpinFor) {
    FakeRemoteConfig none(FakeRemoteConfig::Overrides{{"fortuneWheelSlots", Json::array({Slot({{4, "10"}})}).dump()}});
    EXPECT_FALSE(FortuneWheel::HasFilledSlots(none));
    // Text that is not valid JSON has to give false, not an exception.
    FakeRemoteConfig unreadable(FakeRemoteConfig::Overrides{{"fortuneWheelSlots", "[{"}});
    EXPECT_FALSE(FortuneWheel::HasFilledSlots(unreadable));
    // One filled slot is enough, even behind an empty one.
    FakeRemoteConfig one(FakeRemoteConfig::Overrides{{"fortuneWheelSlots", Json::array({Slot({}), Slot({{1, "Apple"}})}).dump()}});
    EXPECT_TRUE(FortuneWheel::HasFilledSlots(one));
}

}  // namespace
}  // namespace Game::Progression::FortuneWheel
