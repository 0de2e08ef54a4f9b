/*
 * Drives the presenter through real navigators and a real signal bus, and checks when the rate-us
 * modal reaches the modals queue. RateUsBed binds everything, starts the container and fires the
 * app-bootstrapped signal, after which a test raises switches and games-screen events and lets
 * frames pass. Frames matter because the presenter queues from a polled wait. One table of input
 * rows covers the counting; the single tests cover waiting, disposal and an answer given in
 * mid-run.
 */
#include "ads/rateus/RateUsPresenterService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/rateus/RateUsModal.h"
#include "ads/rateus/RateUsModalPrefab.h"
#include "foundation/app/rateus/IRateUsService.h"
#include "customization/presenter/PresenterScreen.h"
#include "engine/data/KeyValueStore.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "ads/rateus/RateUsPresenterServiceInstaller.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "home/contexts/ContextControlSystem.h"
#include "progression/levelup/LevelUpScreen.h"

namespace Services::RateUs {
namespace {

using Ads::RateUs::RateUsModal;
using Game::Contexts::ContextController::ContextControlSystem;
using Game::Services::MiniGames::GamesScreenShownEvent;
using Navigation::NavigatorsIds;
using Navigation::Testing::TestScreenTemplate;
using UI::Root::ScreensNavigator::Screens::LevelUp::LevelUpScreen;
using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;

// A screen the presenter does not wait for, used as the stack's base and as a cover over others.
class PlainScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<PlainScreen> TypeName{"Test.PlainScreen"};
};
// A kind of presenter screen, as a fortune-wheel reward reveal might be.
class WheelPresenterScreen : public PresenterScreen {
public:
    static constexpr Navigation::ScreenTypeName<WheelPresenterScreen> TypeName{"Test.WheelPresenterScreen"};
};
// Stands for any modal that is not the rate-us one, to keep the queue busy.
class OtherModal : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<OtherModal> TypeName{"Test.OtherModal"};
};

// A remote configuration that answers the presenter's two keys with the given targets and any
// other key with 0.
class Targets final : public RemoteConfig::IRemoteConfigService {
public:
    Targets(std::int64_t switches, std::int64_t games) : switches_(switches), games_(games) {}
    engine::SharedTask<> InitializationAwaiter() override { return engine::Task<>::CompletedTask().Share(); }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        if (key == "numberOfSwitchBeforeRateUs") return TirvelSdk::ParameterVariant(switches_);
        if (key == "gamesScreenShownBeforeRateUs") return TirvelSdk::ParameterVariant(games_);
        return TirvelSdk::ParameterVariant(0);
    }
    bool HasValue(std::string_view) const override { return true; }

private:
    std::int64_t switches_;
    std::int64_t games_;
};

// Shows whether a review was requested, which should follow from a press in the modal and not from
// queueing it.
class CountingRateUs final : public IRateUsService {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

// The root screens stack and modals queue as the game binds them, the presenter, and the app-bootstrapped
// signal fired as the app bootstrap does.
class RateUsBed {
public:
    // Prepares the store, bindings and navigators, then starts the container, then fires the
    // bootstrapped signal. The targets are read on that signal, so a test begins with them in
    // force and both counts at 0.
    RateUsBed(std::int64_t switchTarget, std::int64_t gamesTarget, int storedRateUs = 0) {
        // Has to come before the start, as the presenter reads the answer when it is injected. A 0
        // leaves the key absent.
        if (storedRateUs) store->SetInt("rateUs", storedRateUs);
        auto& c = bed.Container();
        c.Install<engine::SignalBusInstaller>();
        // Both signals are declared before the container starts, when the presenter subscribes to
        // them.
        c.DeclareSignal<Bootstrap::AppBootstrappedSignal>();
        c.DeclareSignal<GamesScreenShownEvent>();
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<IRateUsService>().FromInstance(std::static_pointer_cast<IRateUsService>(rateUs));
        c.Bind<RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<RemoteConfig::IRemoteConfigService>(
                std::make_shared<Targets>(switchTarget, gamesTarget)));
        bed.AddStack(NavigatorsIds::RootScreens,
                     {TestScreenTemplate<PlainScreen>("PlainScreen"), TestScreenTemplate<LevelUpScreen>("LevelUpScreen"),
                      TestScreenTemplate<PresenterScreen>("PresenterScreen"),
                      TestScreenTemplate<WheelPresenterScreen>("WheelPresenterScreen")});
        bed.AddQueue(NavigatorsIds::RootModals,
                     {Navigation::ScreenTemplate::Of<RateUsModal>(Ads::RateUs::RateUsModalPrefab()),
                      TestScreenTemplate<OtherModal>("OtherModal")});
        c.Install<RateUsPresenterServiceInstaller>();
        bed.Start();
        bus = c.Resolve<engine::SignalBus>();
        screens = bed.Stack(NavigatorsIds::RootScreens);
        modals = bed.Queue(NavigatorsIds::RootModals);
        // Puts a screen that does not block on the stack, so a prompt is held back only by what a
        // test adds.
        screens->Push<PlainScreen>();
        bus->Fire<Bootstrap::AppBootstrappedSignal>();
    }
    ~RateUsBed() { bed.project.GetContainer()->Dispose(); }

    // Raised through the static event, so it reaches every presenter subscribed at that moment,
    // not just the bed's own.
    void Switch(bool byButtons) {
        Game::Contexts::ContextController::ContextChangeEventInfo info;
        info.IsChangedByButtons = byButtons;
        ContextControlSystem::RaiseContextChanged(info);
    }
    void GamesScreen(bool afterInterstitial) { bus->Fire(GamesScreenShownEvent{afterInterstitial}); }
    void Frames(int n) { bed.app.Frames(n); }
    // How many rate-us modals have been queued so far, dequeuing each as a player would close it.
    int TakeRateUsModals() {
        int n = 0;
        while (modals->GetQueueSize() > 0) {
            // The comparison adds 1 for a rate-us modal and 0 for another kind, which is dequeued
            // but not counted.
            n += dynamic_cast<RateUsModal*>(modals->GetCurrent()) != nullptr;
            modals->Dequeue();
            // A second prompt may still be waiting for this modal to go. The frame lets it be
            // queued, and the loop then counts it too.
            Frames(1);
        }
        return n;
    }

    Navigation::Testing::NavigatorTestBed bed;
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<CountingRateUs> rateUs = std::make_shared<CountingRateUs>();
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<Navigation::QueueNavigator> modals;
};

enum class Input { SwitchByButtons, SwitchOtherwise, Games, GamesAfterInter };

// One run of the presenter: its targets, the stored answer, the inputs in order, and the
// positions, from 0, at which a prompt is expected.
struct PromptCase {
    const char* name;
    std::int64_t switchTarget;
    std::int64_t gamesTarget;
    int storedRateUs;
    std::vector<Input> inputs;
    std::vector<int> queuedAfter;  // input positions after which a rate-us modal was queued
};

class RateUsPromptTest : public ::testing::TestWithParam<PromptCase> {};

// Empties the queue after each input, so a prompt is credited to the input that caused it and does
// not hold back the next.
TEST_P(RateUsPromptTest, QueuesTheModalExactlyWhenACountReachesItsTarget) {
    const PromptCase& c = GetParam();
    RateUsBed bed(c.switchTarget, c.gamesTarget, c.storedRateUs);
    std::vector<int> queuedAfter;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        switch (c.inputs[i]) {
            case Input::SwitchByButtons: bed.Switch(true); break;
            case Input::SwitchOtherwise: bed.Switch(false); break;
            case Input::Games: bed.GamesScreen(false); break;
            case Input::GamesAfterInter: bed.GamesScreen(true); break;
        }
        // With nothing blocking, one frame is enough for the wait to end and queue the modal.
        bed.Frames(1);
        const int queued = bed.TakeRateUsModals();
        EXPECT_LE(queued, 1);
        if (queued) queuedAfter.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(queuedAfter, c.queuedAfter);
    EXPECT_EQ(bed.rateUs->requests, 0) << "queueing asks for no review";
}

constexpr auto B = Input::SwitchByButtons;
constexpr auto O = Input::SwitchOtherwise;
constexpr auto G = Input::Games;
constexpr auto I = Input::GamesAfterInter;

// Positions count from 0. In the second row the button switches stand at 1, 3, 4, 6 and 9, so the
// fifth asks at 9. In the third, the switch target is met at 4 and the third games screen comes at
// 7, showing that the two counts are separate.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsPromptTest,
    ::testing::Values(
        PromptCase{"FifthButtonSwitchOnly", 5, 3, 0, {B, B, B, B, B, B, B}, {4}},
        PromptCase{"SwitchesNotMadeByButtonsDoNotCount", 5, 3, 0, {O, B, O, B, B, O, B, O, O, B, O}, {9}},
        PromptCase{"ThirdGamesScreenQueuesAgainInTheSameRun", 5, 3, 0, {B, B, B, B, B, G, G, G, G}, {4, 7}},
        PromptCase{"GamesScreenAfterAnInterstitialDoesNotCount", 5, 3, 0, {G, I, G, I, I, G}, {5}},
        PromptCase{"TargetZeroNeverAsks", 0, 0, 0, {B, B, G, G, B, G}, {}},
        PromptCase{"TargetOneAsksAtTheFirst", 1, 1, 0, {O, B, B, I, G, G}, {1, 4}},
        PromptCase{"CompletedInAnEarlierRun", 1, 1, 1, {B, G, B, G}, {}}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

// Compares two presenters that hear the same events, one with targets of 1 and one whose targets
// are still 0.
TEST(RateUsPresenterTest, TargetsAreZeroUntilTheAppHasBootstrapped) {
    RateUsBed bed(1, 1);
    // A second presenter made before the app-bootstrapped signal sees no targets.
    auto early = bed.bed.Container().Instantiate<RateUsPresenterService>();
    bed.Switch(true);
    bed.GamesScreen(false);
    bed.Frames(1);
    // Two prompts come from the bed's presenter, one for each target. The other has counted the
    // switch as well, but 1 does not equal its target of 0.
    EXPECT_EQ(bed.TakeRateUsModals(), 2) << "only the bootstrapped presenter queued";
    EXPECT_EQ(early->SwitchStateCount(), 1);
    // Its listener on the static event holds a bare pointer to it, so it is removed before the
    // presenter is destroyed.
    early->Dispose();
}

// The presenter keeps the answer it read when injected. The modal stores 1 here, yet the
// games-screen target still queues a second prompt.
TEST(RateUsPresenterTest, ACompletionDuringTheRunDoesNotStopThisRunsLaterTarget) {
    RateUsBed bed(1, 1);
    bed.Switch(true);
    bed.Frames(1);
    ASSERT_EQ(bed.modals->GetQueueSize(), 1);
    auto* modal = dynamic_cast<RateUsModal*>(bed.modals->GetCurrent());
    ASSERT_NE(modal, nullptr);
    bed.Frames(1);
    // Called directly, without a tap, and twice in a row with no frame between, so only the
    // modal's own guard can stop the second.
    modal->HandleRateUsClick();
    modal->HandleRateUsClick();
    EXPECT_EQ(bed.rateUs->requests, 1) << "a double tap asks once";
    EXPECT_EQ(bed.store->GetInt("rateUs"), 1);
    EXPECT_EQ(bed.modals->GetQueueSize(), 0);
    // Read once at construction: the games-screen target still asks in this run.
    bed.GamesScreen(false);
    bed.Frames(1);
    EXPECT_EQ(bed.TakeRateUsModals(), 1);
}

// Holds a prompt behind the given screen. The switch target is 1 and the games target 0, so
// exactly one prompt can come.
template <class TScreen>
void WaitsBehindScreen() {
    RateUsBed bed(1, 0);
    bed.screens->Push<TScreen>();
    bed.Switch(true);
    bed.Frames(5);
    EXPECT_EQ(bed.modals->GetQueueSize(), 0) << "waits while the screen is current";
    bed.screens->Pop();
    // Popping the screen queues nothing by itself; the wait looks again on the next frame's
    // update.
    EXPECT_EQ(bed.modals->GetQueueSize(), 0);
    bed.Frames(1);
    EXPECT_EQ(bed.modals->GetQueueSize(), 1) << "queued on the first frame after it is gone";
}

TEST(RateUsPresenterTest, WaitsBehindALevelUpScreen) { WaitsBehindScreen<LevelUpScreen>(); }
TEST(RateUsPresenterTest, WaitsBehindTheRewardPresenter) { WaitsBehindScreen<PresenterScreen>(); }
// The screen derives from the presenter screen, so this fails if the check compares exact types.
TEST(RateUsPresenterTest, WaitsBehindAKindOfRewardPresenter) { WaitsBehindScreen<WheelPresenterScreen>(); }

// Only the other modal should hold the prompt back: the level-up screen is on the stack, but a
// plain screen covers it.
TEST(RateUsPresenterTest, WaitsBehindAModalAndIsNotBlockedByACoveredScreen) {
    RateUsBed bed(1, 0);
    bed.screens->Push<LevelUpScreen>();
    bed.screens->Push<PlainScreen>();
    bed.modals->Enqueue<OtherModal>();
    bed.Switch(true);
    bed.Frames(5);
    // The one entry is the other modal. After it is dequeued, the one entry is the rate-us modal,
    // so the size alone would not tell them apart.
    EXPECT_EQ(bed.modals->GetQueueSize(), 1);
    bed.modals->Dequeue();
    bed.Frames(1);
    ASSERT_EQ(bed.modals->GetQueueSize(), 1) << "a level-up screen below the current one does not hold it";
    EXPECT_NE(dynamic_cast<RateUsModal*>(bed.modals->GetCurrent()), nullptr);
}

// The level-up screen keeps the wait running until Dispose cancels it, so popping the screen
// afterwards must queue nothing.
TEST(RateUsPresenterTest, AWaitEndsQuietlyWhenThePresenterIsDisposed) {
    auto bed = std::make_unique<RateUsBed>(1, 0);
    bed->screens->Push<LevelUpScreen>();
    bed->Switch(true);
    bed->Frames(2);
    // Bound as a single instance, so this is the same presenter that is waiting.
    auto presenter = bed->bed.Container().Resolve<RateUsPresenterService>();
    presenter->Dispose();
    bed->screens->Pop();
    // One frame would do for a live wait to queue the modal, so three leave no doubt that it has
    // ended.
    bed->Frames(3);
    EXPECT_EQ(bed->modals->GetQueueSize(), 0);
    bed->Switch(true);
    // The first switch was counted before Dispose; the second must not reach the presenter.
    EXPECT_EQ(presenter->SwitchStateCount(), 1) << "no longer listening";
}

}  // namespace
}  // namespace Services::RateUs
