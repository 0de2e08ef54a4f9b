/*
 * Drives the balloon and side presents on an offscreen screen, with fake services that answer only
 * what a test tells them. OffscreenUi prepares drawing, input and the event system. BalloonTest
 * and SidePresentTest then bind their fakes into the test bed's container before starting it. The
 * fixtures share those fakes with the views, so a test can finish an advert, flip the tutorial or
 * stop a timer mid-run and read back what was asked. Time moves in explicit frames and seconds,
 * and the checks sit just before and just after each expected moment.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "engine/di/ObjectInjection.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/MoodScreen.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "progression/fortunewheel/FortuneWheelScreen.h"
#include "progression/presents/BalloonPresent.h"
#include "progression/presents/IPresentService.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/PresentInstaller.h"
#include "progression/presents/SidePresent.h"

namespace Game::Services::Presents {
namespace {

using Game::Properties::Testing::FakeRemoteConfig;
using Json = nlohmann::ordered_json;
using UI::Scenes::Quorbeline::Screens::EnergyScreen;
using UI::Scenes::Quorbeline::Screens::MoodScreen;

// Stands for a screen that is not a need screen: pushing it over MoodScreen or EnergyScreen counts
// as leaving, and it lies on the stack first so that no wait begins before the test pushes a need
// screen.
class OtherScreen final : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<OtherScreen> TypeName{"Test.OtherScreen"};
};

class Tutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    // Answers the same for whichever step is asked, so the one flag opens or closes the tutorial
    // gate.
    bool IsStepCompleted(::Services::Tutorial::TutorialStep) override { return miniGameClosed; }
    void SetStepCompleted(::Services::Tutorial::TutorialStep) override {}
    // Stays true even when miniGameClosed is false, so a test that flips the flag changes the step
    // answer alone.
    bool IsGameFlowTutorialCompleted() override { return true; }
    bool miniGameClosed = true;
};

// An advert that stays open until the test completes pending with true for watched or false for
// failed. Before the first request pending is null, so it may be completed only after a press has
// reached the service.
class HeldAds final : public AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        // Recorded before the wait, so requests can be counted while the advert is still open.
        placements.push_back(placement);
        pending = std::make_shared<engine::CompletionSource<bool>>();
        // The coroutine holds its own reference, because the next request replaces pending and
        // would otherwise let go of the source this one still waits on.
        auto mine = pending;
        co_return co_await mine->GetTask();
    }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    std::vector<std::string> placements;
    std::shared_ptr<engine::CompletionSource<bool>> pending;
};

// Its queue starts empty and enqueued rewards are dropped, so no level reward interferes with the
// wheel. The queue is a member because RewardConfigsQueue returns a reference to it.
class NoQueue final : public LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromCustomRewards(const PresentRewards&) override {}
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
};

// Drawn offscreen on a phone-sized screen, so taps go through the event system as a player's would.
class OffscreenUi : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment, so a run can choose another
        // one from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // PET_ASSETS_DIR has to be a string literal, since it is joined to the path at compile
        // time.
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A failure here is fatal to the set-up, and gtest then skips the test body.
        ASSERT_TRUE(bed.app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) << error;
        // Has to match the drawing size above, because Tap hands positions taken from the widgets
        // straight to the input.
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        engine::UiFactory::CreateEventSystem();
    }
    // Taps the middle of the part, found as the midpoint of two opposite corners: (100, 200) and
    // (180, 260) give (140, 230). The part's object needs a RectTransform. Two frames follow so
    // that the tap is handled before the caller checks anything.
    void Tap(engine::Component* part) {
        const auto c = part->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        bed.app.app().Extension<engine::InputSimulator>().Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        bed.app.Frames(2);
    }
    Navigation::Testing::NavigatorTestBed bed;
};

class BalloonTest : public OffscreenUi {
protected:
    // Called by each test rather than from SetUp, so that a test can choose the wheel slots before
    // the configuration is bound. The default is one ordinary slot with one reward, enough for the
    // balloon to be allowed.
    void Start(Json slots = Json::array({Json{{"isJackpot", false},
                                              {"rewardsConfig", {{"rewards", Json::array({Json{{"type", 0}, {"value", "50"}}})}}}}})) {
        bed.AddStack(Navigation::NavigatorsIds::Quorbeline,
                     {Navigation::Testing::TestScreenTemplate<MoodScreen>("MoodScreen"),
                      Navigation::Testing::TestScreenTemplate<EnergyScreen>("EnergyScreen"),
                      Navigation::Testing::TestScreenTemplate<OtherScreen>("Other")});
        // Only the wheel can be opened on this stack and nothing is pushed here, so a null current
        // screen on root means the wheel has not opened.
        bed.AddStack(Navigation::NavigatorsIds::RootScreens,
                     {Navigation::Testing::TestScreenTemplate<Game::Progression::FortuneWheel::FortuneWheelScreen>("Wheel")});
        auto& c = bed.Container();
        c.Install<engine::SignalBusInstaller>();
        // The override is JSON text, so the slots are dumped first; an empty array becomes "[]".
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(FakeRemoteConfig::Overrides{{"fortuneWheelSlots", slots.dump()}})));
        // The cast makes the pointer match the bound interface while still sharing the fixture's
        // object, so what the test later does to ads is what the balloon sees.
        c.Bind<AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<LevelsRewards::ILevelsRewardsService>(std::make_shared<NoQueue>()));
        // Comes after every binding and before the stacks are fetched and the first screen is
        // pushed.
        bed.Start();
        home = bed.Stack(Navigation::NavigatorsIds::Quorbeline);
        root = bed.Stack(Navigation::NavigatorsIds::RootScreens);
        home->Push<OtherScreen>();
        bed.app.Frames(2);
        balloon = BalloonPresent::Create();
        // The balloon is created after the container has started, so it is injected by hand, from
        // its parent object, and then given two frames before a test looks at it.
        engine::InjectGameObject(c, balloon->GetTransform()->GetParent()->GetGameObject());
        bed.app.Frames(2);
    }
    float Height() const { return balloon->_rectTransform.Get()->GetAnchoredPosition().y; }
    void Wheel() { Tap(balloon->_presentButton.Get()); }
    // Keeps the balloon's own analytics events in the order they were logged, as
    // "category/action", so that one comparison checks their number, order and names.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.category == "present_balloon") out.push_back(e.category + "/" + e.action);
        return out;
    }

    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<Navigation::StackNavigator> home, root;
    // Null until Start has run, and not owned by the fixture.
    BalloonPresent* balloon = nullptr;
};

TEST_F(BalloonTest, RisesTwoSecondsAfterANeedScreenComesAndKeepsRisingAcrossNeedScreens) {
    Start();
    const float start = Height();
    home->Push<MoodScreen>();
    // 1.9 s and then 0.3 s more make 2.2 s, so the two checks lie on either side of the two-second
    // wait.
    bed.app.Seconds(1.9);
    // Compared exactly, since not even a small movement is allowed during the wait.
    EXPECT_EQ(Height(), start);
    bed.app.Seconds(0.3);
    EXPECT_TRUE(balloon->IsRising());
    bed.app.Seconds(3);
    const float risen = Height();
    EXPECT_GT(risen, start);
    home->Push<EnergyScreen>();
    bed.app.Seconds(3);
    EXPECT_GT(Height(), risen) << "a second need screen does not restart the rise";
    // A rise that restarted on the second need screen would log a second show.
    EXPECT_EQ(Shown(), std::vector<std::string>{"present_balloon/show"});
    bed.app.Seconds(15);
    EXPECT_NEAR(Height(), balloon->_endHeight, 0.5f) << "it stays at the top";
}

TEST_F(BalloonTest, LeavingWithinTheWaitCancelsTheRiseAndNothingStartsBeforeTheFirstMiniGame) {
    Start();
    home->Push<MoodScreen>();
    // Leaves halfway through the wait; the three seconds after it run past the moment the rise
    // would have begun.
    bed.app.Seconds(1);
    home->Push<OtherScreen>();
    bed.app.Seconds(3);
    EXPECT_FALSE(balloon->IsRising());
    EXPECT_TRUE(Shown().empty());

    // The fake is shared with the balloon, so the change counts from the next need screen on,
    // without a new Start.
    tutorial->miniGameClosed = false;
    home->Push<EnergyScreen>();
    bed.app.Seconds(3);
    EXPECT_FALSE(balloon->IsRising());
    EXPECT_FALSE(balloon->IsShowing());
}

TEST_F(BalloonTest, AFailedAdvertAfterTheGiftLetsItRiseAgainAndAWatchedOneOpensTheWheelOnce) {
    Start();
    home->Push<MoodScreen>();
    // The wait takes two of these six seconds; the rest lets the balloon rise to where its button
    // can be tapped.
    bed.app.Seconds(6);
    Wheel();
    Wheel();
    bed.app.Seconds(1);
    ASSERT_EQ(ads->placements, std::vector<std::string>{"baloonPresent"}) << "one press per rise";
    // Ends the first advert as failed: the wheel stays shut and the two-second wait begins anew.
    ads->pending->TrySetResult(false);
    bed.app.Frames(2);
    EXPECT_EQ(root->GetCurrent(), nullptr);
    bed.app.Seconds(1.9);
    EXPECT_FALSE(balloon->IsRising());
    bed.app.Seconds(0.3);
    EXPECT_TRUE(balloon->IsRising()) << "from the start again after two seconds";
    bed.app.Seconds(5);
    Wheel();
    // Lets the second request arrive first; until then pending is still the finished source of the
    // failed advert, and completing that again would do nothing.
    bed.app.Seconds(1);
    ads->pending->TrySetResult(true);
    bed.app.Frames(2);
    EXPECT_NE(dynamic_cast<Game::Progression::FortuneWheel::FortuneWheelScreen*>(root->GetCurrent()), nullptr);
    EXPECT_EQ(ads->placements.size(), 2u);
    // One show for each rise, and a completed reward only for the watched advert; the failed one
    // leaves no event of its own.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"present_balloon/show", "present_balloon/show",
                                                 "present_balloon/open_reward_completed"}));
}

TEST_F(BalloonTest, TappingTheBalloonPopsItAndTakesItAwayWithoutTheWheel) {
    Start();
    home->Push<MoodScreen>();
    bed.app.Seconds(6);
    Tap(balloon->_balloonImage.Get());
    bed.app.Seconds(0.4);
    EXPECT_NEAR(balloon->_balloonImage.Get()->GetColor().a, 0, 0.01f) << "popped";
    // 0.4 s and 4 s make 4.4 s since the pop, still under five; the next 1.5 s bring it to 5.9 s.
    bed.app.Seconds(4);
    EXPECT_TRUE(balloon->GetGameObject()->ActiveSelf());
    bed.app.Seconds(1.5);
    EXPECT_FALSE(balloon->GetGameObject()->ActiveSelf()) << "taken away five seconds after the pop";
    EXPECT_TRUE(ads->placements.empty());
    EXPECT_EQ(root->GetCurrent(), nullptr);
    // Leaves and comes back, then waits longer than the two seconds that would normally start a
    // rise.
    home->Push<OtherScreen>();
    home->Push<MoodScreen>();
    bed.app.Seconds(3);
    EXPECT_FALSE(balloon->IsShowing()) << "gone for the visit";
}

TEST_F(BalloonTest, WithoutAFilledWheelSlotThereIsNoBalloon) {
    Start(Json::array());
    EXPECT_FALSE(balloon->CanBeShown());
    EXPECT_FALSE(balloon->GetGameObject()->ActiveSelf());
}

// A present service that only holds a present and its timer.
class HeldPresent final : public IPresentService {
public:
    void Bootstrap() override {}
    std::shared_ptr<const PresentRewards> LevelRewards() const override { return rewards; }
    std::shared_ptr<Utils::Timers::Timer> DisappearTimer() const override { return timer; }
    engine::Task<> ClaimPresent() override {
        ++claims;
        co_return;
    }
    std::shared_ptr<const PresentRewards> rewards;
    std::shared_ptr<Utils::Timers::Timer> timer = std::make_shared<Utils::Timers::Timer>(10);
    int claims = 0;
};

class SidePresentTest : public OffscreenUi {
protected:
    // Replaces the base set-up, so it calls that first. The service and signal are bound before
    // the installer that uses them, and the view is looked up by its object name once the
    // container has started.
    void SetUp() override {
        OffscreenUi::SetUp();
        auto& c = bed.Container();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<PresentAssignedSignal>().OptionalSubscriber();
        c.Bind<IPresentService>().FromInstance(std::static_pointer_cast<IPresentService>(present));
        installer = PresentInstaller::CreateSidePresent(20);
        c.Install(*installer);
        engine::InjectGameObject(c, installer->GetGameObject());
        bed.Start();
        view = installer->GetGameObject()->GetTransform()->Find("SidePresent")->GetGameObject()->GetComponent<SidePresent>();
    }
    // The rewards and the running timer are put in place before the signal is fired, so whoever
    // handles it finds the new present already there. Setting the time again gives a second offer
    // its full ten seconds after the first has run out.
    void Offer(PresentRewards rewards) {
        present->rewards = std::make_shared<const PresentRewards>(std::move(rewards));
        present->timer->SetupTime(10);
        present->timer->Start();
        bed.Container().Resolve<engine::SignalBus>()->Fire<PresentAssignedSignal>();
        bed.app.Frames(1);
    }
    float GiftAlpha() const { return view->_present.Get()->GetColor().a; }
    // The contents fade as a group, so their alpha is read from the CanvasGroup and not from a
    // picture's colour as with the gift.
    float PreviewAlpha() const { return view->_previewGroup.Get()->GetAlpha(); }

    std::shared_ptr<HeldPresent> present = std::make_shared<HeldPresent>();
    PresentInstaller* installer = nullptr;
    SidePresent* view = nullptr;
};

TEST_F(SidePresentTest, SlidesInWithTheGiftThenItsContentsAndEmptiesItsRing) {
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "nothing before the first present";
    bed.app.Frame();  // the container's tick list runs the timer
    PresentRewards coins;
    auto reward = std::make_shared<Game::Progression::LevelRewards::CoinsLevelReward>();
    reward->amount = 2000;
    coins.freeRewards = {reward};
    // The fake service does not tick its timer, so the test hands it to the container; without
    // this the ten seconds would never run down.
    bed.Container().AddTickable(present->timer);
    Offer(coins);
    ASSERT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->_text.Get()->GetText(), "2000");
    EXPECT_EQ(view->_preview.Get()->GetSprite(), view->_coinsSprite);
    bed.app.Seconds(1.4);
    EXPECT_NEAR(GiftAlpha(), 1, 0.01f);
    EXPECT_NEAR(PreviewAlpha(), 0, 0.01f);
    bed.app.Seconds(1.6);  // 3 s: the gift faded out, the contents half in
    EXPECT_NEAR(GiftAlpha(), 0, 0.01f);
    EXPECT_NEAR(PreviewAlpha(), 1, 0.01f);
    bed.app.Seconds(2);  // 5 s: the ring at half time
    // Five of ten seconds leave 0.5 of the ring. The tolerance of 0.02 is worth 0.2 s, which takes
    // in the extra frame run by Offer.
    EXPECT_NEAR(view->_fillImage.Get()->GetFillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(view->_rectTransform.Get()->GetAnchoredPosition().x, SidePresent::SHOWN_X, 0.5f);
    bed.app.Seconds(2);  // 7 s: the contents gone, the gift back
    EXPECT_NEAR(PreviewAlpha(), 0, 0.01f);
    EXPECT_NEAR(GiftAlpha(), 1, 0.01f);
    Tap(view->_present.Get());
    // The fake claim leaves the timer running, so the view's hiding below comes from the time
    // running out: 7 s and 4 s pass the ten.
    EXPECT_EQ(present->claims, 1);
    bed.app.Seconds(4);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "hidden when the time is up";

    PresentRewards soaps;
    // Three single soaps show as their count, "3", whereas the coins above show their amount.
    for (int i = 0; i < 3; ++i) soaps.freeRewards.push_back(std::make_shared<Game::Progression::LevelRewards::SoapLevelReward>());
    Offer(soaps);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->_text.Get()->GetText(), "3");
    // Stopped almost at once after the offer, so the hiding can't come from the ten seconds
    // running out.
    present->timer->Stop(false);
    bed.app.Seconds(1);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "a watched advert's stop hides it";
}

}  // namespace
}  // namespace Game::Services::Presents
