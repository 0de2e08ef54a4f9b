/*
 * Surrounds a real wardrobe service with fakes that the test can set and read. The constructor
 * binds them into the container of a navigation bed, Start resolves the service, listens to its
 * signals and then bootstraps it, and Begin or Run drive its tasks frame by frame. Shop and
 * currency share one balance, so a payment is seen by both. The fakes are public members, which
 * lets a test change balance or level during a run, while remote values, session number and store
 * are fixed on construction.
 */
#pragma once
// The customization service over a small item set, scripted payments, a level table and settable level,
// balance and session, on the root stack and alerts of a stepped app. The store may be shared between two
// beds to play a restart.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "customization/service/CustomizationService.h"
#include "engine/async/CompletionSource.h"
#include "engine/data/KeyValueStore.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/customization/CustomizationItemsAccessSetConfig.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/customization/CustomizationsChestsSetConfig.h"
#include "pet/customization/configs/generic/ChestConfig.h"
#include "pet/events/CustomizationEventsInstaller.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/experience/IExperienceService.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/shops/IShopsService.h"
#include "progression/levelmap/LevelMapScreen.h"

namespace Game::Services::Customization::Testing {

namespace Generic = Quorbeline::View::Customization::Configs::Generic;
using Configs::RemoteConfig::Data::Shops::ShopPrice;
using AccessType = CustomizationAccessType;

// Pays coins from the balance at once, and an advert as `adWatched` says; with `hold` every payment waits
// for Finish.
class ScriptedShops final : public Shops::IShopsService {
public:
    // Records the price before deciding anything, so refused and still open payments are counted
    // too.
    engine::Task<bool> TryPayThePrice(ShopPrice price, std::string placement) override {
        prices.push_back(price);
        placements.push_back(placement);
        if (hold) {
            // Shared between the queue and this waiting coroutine, so the source stays alive after
            // Finish has taken it off the queue.
            auto source = std::make_shared<engine::CompletionSource<bool>>();
            waiting.push_back(source);
            co_return co_await source->GetTask();
        }
        co_return Settle(price);
    }
    // Answers the payment that has waited longest and needs at least one in the queue. It does not
    // touch the balance: pass the result of Settle to charge the price, or a plain bool to force
    // an outcome.
    void Finish(bool result) {
        auto source = waiting.front();
        // Taken off before the result is set, so the queue is already in order should the answer
        // wake code that pays again.
        waiting.pop_front();
        source->TrySetResult(result);
    }
    // With 50 coins a price of 50 leaves 0 and gives true; with 49 it gives false and takes
    // nothing. An advert leaves the balance alone, and any other price type is treated as coins.
    bool Settle(const ShopPrice& price) {
        if (price.type == ShopPrice::Type::Ads) return adWatched;
        if (*balance < price.amount) return false;
        *balance -= price.amount;
        return true;
    }

    // Held by pointer because SettableCoins reads and writes the same number.
    std::shared_ptr<int> balance = std::make_shared<int>(0);
    bool adWatched = true;
    bool hold = false;
    std::vector<ShopPrice> prices;
    std::vector<std::string> placements;
    std::deque<std::shared_ptr<engine::CompletionSource<bool>>> waiting;
};

class SettableCoins final : public Currency::ICurrencyService {
public:
    // Takes the shop's own balance, so that a coin payment there lowers what Balance reports here.
    explicit SettableCoins(std::shared_ptr<int> balance) : _balance(std::move(balance)) {}
    int Balance() const override { return *_balance; }
    void Bootstrap() override {}
    void Add(int value) override { *_balance += value; }
    void AddAnimated(int value, engine::Vector2) override { *_balance += value; }
    // Both reductions refuse, since spending in this bed runs through ScriptedShops.
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int& delta, const std::string&) override {
        delta = 0;
        return false;
    }

private:
    std::shared_ptr<int> _balance;
};

// Only the level matters here; it is a plain field that a test may change after Start, and
// experience added to it is ignored.
class SettableLevel final : public Experience::IExperienceService {
public:
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 100; }
    int Level() const override { return level; }
    void Bootstrap() override {}
    void AddExperience(float) override {}
    int level = 1;
};

// Rewards are found by position: the entry at index 0 belongs to level 1. The queue is filled by
// the test itself, as enqueueing does nothing.
class FixedLevelTable final : public LevelsRewards::ILevelsRewardsService {
public:
    const std::vector<Progression::LevelRewards::LevelRewards>& Rewards() const override { return table; }
    const std::deque<::Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromCustomRewards(const Progression::LevelRewards::LevelRewards&) override {}
    // Pays nothing: writes down the value of the config it takes off.
    engine::Task<> DequeueRewardConfigAndApply() override {
        // Taking from an empty deque is undefined, so an empty queue simply ends the task.
        if (!queue.empty()) {
            // Read before the pop, which destroys the config. A config without a value is written
            // down as a dash.
            paid.push_back(queue.front().value().value_or("-"));
            queue.pop_front();
        }
        co_return;
    }
    engine::Task<> ApplyRewardConfigQueue() override {
        while (!queue.empty()) co_await DequeueRewardConfigAndApply();
    }

    // The item as a premium reward of that level.
    void AddItemReward(int level, const std::string& itemId) {
        // Grows the table and does not shrink it, so earlier rewards stay. Level 5 on an empty
        // table makes five entries and uses index 4; level 2 after that uses index 1 without a
        // resize. The level must be at least 1, or the index would wrap round.
        if (static_cast<int>(table.size()) < level) table.resize(static_cast<std::size_t>(level));
        auto reward = std::make_shared<Progression::LevelRewards::CustomizationLevelReward>();
        reward->itemId = itemId;
        table[static_cast<std::size_t>(level - 1)].premiumRewards.push_back(reward);
    }

    std::vector<Progression::LevelRewards::LevelRewards> table;
    std::deque<::Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    std::vector<std::string> paid;
};

// The constructor of the bed sets the number, which lets a test play the first session or a later
// one.
class SettableSession final : public ::Services::AppSession::IAppSessionService {
public:
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number; }
    int number = 1;
};

// Flattens an event into one line of category, action and parameters, so a test can compare plain
// text. The ordered JSON keeps the keys in the order they were added, which makes that text
// stable. The last argument is dropped.
class ParameterAnalytics final : public ::Services::Analytics::IAnalyticsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters,
                    nlohmann::ordered_json) override {
        events.push_back(category + "/" + action + " " + parameters.dump());
    }
    void SetUserProperty(std::string, nlohmann::ordered_json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }
    std::vector<std::string> events;
};

// Remembers the level it was opened on.
class RecordingLevelMap final : public UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen {
public:
    // The level arrives through the screen's injector, and the tests read it back from the field.
    void Inject(engine::Injector& in) { in.TryResolve(targetLevel); }
    int targetLevel = 0;
};

// Names every item by its key, so a short name reads "customization.<id>.short".
class KeyLocalization final : public engine::ILocalization {
public:
    std::string CurrentLanguage() const override { return "en"; }
    void SetCurrentLanguage(std::string) override {}
    std::string Get(std::string_view key) const override { return std::string(key); }
    bool HasKey(std::string_view) const override { return true; }
    void AddKey(std::string) override {}
    void SetText(std::string, std::string, std::string) override {}
};

// Two bodies; hats free, for 50 coins, for an advert, premium and a level-5 reward; a chest of an advert
// hat and a nose. The default profile: the blue body.
struct WardrobeItems {
    // Builds an item of the asked type whose two names are keys made from its id. Items are const,
    // as the service and the tests share the same objects.
    template <class T>
    static std::shared_ptr<const T> Make(const std::string& id) {
        Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::Names names;
        names.fullNameLocalizationKey = "customization." + id + ".full";
        names.shortNameLocalizationKey = "customization." + id + ".short";
        return std::make_shared<const T>(id, names, nullptr, std::make_shared<KeyLocalization>());
    }

    std::shared_ptr<const Generic::BodyConfig> blue = Make<Generic::BodyConfig>("body_blue");
    std::shared_ptr<const Generic::BodyConfig> pink = Make<Generic::BodyConfig>("body_pink");
    std::shared_ptr<const Generic::HatConfig> freeHat = Make<Generic::HatConfig>("hat_free");
    std::shared_ptr<const Generic::HatConfig> coinHat = Make<Generic::HatConfig>("hat_coins");
    std::shared_ptr<const Generic::HatConfig> adHat = Make<Generic::HatConfig>("hat_ads");
    std::shared_ptr<const Generic::HatConfig> premiumHat = Make<Generic::HatConfig>("hat_premium");
    std::shared_ptr<const Generic::HatConfig> levelHat = Make<Generic::HatConfig>("hat_level");
    std::shared_ptr<const Generic::NoseConfig> chestNose = Make<Generic::NoseConfig>("nose_chest");
    // Not const, unlike the items, because the constructor still has to fill it.
    std::shared_ptr<Generic::ChestConfig> chest = std::make_shared<Generic::ChestConfig>("chest_pair");

    // The members above exist before this body runs, so the chest receives the very same hat and
    // nose objects that Set lists.
    WardrobeItems() {
        Quorbeline::View::Customization::CustomizationProfile inChest;
        inChest.Set(adHat);
        inChest.Set(chestNose);
        chest->SetChestProfile(inChest);
    }

    // Makes a new set on each call but reuses the item objects, which is why tests may compare
    // profile slots with these members by pointer.
    std::shared_ptr<Quorbeline::View::Customization::CustomizationItemsSet> Set() const {
        Quorbeline::View::Customization::CustomizationProfile defaults;
        defaults.body = blue;
        return std::make_shared<Quorbeline::View::Customization::CustomizationItemsSet>(
            std::vector<Quorbeline::View::Customization::CustomizationItemsSet::Item>{
                blue, pink, freeHat, coinHat, adHat, premiumHat, levelHat, chestNose},
            defaults);
    }
    // Listed in the order of Set. The tests reach into it by index, 2 for hat_free and 4 for
    // hat_ads, so a new record belongs at the end. Static, so a test can fetch an unchanged table
    // without a bed.
    static std::vector<CustomizationItemAccessConfig> Access() {
        return {{"body_blue", AccessType::Free, 0},      {"body_pink", AccessType::Coins, 30},
                {"hat_free", AccessType::Free, 0},       {"hat_coins", AccessType::Coins, 50},
                {"hat_ads", AccessType::Ads, 0},         {"hat_premium", AccessType::Premium, 0},
                {"hat_level", AccessType::Free, 0},      {"nose_chest", AccessType::Free, 0}};
    }
};

// Construct it, adjust the fakes, call Start, then use the service, which is null until then.
class WardrobeTestBed {
public:
    using Overrides = ::Game::Properties::Testing::FakeRemoteConfig::Overrides;

    // rootScreens: more templates for the root stack, beside the level map.
    explicit WardrobeTestBed(std::shared_ptr<engine::KeyValueStore> keptStore = nullptr, Overrides remote = {},
                             int session = 1, std::vector<Navigation::ScreenTemplate> rootScreens = {})
        : store(keptStore ? std::move(keptStore)
                          : std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory())),
          remoteConfig(std::make_shared<::Game::Properties::Testing::FakeRemoteConfig>(std::move(remote))) {
        sessions->number = session;
        // Created here rather than beside its declaration, to hand it the balance the shop already
        // holds.
        coins = std::make_shared<SettableCoins>(shops->balance);
        // Together with its Free access record this makes hat_level a reward that opens at level
        // 5.
        levels->AddItemReward(5, "hat_level");
        // Joins the caller's templates, so a test that brings its own screens can still open the
        // map.
        rootScreens.push_back(Navigation::Testing::TestScreenTemplate<RecordingLevelMap>("LevelMap"));
        bed.AddStack(Navigation::NavigatorsIds::RootScreens, std::move(rootScreens));
        auto& c = bed.Container();
        engine::SignalBusInstaller::Install(c);
        c.Install<InGameEvents::CustomizationEventsInstaller>();
        // The test keeps the same pointer, so it can plant saved values before Start and read them
        // afterwards.
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        // Cast to the interface, so that the instance matches the type it is bound as; the
        // bindings below do the same.
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remoteConfig));
        c.Bind<Shops::IShopsService>().FromInstance(std::static_pointer_cast<Shops::IShopsService>(shops));
        c.Bind<Currency::ICurrencyService>().FromInstance(std::static_pointer_cast<Currency::ICurrencyService>(coins));
        c.Bind<Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Experience::IExperienceService>(experience));
        c.Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<LevelsRewards::ILevelsRewardsService>(levels));
        c.Bind<::Services::AppSession::IAppSessionService>().FromInstance(
            std::static_pointer_cast<::Services::AppSession::IAppSessionService>(sessions));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<Quorbeline::View::Customization::CustomizationItemsSet>().FromInstance(items.Set());
        // A new table for each bed, so changes made in one test cannot reach another.
        c.Bind<Quorbeline::View::Customization::CustomizationItemsAccessSetConfig>().FromInstance(
            std::make_shared<Quorbeline::View::Customization::CustomizationItemsAccessSetConfig>(WardrobeItems::Access()));
        // Read when the service is made, so a test may add chests before Start.
        chests = {items.chest};
        // The lambda keeps a pointer to this bed, so the bed must stay where it was built.
        c.Bind<Quorbeline::View::Customization::CustomizationsChestsSetConfig>().FromMethod([this](engine::Injector&) {
            return std::make_shared<Quorbeline::View::Customization::CustomizationsChestsSetConfig>(chests);
        });
        // One instance, and not bound as NonLazy: Start asks for it, after the test has had its
        // chance to change the fakes.
        c.Bind<ICustomizationService>().To<CustomizationService>().AsSingle();
    }

    // Starts the project and bootstraps the service; every signal heard is journaled.
    void Start(bool bootstrap = true) {
        bed.Start();
        // The cast is valid because the binding above names this very class for the interface.
        service = std::static_pointer_cast<CustomizationService>(bed.Container().Resolve<ICustomizationService>());
        auto bus = bed.Container().Resolve<engine::SignalBus>();
        // Subscribed before Bootstrap, so a signal sent during the start would be journaled as
        // well. The check that the default body is no news depends on this.
        bus->Subscribe<InGameEvents::NewCustomizationUnlockedEvent>(
            [this](const InGameEvents::NewCustomizationUnlockedEvent& e) { journal.push_back("unlocked " + e.item->Id()); });
        bus->Subscribe<InGameEvents::CustomizationItemDressedEvent>(
            [this](const InGameEvents::CustomizationItemDressedEvent& e) {
                // The mark is asked for while the signal is being handled, so the ending shows
                // whether the item was still new at that moment.
                journal.push_back("dressed " + e.item->Id() + (service->IsItemWatched(e.item->Id()) ? "" : " (new)"));
            });
        // Passing false leaves the service made but not started, for a test that wants to call
        // Bootstrap itself.
        if (bootstrap) service->Bootstrap();
    }

    // The task's answer once it has one; it runs on its own meanwhile.
    using Outcome = std::shared_ptr<std::optional<bool>>;
    // The outcome is shared with the running coroutine, so it remains valid whichever of the two
    // lets go first. Read it after stepping frames.
    Outcome Begin(engine::Task<bool> task) {
        auto outcome = std::make_shared<std::optional<bool>>();
        Capture(std::move(task), outcome).Forget();
        return outcome;
    }
    // The answer after a few frames; nullopt while the task still waits.
    std::optional<bool> Run(engine::Task<bool> task) {
        auto outcome = Begin(std::move(task));
        // Two frames are enough for tasks whose payment is answered at once; a held payment is
        // still open afterwards.
        bed.app.Frames(2);
        return *outcome;
    }
    RecordingLevelMap* OpenedMap() {
        // Null when the stack is empty or shows a different screen, so a test can use it to ask
        // whether the map was opened.
        return dynamic_cast<RecordingLevelMap*>(bed.Stack(Navigation::NavigatorsIds::RootScreens)->GetCurrent());
    }
    // Reads the store past the service: 1 is owned, 0 is stored as not owned, and -1 means that no
    // flag was written.
    int StoredOwned(const std::string& id) const { return store->GetInt("CUSTOMIZATION_OWNED_ITEMS/" + id, -1); }

    Navigation::Testing::NavigatorTestBed bed;
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<::Game::Properties::Testing::FakeRemoteConfig> remoteConfig;
    std::shared_ptr<ScriptedShops> shops = std::make_shared<ScriptedShops>();
    std::shared_ptr<SettableCoins> coins;
    std::shared_ptr<SettableLevel> experience = std::make_shared<SettableLevel>();
    std::shared_ptr<FixedLevelTable> levels = std::make_shared<FixedLevelTable>();
    std::shared_ptr<SettableSession> sessions = std::make_shared<SettableSession>();
    std::shared_ptr<ParameterAnalytics> analytics = std::make_shared<ParameterAnalytics>();
    WardrobeItems items;
    std::vector<Quorbeline::View::Customization::CustomizationsChestsSetConfig::Item> chests;
    std::shared_ptr<CustomizationService> service;
    std::vector<std::string> journal;

private:
    // Static and with both arguments by value, so the coroutine frame owns what it needs and does
    // not lean on the bed while it waits.
    static engine::Task<> Capture(engine::Task<bool> task, Outcome outcome) { *outcome = co_await task; }
};

}  // namespace Game::Services::Customization::Testing
