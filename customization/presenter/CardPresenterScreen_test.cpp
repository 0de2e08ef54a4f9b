/*
 * Checks how queued level rewards become cards, how a collect pays them and how the screen leaves,
 * with simulated taps and hand-stepped frames in place of a player and a clock. PresenterBed
 * builds a container for the test. Rewards go into the reward service's queue, the pushed screen
 * makes its cards from that queue, and a collect pays from the queue's front. The two derived
 * fixtures differ only in constructor arguments: one swaps in RecordingRewards, whose strings tell
 * a card's payment from the final one, and the other overrides the advert box's foods. Bindings
 * that cards rely on, such as the mini-game set, are made before the push.
 */
#include "customization/presenter/CardPresenterScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "customization/presenter/PresenterScreenOpener.h"
#include "customization/presenter/PresenterScreenPresenter.h"
#include "customization/presenter/collectables/CollectableObjectFlyToProperty.h"
#include "customization/presenter/collectables/ExplodableButton.h"
#include "customization/presenter/collectables/MiniGameCollectable.h"
#include "customization/service/CustomizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ObjectInjection.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/monetization/ReceiveAdsFoodBox.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/testing/StockTestRun.h"
#include "progression/levelrewards/LevelsRewardsService.h"
#include "progression/levelrewards/appliers/GardenApplier.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderInstaller.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/kit/texts/PText.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using Collectables::CollectableObject;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Game::Progression::LevelRewards::LevelReward;
using Game::Progression::LevelRewards::Appliers::GardenApplier;
using Game::Services::MiniGames::MiniGameType;
namespace HeaderNs = Components::Header;

// Stands in for any other screen on the root stack, so a test can cover the presenter or reset the
// stack away from it.
class PlainScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<PlainScreen> TypeName{"Test.PlainScreen"};
};

// Translates one key and returns every other key unchanged, so a title of "Plank Walk" proves that
// the name was looked up through the config's key and not copied from it.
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

// Rewarded adverts count as watched at once and interstitials as not shown, so a command that
// waits for an advert goes on without any real one.
class WatchedAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string) override { co_return true; }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
};

// A reward queue that applies nothing and writes down what it was asked to pay, and when.
class RecordingRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<LevelRewardConfig>& RewardConfigsQueue() const override { return queue; }
    engine::Task<> Bootstrap() override { co_return; }
    // Takes only the free list, in order, converting each reward to the config form that the queue
    // holds.
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        for (const auto& reward : rewards.freeRewards)
            queue.push_back(Game::Progression::LevelRewards::ToRewardConfig(*reward));
    }
    // Pays one entry per call, so a card standing for three rewards leaves three "card" lines in
    // the record.
    engine::Task<> DequeueRewardConfigAndApply() override {
        Pay("card");
        co_return;
    }
    // Ends because Pay removes an entry each time round; on an empty queue it writes nothing,
    // unlike a single dequeue.
    engine::Task<> ApplyRewardConfigQueue() override {
        while (!queue.empty()) Pay("end");
        co_return;
    }
    // Writes "<when>: <value>", for example "card: 10" for ten coins paid by a card. A call on an
    // empty queue is recorded as "nothing" rather than ignored, so one dequeue too many shows up
    // as an extra line and fails the comparison.
    void Pay(const char* when) {
        if (queue.empty()) {
            paid.push_back(std::string(when) + ": nothing");
            return;
        }
        // Copied before the pop, because the reference from front() dies with the entry it refers
        // to.
        const LevelRewardConfig config = queue.front();
        queue.pop_front();
        paid.push_back(std::string(when) + ": " + config.value().value_or("-"));
    }

    std::deque<LevelRewardConfig> queue;
    std::vector<std::string> paid;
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
std::shared_ptr<LevelReward> Game(MiniGameType type) {
    auto reward = std::make_shared<Game::Progression::LevelRewards::MiniGameReward>();
    reward->SetMiniGameId(type);
    return reward;
}

// The game's presenter on the root stack under the header, drawn offscreen on a phone-sized screen and
// tapped through the input simulator, over the real level rewards, coin and food services, or over a
// recording reward queue.
class PresenterBed : public ::testing::Test {
protected:
    // The remote overrides have to arrive here because stock is built from them during
    // construction; recording is only remembered, and SetUp acts on it when it binds the reward
    // service.
    explicit PresenterBed(Game::Economy::Testing::FakeRemoteConfig::Overrides remote = {}, bool recording = false)
        : stock(nullptr, std::move(remote)), recording_(recording) {}

    void SetUp() override {
        // Nothing here looks at pixels: the cards are laid out and tapped on a phone-sized screen unrendered.
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        stock.Bootstrapped();
        auto& c = *stock.container;
        // The game's own English texts are bound here, so titles such as "2 soaps" come from the
        // asset files; the one-word table is used only where a test passes it in itself.
        c.Bind<engine::ILocalization>().FromInstance(std::static_pointer_cast<engine::ILocalization>(
            std::make_shared<engine::Localization>(PET_ASSETS_DIR "/localization", "en")));
        c.Install<Game::InGameEvents::CurrencyEventsInstaller>();
        c.Install<Game::Services::Currency::CurrencyServiceInstaller>();
        c.DeclareSignal<Game::Services::MiniGames::MiniGameApplySignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::PresenterClosedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        // Currency is resolved and bootstrapped before the reward service is created, and the
        // tests read their starting balance from this same service.
        coins = c.Resolve<Game::Services::Currency::ICurrencyService>();
        coins->Bootstrap();
        // Whichever service is bound here is the one resolved just below through the interface, so
        // Queue works the same in both modes. The recorder is bound as an existing instance, which
        // lets a test read its paid list directly.
        if (recording_) {
            c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
                std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(recorder));
        } else {
            c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>()
                .To<Game::Services::LevelsRewards::LevelsRewardsService>()
                .AsSingle();
        }
        rewards = c.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>();
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(
                std::make_shared<WatchedAds>()));
        Navigation::RootNavigatorsSettings navigators;
        // The navigator can push only what has a template here. PlainScreen has no prefab of its
        // own, so a small factory makes a stretched rect and adds the component to it.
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
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Game::Services::Experience::IExperienceService>(
                std::make_shared<Game::Economy::Testing::FakeExperienceService>()));
        // Binds the in-memory analytics only if the container has none yet, so that a binding
        // already made by the stock run is kept.
        if (!c.HasBinding<::Services::Analytics::IAnalyticsService>())
            c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
                std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(
                    std::make_shared<::Services::Analytics::InMemoryAnalyticsService>()));
        HeaderNs::HeaderInstaller* installer = HeaderNs::HeaderInstaller::CreateHeader(15);
        // Install, inject, activate, in that order: the header's components have been given their
        // dependencies by the time the object is switched on, and only then is the header resolved
        // for the tests.
        c.Install(*installer);
        engine::InjectGameObject(c, installer->GetGameObject());
        installer->GetGameObject()->SetActive(true);
        header = c.Resolve<HeaderNs::Header>();
        // Fired after the header exists, so anything in it that listens for the end of the
        // bootstrap is there to hear it. The signal has to be declared first, as is done above.
        stock.bus->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
        engine::UiFactory::CreateEventSystem();
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        // Lets the new objects run their first frames and lay themselves out before a test takes
        // positions or taps.
        app.Frames(2);
    }

    // Goes through the service's public entry, so a call before Push shapes the cards, while a
    // call during a presentation only lengthens the queue. It fills the free list alone; a premium
    // reward needs another way in.
    void Queue(std::vector<std::shared_ptr<LevelReward>> list) {
        Game::Progression::LevelRewards::LevelRewards bundle;
        bundle.freeRewards = std::move(list);
        rewards->EnqueueRewardConfigFromCustomRewards(bundle);
    }
    // Gives each listed game the same name key, so a title tells that a name was found but not
    // which game it belongs to. The tests that queue a game call this before Push; a game left out
    // of the list is one the catalogue lacks.
    void BindGames(std::vector<MiniGameType> games) {
        std::vector<std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig>> configs;
        for (MiniGameType type : games) {
            auto config = std::make_shared<Game::Services::MiniGames::MiniGameConfig>();
            config->Id = type;
            config->GameNameLocalizationKey = "game.plank";
            config->Localization = gameNames;
            configs.push_back(config);
        }
        stock.container->Bind<Game::Services::MiniGames::MiniGameConfigsSet>().FromInstance(
            std::make_shared<Game::Services::MiniGames::MiniGameConfigsSet>(
                configs, std::vector<std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig>>{}));
    }
    // Pushed as the features push it; the awaiter is kept to see when the presentation ends.
    CardPresenterScreen* Push() {
        // Asks for the base PresenterScreen and gets the card version registered in SetUp, as a
        // feature would.
        auto* screen = screens->Push<PresenterScreen>();
        // Taken before any frame runs: with an empty queue the screen has already left the stack
        // by the end of the thirty frames, and the awaiter could no longer be fetched from it.
        if (screen) awaiter = screen->GetPresenterAwaiter();
        app.Frames(30);
        return dynamic_cast<CardPresenterScreen*>(screen);
    }
    // Null both when the stack is empty and when another screen lies on top, even if the presenter
    // is still underneath.
    CardPresenterScreen* Presenter() const { return dynamic_cast<CardPresenterScreen*>(screens->GetCurrent()); }
    // Null when the presenter is not on top or has no card on show, as between two cards or after
    // the last one. The address serves as the card's identity in UntilNextCard.
    CollectableObject* Current() const {
        CardPresenterScreen* presenter = Presenter();
        return presenter && presenter->CurrentCard() ? presenter->Card(*presenter->CurrentCard()) : nullptr;
    }
    void TapAt(engine::Transform* target) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230). This holds for a tilted rect too, which matters for the box
        // button, as it is tapped while it rocks.
        const auto corners = target->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 at =
            (engine::Vector2(corners[0].x, corners[0].y) + engine::Vector2(corners[2].x, corners[2].y)) * 0.5f;
        app.app().Extension<engine::InputSimulator>().Tap(at);
        // The tap is only simulated input, so frames must run before the button's handler can have
        // acted on it.
        app.Frames(3);
    }
    // Taps the collect button of the card on show.
    void TapCollect(int extraTaps = 0) {
        CollectableObject* card = Current();
        ASSERT_NE(card, nullptr) << "a card is on show";
        ASSERT_NE(card->CollectButton(), nullptr);
        engine::Transform* button = card->CollectButton()->GetTransform();
        for (int i = 0; i <= extraTaps; ++i) TapAt(button);
    }
    // Until the card on show has gone and the next one, if any, is up.
    void UntilNextCard() {
        CollectableObject* was = Current();
        for (int i = 0; i < 300 && Presenter() && Current() == was; ++i) app.Frames(1);
        app.Frames(2);
    }
    void Collect(int extraTaps = 0) {
        TapCollect(extraTaps);
        UntilNextCard();
    }
    static std::string TitleOf(CollectableObject* card) {
        engine::Transform* title = card ? card->GetTransform()->Find("Face/Title") : nullptr;
        if (card && !title) title = card->GetTransform()->Find("Card/Face/Title");
        auto* text = title ? title->GetGameObject()->GetComponent<Kit::Texts::PText>() : nullptr;
        return text ? text->Text() : "<none>";
    }
    std::string HeaderFigure() const { return header->CointsPanel()->_currencyText.Get()->GetText(); }
    // Climbs from the header to the top of its hierarchy and looks there by name. The node may not
    // exist before the first coin flies, so the caller checks for null.
    engine::Transform* CoinFlights() const {
        engine::Transform* root = header->GetTransform();
        while (root->GetParent()) root = root->GetParent();
        return root->Find("CoinFlights");
    }
    int Apples() const { return stock.food->GetFoodRecordByType(FoodType::Apple)->count; }

    // Declared first, so it is built before the members below and destroyed after them; the
    // objects they hold never outlive the app they live in.
    engine::testing::TestApp app;
    Game::Economy::Testing::StockTestRun stock;
    std::shared_ptr<const engine::ILocalization> gameNames = std::make_shared<const OneWordLocalization>();
    bool recording_;
    // Always created, but bound as the reward service only when recording_ is set; otherwise its
    // list stays empty and says nothing about payments.
    std::shared_ptr<RecordingRewards> recorder = std::make_shared<RecordingRewards>();
    std::shared_ptr<Game::Services::Currency::ICurrencyService> coins;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> rewards;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<HeaderNs::Header> header;
    // Belongs to the latest Push. A screen opened some other way needs it set by hand, as the food
    // box test does.
    engine::SharedTask<> awaiter;
};

// The reward service is replaced while currency, food and header stay real, so these tests read
// the paid list rather than balances.
class RecordingPresenterTest : public PresenterBed {
protected:
    RecordingPresenterTest() : PresenterBed({}, true) {}
};

TEST_F(RecordingPresenterTest, EachCardPaysWhatItStandsForAndTheEndPaysTheRest) {
    BindGames({MiniGameType::Plank});
    // Coins, food, garden and a game: four types, so the foods come as one pack standing for three.
    Queue({Coins(10), Coins(20), Food(FoodType::Apple), Food(FoodType::Apple), Food(FoodType::Cake), Garden(2),
           Game(MiniGameType::Plank)});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    // Seven rewards of four types make four cards: coins for two, foods for three, garden for one,
    // the game for one.
    ASSERT_EQ(presenter->CardCount(), 4u);
    EXPECT_TRUE(recorder->paid.empty()) << "nothing before a collect";

    Collect();
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"card: 10", "card: 20"})) << "the coin card stands for two";
    // Joins the queue behind the apples, the cake, the garden energy and the game. Cards pay from
    // the front, so none of them reaches these coins, and they appear as "end: 7" after "end:
    // Plank".
    Queue({Coins(7)});  // as a feature queues during the presentation
    Collect();
    EXPECT_EQ(recorder->paid.size(), 5u) << "the food pack stands for three";
    Collect();
    EXPECT_EQ(recorder->paid.size(), 6u);
    // The game waits in its box; once opened and collected it pays nothing itself.
    ASSERT_NE(Current(), nullptr);
    auto* game = dynamic_cast<Collectables::MiniGameCollectable*>(Current());
    ASSERT_NE(game, nullptr);
    TapAt(game->_explodableButton.Get()->_button.Get()->GetTransform());
    // Long enough for the box to burst at 0.6 s, for the collect button to appear 0.4 s later and
    // for its fade to finish, so the tap in Collect lands on a live button.
    app.Seconds(1.5);
    Collect();
    app.Frames(30);
    EXPECT_EQ(recorder->paid,
              (std::vector<std::string>{"card: 10", "card: 20", "card: Apple", "card: Apple", "card: Cake", "card: 2",
                                        "end: Plank", "end: 7"}))
        << "every queued reward once, the ones no card paid at the end";
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(screens->GetStackSize(), 0);
}

TEST_F(RecordingPresenterTest, TheBoxRocksShakesWhenTappedBurstsAndThenTheCollectButtonFadesIn) {
    BindGames({MiniGameType::Plank});
    Queue({Game(MiniGameType::Plank)});
    ASSERT_NE(Push(), nullptr);
    auto* game = dynamic_cast<Collectables::MiniGameCollectable*>(Current());
    ASSERT_NE(game, nullptr);
    Collectables::ExplodableButton* box = game->_explodableButton.Get();
    ASSERT_NE(box, nullptr);
    engine::Transform* button = box->_button.Get()->GetTransform();
    EXPECT_TRUE(box->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(game->_collectableImage.Get()->GetGameObject()->ActiveSelf()) << "the game hides in the box";
    EXPECT_FALSE(game->_collect.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TitleOf(game), "Plank Walk");

    std::set<int> tilts;
    for (int i = 0; i < 30; ++i) {
        app.Frames(1);
        float z = button->GetLocalEulerAngles().z;
        // Euler angles are compared here as signed values: a tilt of two degrees the other way
        // that reads as 358 becomes -2. Without this the limit of three degrees would fail on one
        // side of the swing.
        if (z > 180) z -= 360;
        EXPECT_LE(std::fabs(z), 3.01f);
        // Rounded to whole degrees so that tiny float differences don't count as movement; three
        // distinct values mean a real swing.
        tilts.insert(static_cast<int>(std::lround(z)));
    }
    EXPECT_GE(tilts.size(), 3u) << "it rocks while waiting";

    const engine::Vector3 rest = button->GetLocalPosition();
    // The times below add up from this tap: 0.2 s is inside the shake, 0.65 s is just past the
    // burst at 0.6 s, and 1.05 s is just past the collect button's start at 1.0 s, early enough to
    // catch it half faded. TapAt's own three frames come on top.
    TapAt(button);
    app.Seconds(0.2);
    EXPECT_GT((button->GetLocalPosition() - rest).Magnitude(), 0.01f) << "shaking";
    EXPECT_TRUE(box->ButtonVisual.Get()->GetGameObject()->ActiveSelf());
    app.Seconds(0.45);
    EXPECT_FALSE(box->ButtonVisual.Get()->GetGameObject()->ActiveSelf()) << "burst after 0.6 s";
    EXPECT_TRUE(box->_explosionFX.Get()->IsPlaying());
    EXPECT_TRUE(game->_collectableImage.Get()->GetGameObject()->ActiveSelf()) << "the game out of its box";
    EXPECT_FALSE(game->_collect.Get()->GetGameObject()->ActiveSelf()) << "not yet";
    app.Seconds(0.4);
    ASSERT_TRUE(game->_collect.Get()->GetGameObject()->ActiveSelf()) << "400 ms after the burst";
    auto* collectImage = game->_collect.Get()->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_LT(collectImage->GetAlpha(), 0.9f) << "fading in";
    app.Seconds(0.4);
    EXPECT_FLOAT_EQ(collectImage->GetAlpha(), 1.0f);
    Collect();
    // No "card" line at all: collecting a game takes nothing from the queue, so its reward is left
    // for the final payment.
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"end: Plank"}));
}

TEST_F(RecordingPresenterTest, AGameMissingFromTheCatalogueIsSkippedAtOnce) {
    BindGames({MiniGameType::Plank});
    // The catalogue holds Plank alone, so the Snake card is still counted among the two but is
    // passed over when its turn comes. Its reward is not lost: it stays queued and is paid at the
    // end.
    Queue({Coins(5), Game(MiniGameType::Snake)});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(presenter->CardCount(), 2u);
    Collect();
    app.Frames(3);
    EXPECT_FALSE(presenter->CurrentCard()) << "the game card is gone unseen";
    app.Frames(30);
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"card: 5", "end: Snake"}));
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(RecordingPresenterTest, ShowingACardAgainRestartsItsAppearAnimation) {
    Queue({Coins(5)});
    ASSERT_NE(Push(), nullptr);
    CollectableObject* card = Current();
    ASSERT_NE(card, nullptr);
    app.Seconds(1);
    engine::Transform* picture = card->_collectableImage.Get()->GetTransform();
    EXPECT_FLOAT_EQ(card->_containerCanvasGroup.Get()->GetAlpha(), 1.0f);
    // Hidden only after a full second, when the first appearance is complete and alpha is 1. A
    // value between 0.2 and 0.8 a quarter of a second after Present therefore shows that the fade
    // began again from nothing.
    card->Hide();
    app.Frames(2);
    card->Present();
    app.Seconds(0.25);
    const float alpha = card->_containerCanvasGroup.Get()->GetAlpha();
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f) << "fading in from the start again";
    EXPECT_LT(picture->GetLocalScale().x, 1.2f);
    // Kill returns how many tweens it stopped. Leftovers from the first showing would push the
    // count above three. It comes last because it ends the very animations checked above.
    EXPECT_EQ(engine::Tweens::Kill(picture), 3) << "scale, rocking and bobbing: the first showing's are gone";
}

TEST_F(RecordingPresenterTest, AFoodPictureFliesIntoItsMarker) {
    Queue({Food(FoodType::Apple), Food(FoodType::Apple)});
    ASSERT_NE(Push(), nullptr);
    auto* card = dynamic_cast<Collectables::CollectableObjectFlyToProperty*>(Current());
    ASSERT_NE(card, nullptr);
    engine::Transform* marker = card->_targetTransform.Get();
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf()) << "hidden until the flight";
    EXPECT_NE(TitleOf(card).find('2'), std::string::npos) << TitleOf(card);
    TapCollect();
    // Falls between the end of the flight and the payment: the picture has reached the marker and
    // shrunk to nothing, yet the record is still empty.
    app.Seconds(0.85);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    engine::Transform* picture = card->_collectableImage.Get()->GetTransform();
    EXPECT_LT((picture->GetPosition() - marker->GetPosition()).Magnitude(), 0.5f) << "the picture ends at the marker";
    EXPECT_NEAR(picture->GetLocalScale().x, 0, 1e-3);
    EXPECT_TRUE(recorder->paid.empty()) << "paid once the animation is over";
    UntilNextCard();
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"card: Apple", "card: Apple"}));
}

TEST_F(PresenterBed, ACoinCardStreamsIntoTheHeaderAndRaisesItsFigure) {
    // Each amount is paired with the number of separate coin effects expected to fly for it.
    struct Case {
        int amount;
        int effects;
    };
    for (const Case c : {Case{45, 3}, Case{250, 10}}) {
        SCOPED_TRACE(c.amount);
        // The garden card keeps the presenter on screen after the coins are paid, so the header
        // can be read while the presentation is still running. Collecting it ends the round and
        // leaves the queue empty for the next case.
        Queue({Coins(c.amount), Garden(1)});
        const int balance = coins->Balance();
        ASSERT_NE(Push(), nullptr);
        EXPECT_EQ(TitleOf(Current()), std::to_string(c.amount));
        TapCollect();
        // A second press, by the button or the header's close, during the stream does nothing.
        TapCollect();
        Presenter()->HandleCloseClick();
        std::set<int> flown;
        // Coins may start and finish on different frames, so a single count would miss some.
        // Collecting instance ids in a set over sixty frames counts each effect once, however long
        // it flies.
        for (int i = 0; i < 60; ++i) {
            engine::Transform* flights = CoinFlights();
            for (int k = 0; flights && k < flights->GetChildCount(); ++k)
                flown.insert(flights->GetChild(k)->GetGameObject()->GetInstanceID());
            app.Frames(1);
        }
        EXPECT_EQ(static_cast<int>(flown.size()), c.effects);
        UntilNextCard();
        // Three requests were made, two taps and one close, so a repeated payment would show as a
        // multiple of the amount.
        EXPECT_EQ(coins->Balance(), balance + c.amount) << "paid once";
        app.Seconds(1);
        EXPECT_EQ(HeaderFigure(), std::to_string(balance + c.amount)) << "the header's figure raised";
        Collect();
        app.Frames(30);
        EXPECT_TRUE(awaiter.IsCompleted());
    }
}

class FoodBoxPresenterTest : public PresenterBed {
protected:
    // Three pieces of one food in the box; the test below sees them arrive as apples.
    FoodBoxPresenterTest() : PresenterBed({{"adsBoxFoods", R"([{"type": 0, "count": 3}])"}}) {}
};

TEST_F(FoodBoxPresenterTest, AWatchedAdvertRevealsTheBoxOnOneCardAndTheStockRisesOnce) {
    const int apples = Apples();
    bool done = false;
    // The lambda captures nothing on purpose. It is a temporary that dies at the end of this
    // statement, and a coroutine reaches captures through the lambda object, whereas parameters
    // live in the coroutine's own frame. The command is passed by value to stay alive while it
    // runs; done is passed by reference and must outlive the coroutine.
    [](std::shared_ptr<Utils::Commands::Command> command, bool& finished) -> engine::Task<> {
        co_await command->Execute();
        finished = true;
    }(Utils::Commands::Command::Create<Game::Commands::Monetezation::ReceiveAdsFoodBox>(*stock.container), done)
                                                                                 .Forget();
    app.Frames(30);
    // The command finishes while its presenter is still up, so it does not wait for the player to
    // collect.
    EXPECT_TRUE(done);
    CardPresenterScreen* presenter = Presenter();
    ASSERT_NE(presenter, nullptr) << "the box's presenter is on top";
    ASSERT_EQ(presenter->CardCount(), 1u);
    awaiter = presenter->GetPresenterAwaiter();
    auto* card = dynamic_cast<Collectables::CollectableObjectFlyToProperty*>(Current());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->RewardsToDequeueCount(), 3);
    EXPECT_NE(TitleOf(card).find('3'), std::string::npos) << TitleOf(card);
    // Two taps on one card worth three apples: the stock must end three higher, not six.
    TapCollect(1);
    app.Seconds(0.8);
    EXPECT_EQ(Apples(), apples) << "in flight";
    engine::Transform* marker = card->_targetTransform.Get();
    EXPECT_LT((card->_collectableImage.Get()->GetTransform()->GetPosition() - marker->GetPosition()).Magnitude(), 0.5f);
    UntilNextCard();
    app.Frames(30);
    EXPECT_EQ(Apples(), apples + 3);
    EXPECT_EQ(screens->GetStackSize(), 0) << "the presenter has left";
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_TRUE(rewards->RewardConfigsQueue().empty());
}

TEST_F(PresenterBed, ARewardQueuedDuringThePresentationIsStillApplied) {
    stock.store->SetInt(GardenApplier::USER_ENERGY, 10);
    Queue({Coins(5), Food(FoodType::Apple)});
    const int balance = coins->Balance(), apples = Apples();
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    Collect();
    // By now the coin card has paid, so the queue reads apple, garden 2, coins 7. The second card
    // takes the apple and the end applies the other two: energy goes from 10 to 12 and coins rise
    // by 5 + 7 = 12.
    Queue({Garden(2), Coins(7)});
    EXPECT_EQ(presenter->CardCount(), 2u) << "the cards are the queue as it was";
    Collect();
    app.Frames(30);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(coins->Balance(), balance + 12);
    EXPECT_EQ(Apples(), apples + 1);
    EXPECT_EQ(stock.store->GetInt(GardenApplier::USER_ENERGY), 12);
    EXPECT_TRUE(rewards->RewardConfigsQueue().empty());
}

TEST_F(PresenterBed, ADoubleTapAndTheHeadersCloseCollectOneCardEach) {
    stock.store->SetInt(GardenApplier::USER_ENERGY, 10);
    // Shown as queued, by type: the coins, the apple, the garden energy.
    Queue({Coins(10), Garden(2), Food(FoodType::Apple)});
    const int balance = coins->Balance(), apples = Apples();
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    // The second tap lands while the first card is still being collected. If it counted, the index
    // checked below would already be past 1.
    Collect(1);
    EXPECT_EQ(coins->Balance(), balance + 10) << "a double tap collects one card";
    ASSERT_EQ(presenter->CurrentCard(), 1u);
    const auto setup = presenter->GetHeaderSetup();
    ASSERT_TRUE(setup && setup->closeButtonHandler);
    EXPECT_TRUE(setup->headerEnabled && setup->coinsPanelEnabled && setup->rightButtonEnabled);
    EXPECT_FALSE(setup->experienceBarEnabled || setup->propertiesPanelEnabled);
    EXPECT_EQ(setup->coinPanelPosition, HeaderNs::CoinPanelPosition::Center);
    // Calls the handler that the screen hands to the header, twice in a row. The first call starts
    // collecting the card on show and the second finds that under way, so the index moves from 1
    // to 2 and no further.
    setup->closeButtonHandler();
    setup->closeButtonHandler();
    UntilNextCard();
    EXPECT_EQ(Apples(), apples + 1) << "the close collects the card on show, once";
    EXPECT_EQ(presenter->CurrentCard(), 2u);
    EXPECT_FALSE(awaiter.IsCompleted());
    Collect();
    app.Frames(30);
    EXPECT_EQ(stock.store->GetInt(GardenApplier::USER_ENERGY), 12);
    EXPECT_EQ(coins->Balance(), balance + 10);
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(RecordingPresenterTest, TheCloseBetweenCardsCollectsNothing) {
    // The real queue pays in the frame; this one too, so hold the payment with a long collect instead.
    Queue({Food(FoodType::Apple), Coins(3)});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    TapCollect();
    app.Seconds(0.3);
    presenter->HandleCloseClick();  // still the food's flight: nothing more
    UntilNextCard();
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"card: Apple"}));
    // The coin card is up by now, so this close does collect, and the record gains "card: 3".
    presenter->HandleCloseClick();
    UntilNextCard();
    app.Frames(30);
    EXPECT_FALSE(presenter && screens->GetStackSize() != 0);
    presenter = nullptr;
    EXPECT_EQ(recorder->paid, (std::vector<std::string>{"card: Apple", "card: 3"}));
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST_F(PresenterBed, AFailingRewardIsLoggedAndThePresentationGoesOn) {
    Queue({Garden(-3), Coins(10)});
    const int balance = coins->Balance();
    // Capturing starts before the push so that the refusal, logged during the first collect, falls
    // within it.
    engine::Log::Capture log;
    ASSERT_NE(Push(), nullptr);
    // The garden card's payment is refused, yet its collect still completes and the coin card
    // follows; the ten coins arrive as usual.
    Collect();
    Collect();
    app.Frames(30);
    EXPECT_EQ(coins->Balance(), balance + 10);
    EXPECT_TRUE(log.Contains("refused")) << log.All();
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(screens->GetStackSize(), 0);
}

TEST_F(PresenterBed, AStackResetCompletesTheAwaiterAndKeepsTheRestQueued) {
    Queue({Coins(10), Garden(1), Food(FoodType::Apple)});
    const int balance = coins->Balance();
    ASSERT_NE(Push(), nullptr);
    Collect();
    // The reset removes the presenter in the middle of its run. Unlike a normal end, this does not
    // apply the rest of the queue: the garden energy and the apple stay in it, while the awaiter
    // completes so that whoever waits is not left hanging.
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

    // Collected, then covered during the card's exit: the presentation ends under another screen.
    Queue({Coins(10)});
    ASSERT_NE(Push(), nullptr);
    Presenter()->HandleCloseClick();
    // Enough for the collect to begin but not for the card to finish leaving, so the next push
    // covers a presentation that is still under way.
    app.Frames(3);
    // Pushed on the navigator directly, because the fixture's Push would open another presenter
    // and overwrite the awaiter that is checked below.
    screens->Push<PlainScreen>();
    app.Frames(120);
    // Two screens, the presenter underneath: it is done but holds back, since leaving now would
    // pop the screen above. It goes, and its awaiter completes, only after that screen has been
    // popped.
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
    // Subscribed before the first Present, because with nothing queued the signal is fired inside
    // that call, with no frame run in between.
    stock.bus->Subscribe<::Services::StartScreens::PresenterClosedSignal>([&closed] { ++closed; });
    presenter->Present();
    EXPECT_EQ(closed, 1) << "nothing queued";
    EXPECT_EQ(screens->GetStackSize(), 0);

    Queue({Coins(10)});
    presenter->Present();
    app.Frames(30);
    // Still 1 while the cards are on screen; the second signal comes only after the card is
    // collected and the stack is empty.
    EXPECT_EQ(closed, 1);
    ASSERT_NE(Presenter(), nullptr);
    Collect();
    app.Frames(30);
    EXPECT_EQ(screens->GetStackSize(), 0);
    EXPECT_EQ(closed, 2);
}

TEST_F(PresenterBed, EveryKindHasACardWithItsTitleFreeBeforePremium) {
    using namespace Game::Progression::LevelRewards;
    stock.container->DeclareSignal<Game::InGameEvents::NewCustomizationUnlockedEvent>().OptionalSubscriber();
    stock.container->Bind<Game::Quorbeline::View::Customization::CustomizationItemsSet>().FromInstance(
        Game::Quorbeline::View::Customization::CustomizationItemsSet::Load(
            PET_ASSETS_DIR, std::make_shared<const OneWordLocalization>(), nullptr));
    // Customization is bound in this test alone, since only its item rewards need a wardrobe to be
    // looked up in and granted to.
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
    // Premium rewards are queued by level-ups only, which this bed has none of.
    auto& queue = const_cast<std::deque<LevelRewardConfig>&>(rewards->RewardConfigsQueue());
    queue.push_back(ToRewardConfig(*Coins(5), true));
    Queue({jelly, experience, unknown, item, soap, soap, Garden(3), Coins(120)});
    CardPresenterScreen* presenter = Push();
    ASSERT_NE(presenter, nullptr);
    // Nine rewards give seven cards: one each for coins, soaps, jelly, experience and garden, and
    // one for each of the two items.
    ASSERT_EQ(presenter->CardCount(), 7u);
    EXPECT_EQ(presenter->Card(0)->RewardsToDequeueCount(), 2) << "free and premium coins on one card";
    // Already marked as presented before anything has been collected, which is how the loop below
    // comes to see six titles from seven cards.
    EXPECT_TRUE(presenter->Card(5)->IsPresented()) << "an item the wardrobe lacks is skipped";
    std::vector<std::string> titles;
    // Ends when no card is on show, whether the presenter is still there or has left. The title is
    // read before the collect, while the card surely exists.
    while (CollectableObject* card = Current()) {
        titles.push_back(TitleOf(card));
        Collect();
    }
    // Grouped (two items and five other types): the soaps and the jelly as packs, the items swapped last; a
    // pack of one is named as one.
    EXPECT_EQ(titles, (std::vector<std::string>{"125", "2 soaps", "A wobbly jelly", "+40", "+3", "Cat Ears"}));
    app.Frames(30);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_TRUE(rewards->RewardConfigsQueue().empty());
    const auto service = stock.container->Resolve<Game::Services::Customization::ICustomizationService>();
    EXPECT_TRUE(service->IsItemOwned(*service->FindActualItem("cat_hat"))) << "granted by the payment, not the card";
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
