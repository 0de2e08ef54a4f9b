/*
 * Runs the soap, substance and food box commands, and the fridge's receiver, against scripted
 * shop, advertisement and reward services on top of a real test stock. The fixture binds the fakes
 * into the stock's container, a test creates a command from that container, and Execute drives it
 * for a few frames and returns its outcome. The checks then compare what the fakes recorded, the
 * analytics events and the stock counts. The fakes are shared by all commands of one test, so
 * their records add up until the test ends.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "care/customization/presenter/PresenterScreen.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/testing/TestApp.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/monetization/ReceiveAdsFoodBox.h"
#include "care/commands/monetization/ReceiveSoap.h"
#include "home/commands/monetization/ReceiveSubstance.h"
#include "home/commands/monetization/SubstanceReceiver.h"
#include "pet/shops/IShopsService.h"
#include "pet/testing/StockTestRun.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Game::Commands::Monetezation {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Shops::ShopPrice;
using Configs::RemoteConfig::Data::Shops::SoapShopItem;
using Configs::RemoteConfig::Data::Shops::SubstanceShopItem;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using PresenterScreen = UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;

// Records each attempted payment, also a refused one, and answers with pays, which a test switches
// off to play a player who cannot pay.
class ScriptedShops final : public Game::Services::Shops::IShopsService {
public:
    engine::Task<bool> TryPayThePrice(ShopPrice price, std::string placement) override {
        // Recorded before the answer, so paid counts attempts rather than successes.
        paid.push_back({price, placement});
        co_return pays;
    }
    struct Payment {
        ShopPrice price;
        std::string placement;
    };
    std::vector<Payment> paid;
    bool pays = true;
};

// Plays an advertisement that ends at once: watched decides whether the reward was earned, and
// placements keeps the name of each rewarded request.
class ScriptedAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        placements.push_back(placement);
        co_return watched;
    }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    std::vector<std::string> placements;
    bool watched = true;
};

// Keeps the rewards as the configs a presenter would read, without granting anything itself, so a
// test can check the queue apart from the stock.
class QueuedRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        for (const auto& reward : rewards.freeRewards)
            queue.push_back(Game::Progression::LevelRewards::ToRewardConfig(*reward));
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
};

// Grants the queued foods when it appears, as the game's presenter does, and ends.
class FoodPresenter final : public PresenterScreen {
public:
    // Static because AddComponent creates the presenter without arguments; the fixture sets these
    // before a command can push the screen.
    static std::shared_ptr<QueuedRewards> rewards;
    static std::shared_ptr<Game::Services::Food::IFoodService> food;
    void Start() override {
        using Game::Progression::LevelRewards::FoodLevelReward;
        // Each config is turned back into a reward, and those that are not food are skipped by the
        // cast. The queue is read but not emptied, so a test can still inspect it after the
        // presentation. Each entry adds one piece, matching the one reward per piece that the
        // command queues.
        for (const auto& config : rewards->queue)
            if (auto reward = std::dynamic_pointer_cast<FoodLevelReward>(
                    Game::Progression::LevelRewards::ToLevelReward(config)))
                food->AddFood(reward->foodType, 1);
        ++shown;
        CompletePresentation();
    }
    static int shown;
};
std::shared_ptr<QueuedRewards> FoodPresenter::rewards;
std::shared_ptr<Game::Services::Food::IFoodService> FoodPresenter::food;
int FoodPresenter::shown = 0;

// The end state of one run: done is also set after a caught exception, so success means done with
// an empty error.
struct Outcome {
    bool done = false;
    std::string error;
};

// Turns a thrown std::exception into text, because the coroutine is started with Forget and the
// test has no await that could receive it. The command is a by-value parameter, which keeps it
// alive in the coroutine frame across its awaits.
engine::Task<> RunCommand(std::shared_ptr<Utils::Commands::Command> command, Outcome& out) {
    try {
        co_await command->Execute();
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    out.done = true;
}

class RewardCommandsTest : public ::testing::Test {
protected:
    // The remote values go into the stock's constructor, so a test that needs its own values
    // derives a fixture instead of setting them in its body.
    explicit RewardCommandsTest(Economy::Testing::FakeRemoteConfig::Overrides remote = {})
        : stock(nullptr, std::move(remote)) {
        stock.Bootstrapped();
        auto& c = *stock.container;
        // The casts give FromInstance a pointer to the bound interface, while the fixture keeps
        // the concrete type to script and inspect it.
        c.Bind<Game::Services::Shops::IShopsService>().FromInstance(std::static_pointer_cast<Game::Services::Shops::IShopsService>(shops));
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(rewards));
        Navigation::RootNavigatorsSettings navigators;
        // The template is registered under PresenterScreen but builds a FoodPresenter, so the
        // command's Push of PresenterScreen brings up the test's presenter.
        navigators.screens.templates = {Navigation::ScreenTemplate::Of<PresenterScreen>(engine::Prefab{
            "Presenter", [](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create("Presenter", parent);
                go->AddComponent<FoodPresenter>();
                return go;
            }})};
        c.Install<Navigation::RootNavigatorsInstaller>(navigators);
        FoodPresenter::rewards = rewards;
        FoodPresenter::food = stock.food;
        // The counter is static and would otherwise carry over from the test before.
        FoodPresenter::shown = 0;
    }
    // Drops the static references, so the fakes and the food service are not kept alive past their
    // fixture.
    ~RewardCommandsTest() override {
        FoodPresenter::rewards.reset();
        FoodPresenter::food.reset();
    }
    // RunCommand writes into the local out by reference, so a command run here has to finish
    // within the three frames.
    Outcome Execute(std::shared_ptr<Utils::Commands::Command> command) {
        Outcome out;
        RunCommand(std::move(command), out).Forget();
        app.Frames(3);
        return out;
    }
    // Flattens each event to "category/action", followed by a space and the compact JSON when it
    // has parameters, for example satiety/substance_coins_started {"substance_type":"Worm"}. One
    // comparison of the list then covers names, parameters, order and the absence of further
    // events.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) {
            std::string line = e.category + "/" + e.action;
            if (!e.parameters.is_null()) line += " " + e.parameters.dump();
            out.push_back(line);
        }
        return out;
    }
    // Needs a record for the type in the stock, since the result is dereferenced unchecked.
    int Foods(FoodType type) const { return stock.food->GetFoodRecordByType(type)->count; }

    // Members are built in this order and destroyed in reverse, so the app exists before the stock
    // and outlives it. The fakes are ready by the time the constructor body binds them.
    engine::testing::TestApp app;
    Economy::Testing::StockTestRun stock;
    std::shared_ptr<ScriptedShops> shops = std::make_shared<ScriptedShops>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<QueuedRewards> rewards = std::make_shared<QueuedRewards>();
};

// Two pieces of type 0 and one of type 2, given as JSON text; the test below expects them as Apple
// and Cake.
class FoodBoxTest : public RewardCommandsTest {
protected:
    FoodBoxTest() : RewardCommandsTest({{"adsBoxFoods", R"([{"type": 0, "count": 2}, {"type": 2, "count": 1}])"}}) {}
};

TEST_F(FoodBoxTest, EveryPieceOfTheBoxIsPresentedAndAdded) {
    // Taken before the run, so the checks measure the increase and do not depend on the starting
    // stock.
    const int apples = Foods(FoodType::Apple), cakes = Foods(FoodType::Cake);
    const Outcome out = Execute(Utils::Commands::Command::Create<ReceiveAdsFoodBox>(*stock.container));
    EXPECT_TRUE(out.done);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"foodBox"}));
    ASSERT_EQ(rewards->queue.size(), 3u) << "one reward per piece";
    EXPECT_EQ(rewards->queue[0].value().value_or(""), "Apple");
    EXPECT_EQ(rewards->queue[1].value().value_or(""), "Apple");
    EXPECT_EQ(rewards->queue[2].value().value_or(""), "Cake");
    EXPECT_EQ(FoodPresenter::shown, 1);
    EXPECT_EQ(Foods(FoodType::Apple), apples + 2);
    EXPECT_EQ(Foods(FoodType::Cake), cakes + 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"food_pack_rewarded/started", "food_pack_rewarded/completed"}));
}

// The advertisement is requested but not watched, so Execute returns before AddFoods starts: no
// queue entry, no screen and no completed event, yet no error either.
TEST_F(FoodBoxTest, ADeclinedAdvertisementGivesNothingAndSendsOnlyTheStart) {
    ads->watched = false;
    const Outcome out = Execute(Utils::Commands::Command::Create<ReceiveAdsFoodBox>(*stock.container));
    EXPECT_TRUE(out.done);
    EXPECT_EQ(out.error, "");
    EXPECT_TRUE(rewards->queue.empty());
    EXPECT_EQ(FoodPresenter::shown, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"food_pack_rewarded/started"}));
}

// The text breaks off after the first key, so parsing throws inside ParseRemoteConfig.
class BadBoxTest : public RewardCommandsTest {
protected:
    BadBoxTest() : RewardCommandsTest({{"adsBoxFoods", "[{\"type\": "}}) {}
};

// The parse error stays inside the command, which goes on with an empty list. The advertisement
// counts as watched by default, so the screen is still pushed once with nothing queued.
TEST_F(BadBoxTest, AnUnreadableBoxIsEmptyButStillPresented) {
    const Outcome out = Execute(Utils::Commands::Command::Create<ReceiveAdsFoodBox>(*stock.container));
    EXPECT_EQ(out.error, "");
    EXPECT_TRUE(rewards->queue.empty());
    EXPECT_EQ(FoodPresenter::shown, 1);
}

// The same purchase runs once per currency; the price type changes the event prefix, while the
// placement, the amount and the single added piece stay the same.
TEST_F(RewardCommandsTest, ASubstanceIsPaidInItsCurrencyWithItsAnalytics) {
    struct Case {
        ShopPrice::Type price;
        const char* prefix;
    };
    for (const Case c : {Case{ShopPrice::Type::Ads, "substance_reward"}, Case{ShopPrice::Type::Coins, "substance_coins"}}) {
        // A fresh recorder per case keeps the first case's events out of the second comparison.
        // The container still has the one bound by the constructor, so the new one is handed to
        // Create, and Events reads it through the replaced member.
        analytics = std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
        auto command = Utils::Commands::Command::Create<ReceiveSubstance>(
            *stock.container, std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        const int before = stock.food->GetSubstanceRecordByType(FoodType::Tomato)->count;
        command->SetItem({FoodType::Tomato, {c.price, 3}});
        const Outcome out = Execute(command);
        EXPECT_EQ(out.error, "") << c.prefix;
        EXPECT_EQ(stock.food->GetSubstanceRecordByType(FoodType::Tomato)->count, before + 1) << c.prefix;
        // The shop fake is not renewed between the cases, so the last payment is the one of this
        // case.
        EXPECT_EQ(shops->paid.back().placement, "substance");
        EXPECT_EQ(shops->paid.back().price.amount, 3);
        // Begins with a space because Events puts one between the action and the JSON.
        const std::string params = R"( {"substance_type":"Tomato"})";
        EXPECT_EQ(Events(), (std::vector<std::string>{std::string("satiety/") + c.prefix + "_started" + params,
                                                      std::string("satiety/") + c.prefix + "_completed" + params}));
    }
}

// Covers two kinds of failure: a refused payment, which comes after the started event, and a
// missing item, which is rejected with its own message.
TEST_F(RewardCommandsTest, AnUnpaidOrUnsetPurchaseFailsAndAddsNothing) {
    shops->pays = false;
    auto substance = Utils::Commands::Command::Create<ReceiveSubstance>(*stock.container);
    substance->SetItem({FoodType::Worm, {ShopPrice::Type::Coins, 5}});
    EXPECT_EQ(Execute(substance).error, "Cannot pay");
    EXPECT_EQ(stock.food->GetSubstanceRecordByType(FoodType::Worm)->count, 0);
    // The started event stands alone, since completion is reported after a successful payment.
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(satiety/substance_coins_started {"substance_type":"Worm"})"}));

    EXPECT_EQ(Execute(Utils::Commands::Command::Create<ReceiveSubstance>(*stock.container)).error,
              "SubstanceShopItem not setted");
    EXPECT_EQ(Execute(Utils::Commands::Command::Create<ReceiveSoap>(*stock.container)).error, "SoapShopItem not setted");
    auto soap = Utils::Commands::Command::Create<ReceiveSoap>(*stock.container);
    soap->SetItem({SoapType::Orange, {ShopPrice::Type::Ads, 1}});
    EXPECT_EQ(Execute(soap).error, "Cannot pay");
}

TEST_F(RewardCommandsTest, DefaultLookingItemsThatWereSetStillSell) {
    // A Blue soap and an Apple for 0 coins equal the default items, yet they were set.
    auto substance = Utils::Commands::Command::Create<ReceiveSubstance>(*stock.container);
    substance->SetItem(SubstanceShopItem{});
    EXPECT_EQ(Execute(substance).error, "");
    auto soap = Utils::Commands::Command::Create<ReceiveSoap>(*stock.container);
    soap->SetItem(SoapShopItem{});
    EXPECT_EQ(Execute(soap).error, "");
    // Two recorded payments show that both default items reached the shop, even at a price of
    // zero.
    EXPECT_EQ(shops->paid.size(), 2u);
}

// Buys the same soap with coins and then with an advertisement: the stock rises by two, while the
// events come from the second purchase alone.
TEST_F(RewardCommandsTest, ASoapReportsOnlyWhenPaidWithAnAdvertisement) {
    const int blue = stock.washing->GetSoapRecordByType(SoapType::Cyan)->count;
    auto coins = Utils::Commands::Command::Create<ReceiveSoap>(*stock.container);
    coins->SetItem({SoapType::Cyan, {ShopPrice::Type::Coins, 20}});
    EXPECT_EQ(Execute(coins).error, "");
    // Checked before the second purchase, as the recorder is shared and would then hold its
    // events.
    EXPECT_TRUE(Events().empty()) << "coins: no event";
    auto ad = Utils::Commands::Command::Create<ReceiveSoap>(*stock.container);
    ad->SetItem({SoapType::Cyan, {ShopPrice::Type::Ads, 1}});
    EXPECT_EQ(Execute(ad).error, "");
    EXPECT_EQ(Events(), (std::vector<std::string>{"hygiene/ads_by_soap_started", "hygiene/ads_by_soap_completed"}));
    EXPECT_EQ(stock.washing->GetSoapRecordByType(SoapType::Cyan)->count, blue + 2);
    EXPECT_EQ(shops->paid[0].placement, "soap");
}

// Goes through the receiver instead of creating the command directly, and checks that both the
// purchase and its failure come back through the receiver's await.
TEST_F(RewardCommandsTest, TheFridgesReceiverRunsTheCommandOnItsContainer) {
    auto receiver = stock.container->Instantiate<SubstanceReceiver>();
    Outcome out;
    // A coroutine lambda reads its captures through the closure object, so run is a named local
    // that outlives both calls.
    auto run = [&]() -> engine::Task<> {
        try {
            co_await receiver->ReceiveSubstance({FoodType::Bacon, {ShopPrice::Type::Coins, 7}});
        } catch (const std::exception& e) {
            out.error = e.what();
        }
        out.done = true;
    };
    run().Forget();
    app.Frames(2);
    EXPECT_TRUE(out.done);
    EXPECT_EQ(stock.food->GetSubstanceRecordByType(FoodType::Bacon)->count, 1);
    shops->pays = false;
    // Clears done and error, so the next check sees the second run's result.
    out = {};
    run().Forget();
    app.Frames(2);
    EXPECT_EQ(out.error, "Cannot pay");
}

}  // namespace
}  // namespace Game::Commands::Monetezation
