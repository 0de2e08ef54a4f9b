/*
 * Runs the shop's payment call against the real coins service and a real modals queue, with fake
 * ads and a fake remote config in place of the outside world. Every test builds a ShopRun, starts
 * a payment, steps the app a few frames, answers the pop-up if one is up, then steps again and
 * compares the result, the balance and the ad placements asked for. The frames matter: payments
 * and modals are asynchronous, so the queue is inspected only after the app has advanced. An empty
 * result is an outcome too and means that the payment never finished.
 */
#include "pet/shops/ShopsService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "minigames/framework/PlayMiniGameModal.h"
#include "minigames/framework/PlayMiniGameModalOpener.h"
#include "pet/currency/CurrencyService.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/shops/ShopsServiceInstaller.h"
#include "progression/rewardmodal/RewardModal.h"
#include "progression/rewardmodal/RewardModalOpener.h"

namespace Game::Services::Shops {
namespace {

using Configs::RemoteConfig::Data::Shops::ShopPrice;
using Game::MiniGames::PlayMiniGameModal;
using Progression::RewardModal::RewardModal;
using Game::Properties::Testing::FakeRemoteConfig;

// Stands in for the ads: a rewarded ad ends at once with the value of watched, which a test sets
// before the ad is asked for.
class FakeAds final : public AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        // Recorded before the outcome is known, so an ad that was not watched to its end is listed
        // as well, and the order of the list is the order of the requests.
        placements.push_back(placement);
        co_return watched;
    }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    bool watched = true;
    std::vector<std::string> placements;
};

// Turns a task's result into a value a test can look at later. The optional stays empty while the
// payment waits or when it is cancelled, which tells "no answer yet" from a refusal. It is held by
// reference, so it has to outlive the task.
engine::Task<> Capture(engine::Task<bool> task, std::optional<bool>& out) { out = co_await task; }

// What the test does with the reward pop-up. CancelCaller first cancels the code waiting for the
// payment and then watches the ad, so the pop-up itself still runs to its end.
enum class PopUp { None, Watch, Close, CancelCaller };

// The shop over the real coins service and the root modals queue, whose two help modals are bare
// screens here: the test answers them itself.
class ShopRun {
public:
    ShopRun(int balance, bool isMiniGameModal)
        : remote(std::make_shared<FakeRemoteConfig>(FakeRemoteConfig::Overrides{{"isMiniGameModal", isMiniGameModal}})) {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        // The container and this fixture share the same fake objects, so a test can change the
        // remote values or the ad outcome after construction and the services will see it.
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remote));
        c.Bind<AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<AdsMonetization::IAdsMonetizationService>(ads));
        Navigation::RootNavigatorsSettings settings;
        settings.modals.templates = {Navigation::Testing::TestScreenTemplate<RewardModal>("RewardModal"),
                                     Navigation::Testing::TestScreenTemplate<PlayMiniGameModal>("PlayMiniGameModal")};
        c.Install<Navigation::RootNavigatorsInstaller>(settings);
        c.Install<InGameEvents::CurrencyEventsInstaller>();
        c.Install<Currency::CurrencyServiceInstaller>();
        // What the composition root binds: each modal's own opener.
        c.Bind<Game::MiniGames::IPlayMiniGameModalOpener>().To<Game::MiniGames::PlayMiniGameModalOpener>().AsSingle();
        c.Bind<Progression::RewardModal::IRewardModalOpener>().To<Progression::RewardModal::RewardModalOpener>().AsSingle();
        c.Install<ShopsServiceInstaller>();
        // The starting balance has to be in the store before the coins service boots below;
        // written later, it would not be the balance the service starts from.
        store->SetInt(Currency::CurrencyService::BALANCE_KEY, balance);
        project.Start();
        coins = c.Resolve<Currency::ICurrencyService>();
        coins->Bootstrap();
        shop = c.Resolve<IShopsService>();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
    }
    // Runs before the members are destroyed, so the container is disposed while the store, the
    // fakes and the app still exist.
    ~ShopRun() { project.GetContainer()->Dispose(); }

    // What the queue's head is and what it was given.
    std::string Head() const {
        // The modal is recognised by its type, and the text carries the one value the tests care
        // about: a price of 50 with 20 coins gives "play 30", the missing amount, while the reward
        // pop-up gives the placement passed by the caller. An empty queue gives "none".
        auto* head = modals->GetCurrent();
        if (auto* play = dynamic_cast<PlayMiniGameModal*>(head)) return fmt::format("play {}", play->MoneyDiff());
        if (auto* reward = dynamic_cast<RewardModal*>(head)) return fmt::format("reward {}", reward->Placement());
        return head ? "other" : "none";
    }

    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<FakeRemoteConfig> remote;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<Currency::ICurrencyService> coins;
    std::shared_ptr<IShopsService> shop;
    std::shared_ptr<Navigation::QueueNavigator> modals;
};

// One row of the payment table: the state before the call, what happens to the pop-up, and what
// must hold at the end.
struct PayCase {
    const char* name;
    int balance;
    ShopPrice price;
    bool isMiniGameModal;
    PopUp popUp;
    bool adWatched;
    std::optional<bool> result;  // none: still waiting when the flow ended
    int balanceAfter;
    std::string queued;  // the modal at the head right after the call
};

class ShopsServiceTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(ShopsServiceTest, PaysOrOffersHelp) {
    const auto& c = GetParam();
    ShopRun run(c.balance, c.isMiniGameModal);
    run.ads->watched = c.adWatched;
    std::optional<bool> result;
    engine::CancellationSource caller;
    // The payment runs under the caller's token, so that cancelling it ends the wait for the
    // pop-up and no retry follows.
    engine::Routines::Start(caller.Token(), [&]() -> engine::Task<> {
        co_await Capture(run.shop->TryPayThePrice(c.price, "soap"), result);
    });
    run.app.Frames(3);
    EXPECT_EQ(run.Head(), c.queued);
    // Only the reward pop-up is answered. The mini-games modal needs no answer here: its row
    // expects the refusal although nobody touches the modal.
    if (auto* reward = dynamic_cast<RewardModal*>(run.modals->GetCurrent())) {
        switch (c.popUp) {
            case PopUp::Watch: reward->HandleWatchPress(); break;
            case PopUp::Close: reward->HandleClosePress(); break;
            case PopUp::CancelCaller:
                // The order is the point of this case: with the caller gone before the ad is
                // watched, the coins are still granted, 20 + 150 = 170, but the price of 50 is not
                // taken.
                caller.Cancel();
                reward->HandleWatchPress();
                break;
            case PopUp::None: break;
        }
        run.app.Frames(3);
        // Closing always counts as an answer, while watching counts only if the ad was seen to its
        // end. A cancelled caller makes no difference, so the pop-up must close in that case too.
        const bool answered = c.popUp != PopUp::None && (c.popUp == PopUp::Close || c.adWatched);
        EXPECT_EQ(run.Head(), answered ? "none" : c.queued) << "the pop-up closes once answered";
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(run.coins->Balance(), c.balanceAfter);
}

const ShopPrice coins50{ShopPrice::Type::Coins, 50};
const ShopPrice ad{ShopPrice::Type::Ads, 0};

// The pop-up grants 150 coins in these rows. A watched ad with 20 coins and a price of 50 ends at
// 20 + 150 - 50 = 120; with a price of 500 the retry fails and the 170 coins stay. The names
// become part of the test names, so googletest needs them to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopsServiceTest,
    ::testing::Values(
        PayCase{"EnoughCoinsPayAtOnce", 50, coins50, true, PopUp::None, true, true, 0, "none"},
        PayCase{"ShortCoinsOfferTheMiniGames", 20, coins50, true, PopUp::None, true, false, 20, "play 30"},
        PayCase{"TheWatchedPopUpsCoinsPayTheRetry", 20, coins50, false, PopUp::Watch, true, true, 120,
                "reward soap"},
        PayCase{"AClosedPopUpPaysNothing", 20, coins50, false, PopUp::Close, true, false, 20, "reward soap"},
        PayCase{"TheRetryPaysFromThePopUpsCoins", 60, ShopPrice{ShopPrice::Type::Coins, 200}, false, PopUp::Watch, true,
                true, 10, "reward soap"},
        PayCase{"ThePopUpsCoinsStayWhenStillShort", 20, ShopPrice{ShopPrice::Type::Coins, 500}, false, PopUp::Watch,
                true, false, 170, "reward soap"},
        PayCase{"AnUnwatchedAdLeavesThePopUpOpen", 20, coins50, false, PopUp::Watch, false, std::nullopt, 20,
                "reward soap"},
        PayCase{"ACancelledCallerTakesNoPayment", 20, coins50, false, PopUp::CancelCaller, true, std::nullopt, 170,
                "reward soap"},
        PayCase{"ANegativePriceIsRefused", 20, ShopPrice{ShopPrice::Type::Coins, -30}, false, PopUp::None, true, false,
                20, "none"},
        PayCase{"AnAdPriceIsTheAdsOutcome", 20, ad, true, PopUp::None, true, true, 20, "none"},
        PayCase{"AnUnwatchedAdPriceIsRefused", 20, ad, true, PopUp::None, false, false, 20, "none"},
        PayCase{"AnUnknownPriceTypeIsRefused", 20, ShopPrice{static_cast<ShopPrice::Type>(7), 5}, true, PopUp::None,
                true, false, 20, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShopsServiceAdsTest, AnAdPriceUsesTheShopsOwnPlacementAndThePopUpItsOwn) {
    ShopRun run(20, false);
    std::optional<bool> first, second;
    // Neither payment is awaited here; both run on their own while the frames advance. The ad
    // price opens no pop-up, so the modal at the head belongs to the second payment.
    Capture(run.shop->TryPayThePrice(ad, "customization"), first);
    Capture(run.shop->TryPayThePrice(coins50, "substance"), second);
    run.app.Frames(3);
    dynamic_cast<RewardModal&>(*run.modals->GetCurrent()).HandleWatchPress();
    run.app.Frames(3);
    // The callers' names, "customization" and "substance", must not reach the ads. The second
    // entry appears only after the press, which also fixes the order.
    EXPECT_EQ(run.ads->placements, (std::vector<std::string>{"shopsServicePayPrice", "rewardModal"}));
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, true);
}

TEST(ShopsServiceAdsTest, ThePopUpsCoinsAreReadOnceWhenItOpensWithoutTheirFraction) {
    ShopRun run(60, false);
    // A fraction shows whether the count is cut or rounded: 149.8 has to become 149, not 150.
    run.remote->values["coinsForRewardPopup"] = 149.8;
    std::optional<bool> paid;
    Capture(run.shop->TryPayThePrice(ShopPrice{ShopPrice::Type::Coins, 200}, "soap"), paid);
    run.app.Frames(3);
    auto& modal = dynamic_cast<RewardModal&>(*run.modals->GetCurrent());
    EXPECT_EQ(modal.Amount(), 149);
    // Changed while the pop-up is open. If the count were read again at the press, the player
    // would get 5000 coins and end at 4860 instead of 9.
    run.remote->values["coinsForRewardPopup"] = 5000;
    modal.HandleWatchPress();
    run.app.Frames(3);
    EXPECT_EQ(paid, true);
    EXPECT_EQ(run.coins->Balance(), 9) << "60 + 149 - 200";
}

TEST(ShopsServiceAdsTest, AnUnusableCoinCountOffersTheDefault) {
    // One value is negative and the other is far above what a 32-bit int can hold. Each has to
    // fall back to 150 coins.
    for (const nlohmann::ordered_json& value : {nlohmann::ordered_json(-20), nlohmann::ordered_json(1e12)}) {
        // Created anew for each value, so the single warning expected below is counted per value
        // and not over the whole loop.
        engine::Log::Capture log;
        FakeRemoteConfig remote(FakeRemoteConfig::Overrides{{"coinsForRewardPopup", value}});
        EXPECT_EQ(RewardModal::ReadCoinCount(remote), 150) << value.dump();
        EXPECT_EQ(log.Count("warning"), 1);
    }
}

}  // namespace
}  // namespace Game::Services::Shops
