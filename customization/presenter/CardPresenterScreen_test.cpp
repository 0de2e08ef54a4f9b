#include "customization/presenter/CardPresenterScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "customization/service/CustomizationService.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "customization/presenter/PresenterScreenPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "customization/presenter/PresenterScreenOpener.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/monetization/ReceiveAdsFoodBox.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/testing/StockTestRun.h"
#include "progression/levelrewards/LevelsRewardsService.h"
#include "progression/levelrewards/appliers/GardenApplier.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Progression::LevelRewards::LevelReward;
using Game::Progression::LevelRewards::Appliers::GardenApplier;

class PlainScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<PlainScreen> TypeName{"Test.PlainScreen"};
};

class OneWordLocalization final : public engine::ILocalization {
public:
    std::string CurrentLanguage() const override { return "en"; }
    void SetCurrentLanguage(std::string) override {}
    std::string Get(std::string_view key) const override {
        return key == "game.plank" ? "Plank Walk" : std::string(key);
    }
    bool HasKey(std::string_view key) const override { return key == "game.plank"; }
    void AddKey(std::string) override {}
    void SetText(std::string, std::string, std::string) override {}
};

class WatchedAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string) override { co_return true; }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
};

std::shared_ptr<LevelReward> Coins(int amount) {
    auto reward = std::make_shared<Game::Progression::LevelRewards::CoinsLevelReward>();
    reward->amount = amount;
    return reward;
}
std::shared_ptr<LevelReward> Food(FoodType type) {
    auto reward = std::make_shared<Game::Progression::LevelRewards::FoodLevelReward>();
    reward->foodType = type;
    return reward;
}
std::shared_ptr<LevelReward> Garden(int amount) {
    auto reward = std::make_shared<Game::Progression::LevelRewards::GardenActionReward>();
    reward->amount = amount;
    return reward;
}

// The game's presenter on the root stack, drawn offscreen on a phone-sized screen and tapped through the
// input simulator, over the real level rewards, coin and food services.
class PresenterBed : public ::testing::Test {
protected:
    explicit PresenterBed(Game::Economy::Testing::FakeRemoteConfig::Overrides remote = {})
        : stock(nullptr, std::move(remote)) {}

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) << error;
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        stock.Bootstrapped();
        auto& c = *stock.container;
        c.Install<Game::InGameEvents::CurrencyEventsInstaller>();
        c.Install<Game::Services::Currency::CurrencyServiceInstaller>();
        c.DeclareSignal<Game::Services::MiniGames::MiniGameApplySignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::PresenterClosedSignal>().OptionalSubscriber();
        coins = c.Resolve<Game::Services::Currency::ICurrencyService>();
        coins->Bootstrap();
        c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>()
            .To<Game::Services::LevelsRewards::LevelsRewardsService>()
            .AsSingle();
        rewards = c.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>();
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(
                std::make_shared<WatchedAds>()));
        Navigation::RootNavigatorsSettings navigators;
        navigators.screens.templates = {
            Navigation::ScreenTemplate::Of<CardPresenterScreen>(CardPresenterScreen::Prefab()),
            Navigation::ScreenTemplate::Of<PlainScreen>(engine::Prefab{
                "Plain", [](engine::Transform* parent) {
                    engine::RectTransform* rect = engine::RectTransform::Create("Plain", parent);
                    rect->Stretch();
                    rect->GetGameObject()->AddComponent<PlainScreen>();
                    return rect->GetGameObject();
                }})};
        c.Install<Navigation::RootNavigatorsInstaller>(navigators);
        c.Bind<Game::Services::Customization::IPresenterScreenOpener>()
            .To<Game::Services::Customization::PresenterScreenOpener>()
            .AsSingle();
        engine::UiFactory::CreateEventSystem();
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    }

    void Queue(std::vector<std::shared_ptr<LevelReward>> list) {
        Game::Progression::LevelRewards::LevelRewards bundle;
        bundle.freeRewards = std::move(list);
        rewards->EnqueueRewardConfigFromCustomRewards(bundle);
    }
    // Pushed as the features push it; the awaiter is kept to see when the presentation ends.
    CardPresenterScreen* Push() {
        auto* screen = screens->Push<PresenterScreen>();
        if (screen) awaiter = screen->GetPresenterAwaiter();
        app.Frames(30);
        return dynamic_cast<CardPresenterScreen*>(screen);
    }
    CardPresenterScreen* Presenter() const {
        return dynamic_cast<CardPresenterScreen*>(screens->GetCurrent());
    }
    // A tap on the take button of the card on show, then time for the next card to come up.
    void TakeCard(int extraTaps = 0) {
        CardPresenterScreen* presenter = Presenter();
        ASSERT_NE(presenter, nullptr);
        ASSERT_TRUE(presenter->CurrentCard());
        engine::Button* take = presenter->TakeButton(*presenter->CurrentCard());
        ASSERT_NE(take, nullptr);
        const auto corners = take->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 at =
            (engine::Vector2(corners[0].x, corners[0].y) + engine::Vector2(corners[2].x, corners[2].y)) *
            0.5f;
        for (int i = 0; i <= extraTaps; ++i) {
            app.app().Extension<engine::InputSimulator>().Tap(at);
            app.Frames(3);
        }
        app.Frames(30);
    }
    // The large line of the card: its amount or its name.
    std::string ValueOf(std::size_t card) const {
        CardPresenterScreen* presenter = Presenter();
        engine::GameObject* root = presenter ? presenter->CardObject(card) : nullptr;
        engine::Transform* value = root ? root->GetTransform()->Find("Face/Value") : nullptr;
        engine::Text* text = value ? value->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    int Apples() const { return stock.food->GetFoodRecordByType(FoodType::Apple)->count; }
    int Foods(FoodType type) const { return stock.food->GetFoodRecordByType(type)->count; }

    engine::testing::TestApp app;
    Game::Economy::Testing::StockTestRun stock;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> coins;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> rewards;
    std::shared_ptr<Navigation::StackNavigator> screens;
    engine::SharedTask<> awaiter;
};

class FoodBoxPresenterTest : public PresenterBed {
protected:
    FoodBoxPresenterTest()
        : PresenterBed({{"adsBoxFoods", R"([{"type": 0, "count": 2}, {"type": 2, "count": 1}])"}}) {}
};

TEST_F(FoodBoxPresenterTest, TheFoodBoxShowsACardPerPieceAndEachTapAddsOne) {
    const int apples = Apples(), cakes = Foods(FoodType::Cake);
    bool done = false;
    [](std::shared_ptr<Utils::Commands::Command> command, bool& finished) -> engine::Task<> {
        co_await command->Execute();
        finished = true;
    }(Utils::Commands::Command::Create<Game::Commands::Monetezation::ReceiveAdsFoodBox>(*stock.container),
      done)
                                                                                 .Forget();
    app.Frames(30);
    EXPECT_TRUE(done);
    CardPresenterScreen* presenter = Presenter();
    ASSERT_NE(presenter, nullptr) << "the box's presenter is on top";
    EXPECT_EQ(presenter->CardCount(), 3u);
    awaiter = presenter->GetPresenterAwaiter();

    TakeCard();
    EXPECT_EQ(Apples(), apples + 1);
    TakeCard();
    EXPECT_EQ(Apples(), apples + 2);
    EXPECT_EQ(Foods(FoodType::Cake), cakes);
    TakeCard();
    EXPECT_EQ(Foods(FoodType::Cake), cakes + 1);
    app.Frames(30);
    EXPECT_EQ(screens->GetStackSize(), 0) << "the presenter has left";
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_TRUE(rewards->RewardConfigsQueue().empty());
}

TEST_F(PresenterBed, ACoinPrizeIsCreditedWhenItsCardIsTaken) {
    // As squeezing queues its prize.
    Queue({Coins(300)});
    const int balance = coins->Balance();
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->CardCount(), 1u);
    EXPECT_EQ(coins->Balance(), balance) << "nothing before the take";
    TakeCard();
    EXPECT_EQ(coins->Balance(), balance + 300);
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(PresenterBed, EachCardShowsItsRewardFreeBeforePremium) {
    using Game::Services::MiniGames::MiniGameConfig;
    using Game::Services::MiniGames::MiniGameType;
    auto localization = std::make_shared<const OneWordLocalization>();
    auto plank = std::make_shared<MiniGameConfig>();
    plank->Id = MiniGameType::Plank;
    plank->GameNameLocalizationKey = "game.plank";
    plank->Localization = localization;
    stock.container->Bind<Game::Services::MiniGames::MiniGameConfigsSet>().FromInstance(
        std::make_shared<Game::Services::MiniGames::MiniGameConfigsSet>(
            std::vector<std::shared_ptr<const MiniGameConfig>>{plank},
            std::vector<std::shared_ptr<const MiniGameConfig>>{}));
    auto game = std::make_shared<Game::Progression::LevelRewards::MiniGameReward>();
    game->SetMiniGameId(MiniGameType::Plank);
    auto premium = Game::Progression::LevelRewards::ToRewardConfig(*Coins(5), true);
    // Premium rewards are queued by level-ups only, which this bed has none of.
    auto& queue = const_cast<std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>&>(
        rewards->RewardConfigsQueue());
    queue.push_back(premium);
    Queue({game, Garden(3), Coins(120), Food(FoodType::Apple)});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(presenter->CardCount(), 5u);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < presenter->CardCount(); ++i) values.push_back(ValueOf(i));
    // The food's name is its key here: the bed's foods have no localization.
    EXPECT_EQ(values, (std::vector<std::string>{"120", "food_apple", "+3", "Plank Walk", "5"}));
}

TEST_F(PresenterBed, ARewardQueuedDuringThePresentationIsStillApplied) {
    stock.store->SetInt(GardenApplier::USER_ENERGY, 10);
    Queue({Coins(5), Food(FoodType::Apple)});
    const int balance = coins->Balance(), apples = Apples();
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    TakeCard();
    Queue({Garden(2), Coins(7)});
    EXPECT_EQ(presenter->CardCount(), 2u) << "the cards are the queue as it was";
    TakeCard();
    app.Frames(30);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(coins->Balance(), balance + 12);
    EXPECT_EQ(Apples(), apples + 1);
    EXPECT_EQ(stock.store->GetInt(GardenApplier::USER_ENERGY), 12);
    EXPECT_TRUE(rewards->RewardConfigsQueue().empty());
}

TEST_F(PresenterBed, ADoubleTapAndTheHeadersCloseTakeOneCardEach) {
    Queue({Coins(10), Coins(20), Coins(40)});
    const int balance = coins->Balance();
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    TakeCard(1);
    EXPECT_EQ(coins->Balance(), balance + 10) << "a double tap takes one card";
    ASSERT_EQ(presenter->CurrentCard(), 1u);
    const auto setup = presenter->GetHeaderSetup();
    ASSERT_TRUE(setup && setup->closeButtonHandler);
    EXPECT_TRUE(setup->headerEnabled && setup->coinsPanelEnabled && setup->rightButtonEnabled);
    EXPECT_FALSE(setup->experienceBarEnabled || setup->propertiesPanelEnabled);
    setup->closeButtonHandler();
    setup->closeButtonHandler();
    app.Frames(30);
    EXPECT_EQ(coins->Balance(), balance + 30) << "the close takes the card on show, once";
    EXPECT_EQ(presenter->CurrentCard(), 2u);
    EXPECT_FALSE(awaiter.IsCompleted());
    TakeCard();
    EXPECT_EQ(coins->Balance(), balance + 70);
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(PresenterBed, AFailingRewardIsLoggedAndThePresentationGoesOn) {
    Queue({Garden(-3), Coins(10)});
    const int balance = coins->Balance();
    engine::Log::Capture log;
    ASSERT_NE(Push(), nullptr);
    TakeCard();
    TakeCard();
    app.Frames(30);
    EXPECT_EQ(coins->Balance(), balance + 10);
    EXPECT_TRUE(log.Contains("refused")) << log.All();
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(screens->GetStackSize(), 0);
}

TEST_F(PresenterBed, AStackResetCompletesTheAwaiterAndKeepsTheRestQueued) {
    Queue({Coins(10), Coins(20), Coins(40)});
    const int balance = coins->Balance();
    ASSERT_NE(Push(), nullptr);
    TakeCard();
    screens->ResetTo<PlainScreen>();
    app.Frames(5);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(coins->Balance(), balance + 10);
    EXPECT_EQ(rewards->RewardConfigsQueue().size(), 2u) << "for the next presentation";
}

TEST_F(PresenterBed, AnEmptyQueueLeavesAtOnceAndAScreenAboveIsNotPopped) {
    ASSERT_NE(Push(), nullptr);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(screens->GetStackSize(), 0) << "gone once it has appeared";

    // Taken, then covered during the card's exit: the presentation ends under another screen.
    Queue({Coins(10)});
    ASSERT_NE(Push(), nullptr);
    Presenter()->HandleCloseClick();
    app.Frames(3);
    screens->Push<PlainScreen>();
    app.Frames(60);
    EXPECT_EQ(screens->GetStackSize(), 2);
    EXPECT_NE(dynamic_cast<PlainScreen*>(screens->GetCurrent()), nullptr) << "the screen above stays";
    EXPECT_FALSE(awaiter.IsCompleted());
    screens->Pop();
    app.Frames(30);
    EXPECT_EQ(screens->GetStackSize(), 0) << "it left once back on top";
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(PresenterBed, ThePresenterReportsClosedAtOnceOrOnceTheScreenHasGone) {
    auto presenter = stock.container->Instantiate<Game::Services::Customization::PresenterScreenPresenter>();
    int closed = 0;
    stock.bus->Subscribe<::Services::StartScreens::PresenterClosedSignal>([&closed] { ++closed; });
    presenter->Present();
    EXPECT_EQ(closed, 1) << "nothing queued";
    EXPECT_EQ(screens->GetStackSize(), 0);

    Queue({Coins(10)});
    presenter->Present();
    app.Frames(30);
    EXPECT_EQ(closed, 1);
    ASSERT_NE(Presenter(), nullptr);
    TakeCard();
    app.Frames(30);
    EXPECT_EQ(screens->GetStackSize(), 0);
    EXPECT_EQ(closed, 2);
}

TEST_F(PresenterBed, SoapItemExperienceAndJellyCardsNameTheirReward) {
    using namespace Game::Progression::LevelRewards;
    stock.container->Bind<Game::Quorbeline::View::Customization::CustomizationItemsSet>().FromInstance(
        Game::Quorbeline::View::Customization::CustomizationItemsSet::Load(
            PET_ASSETS_DIR, std::make_shared<const OneWordLocalization>(), nullptr));
    stock.container->Bind<Game::Services::Customization::ICustomizationService>()
        .To<Game::Services::Customization::CustomizationService>()
        .AsSingle();
    auto soap = std::make_shared<SoapLevelReward>();
    soap->soapType = Configs::RemoteConfig::Data::Soaps::SoapType::Snowflake;
    auto item = std::make_shared<CustomizationLevelReward>();
    item->itemId = "cat_hat";
    auto unknown = std::make_shared<CustomizationLevelReward>();
    unknown->itemId = "no_such_item";
    auto experience = std::make_shared<ExperienceLevelReward>();
    experience->experience = 40;
    auto jelly = std::make_shared<SubstanceLevelReward>();
    jelly->foodType = FoodType::Worm;
    Queue({jelly, experience, unknown, item, soap});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(presenter->CardCount(), 5u);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < presenter->CardCount(); ++i) values.push_back(ValueOf(i));
    EXPECT_EQ(values, (std::vector<std::string>{"soap_snowflake", "no_such_item",
                                                "customization.cat_hat.full", "+40", "food_worm"}))
        << "an item the set lacks shows its id";
    EXPECT_NE(presenter->CardObject(4)->GetTransform()->Find("Face/Hero/Picture"), nullptr)
        << "the jelly shows a picture, not an emoji";
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
