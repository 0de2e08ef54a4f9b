/*
 * Runs the fridge and the melting screen on a navigation stack with fakes behind their services;
 * the tests press buttons or call the scene's finish callback, run frames and then read the stock,
 * the coins, the signals and the stack. The fake shop and the fake scene loader can keep their
 * coroutines suspended, so a test decides when a payment or a load ends and can act in between.
 * The shop and the food service share one stock, so a purchase shows up where the screens look for
 * it.
 */
#include "ui/screens/fridge/FridgeScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "pet/experience/IExperienceService.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/IFoodService.h"
#include "sdk/config/assets/MiniGamesScenesConfig.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/main/MainScreen.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/screens/fridge/ISubstanceReceiver.h"
#include "ui/screens/fridge/SubstanceItem.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace UI::Screens::Fridge {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Shops::SubstanceShopItem;
using Game::Services::Food::FoodRecord;
using Melting::MeltingScreen;
using MainScreen = UI::Root::ScreensNavigator::Screens::Main::MainScreen;

// The two stocks as counts per kind; records held are the stored ones.
class FakeFood final : public Game::Services::Food::IFoodService {
public:
    explicit FakeFood(Game::Services::Food::FoodConfigSet set) : configs(std::move(set)) {}
    void Bootstrap() override {}
    void AddFood(FoodType type, int count) override { Add(food, type, count); }
    void RemoveFood(FoodType type) override { Remove(food, type); }
    int GetFoodRecordsCount() const override { return static_cast<int>(food.size()); }
    std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int i) const override { return food.at(static_cast<std::size_t>(i)); }
    std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType type) const override { return Find(food, type); }
    void AddSubstance(FoodType type, int count) override { Add(substances, type, count); }
    void RemoveSubstance(FoodType type) override { Remove(substances, type); }
    int GetSubstanceRecordsCount() const override { return static_cast<int>(substances.size()); }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int i) const override {
        return substances.at(static_cast<std::size_t>(i));
    }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType type) const override { return Find(substances, type); }
    bool CreateFoodFromSubstance(FoodType type) override {
        // Find does not return null, so a kind that isn't held reads as a count of 0 and the call
        // fails without touching either stock.
        if (Find(substances, type)->count <= 0) return false;
        Remove(substances, type);
        Add(food, type, 1);
        return true;
    }
    std::shared_ptr<const Game::Services::Food::FoodConfig> GetFoodConfigByType(FoodType type) const override {
        // Null for a kind without a config, so callers that dereference the result must ask for a
        // configured kind.
        for (const auto& c : configs.FoodConfigs())
            if (c->Type() == type) return c;
        return nullptr;
    }
    const Records& FoodRecords() const override { return food; }
    const Records& SubstancesRecords() const override { return substances; }

    int Substances(FoodType type) const { return Find(substances, type)->count; }
    int Foods(FoodType type) const { return Find(food, type)->count; }

private:
    // A kind that isn't held gets a fresh record with count 0 that is not put into the list;
    // changing it leaves the stock as it was.
    static std::shared_ptr<FoodRecord> Find(const Records& list, FoodType type) {
        for (const auto& r : list)
            if (r->type == type) return r;
        return std::make_shared<FoodRecord>(type, 0);
    }
    // Adds to the stored record in place, so anyone holding that shared record sees the new count.
    // A new record is made only for a kind not yet in the list, which keeps one record per kind.
    static void Add(Records& list, FoodType type, int count) {
        for (auto& r : list)
            if (r->type == type) return r->AddCount(count);
        list.push_back(std::make_shared<FoodRecord>(type, count));
    }
    // The count drops inside the condition, and only for the matching kind, because the type is
    // tested first. The record is erased when it reaches zero, so the record counts cover held
    // kinds only. Erasing inside the loop relies on there being one record per kind.
    static void Remove(Records& list, FoodType type) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->type == type && --list[i]->count <= 0) list.erase(list.begin() + static_cast<long>(i));
    }
    Game::Services::Food::FoodConfigSet configs;
    Records food, substances;
};

// A purse with a fixed balance of 100 that refuses every payment. It records only the animated
// gains, with the point each starts from, so a test can check both the sum and the place.
class FakeCoins final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return 100; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int value, engine::Vector2 from) override { flights.push_back({value, from}); }
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }
    struct Flight {
        int value;
        engine::Vector2 from;
    };
    std::vector<Flight> flights;
};

class FakeExperience final : public Game::Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 100; }
    int Level() const override { return 1; }
    void Bootstrap() override {}
    void AddExperience(float) override {}
};

// Pays when told to; a payment may be held open to tap again meanwhile.
class ScriptedShop final : public ISubstanceReceiver {
public:
    explicit ScriptedShop(std::shared_ptr<FakeFood> food) : food(std::move(food)) {}
    // Notes the item before the payment is settled, so the list counts attempts, failed ones
    // included. When held, it suspends until the test answers, and that answer replaces the preset
    // result. The stock grows only after a successful payment; a refused one surfaces as an
    // exception to the caller.
    engine::Task<> ReceiveSubstance(SubstanceShopItem item) override {
        bought.push_back(item);
        if (hold) {
            // A fresh source for each held payment, since a completed one cannot be answered
            // again.
            pending.emplace();
            const engine::SharedTask<bool> answer = pending->GetTask();
            pays = co_await answer;
        }
        if (!pays) throw std::runtime_error("Cannot pay");
        food->AddSubstance(item.type, 1);
    }
    std::shared_ptr<FakeFood> food;
    std::vector<SubstanceShopItem> bought;
    bool pays = true;
    bool hold = false;
    std::optional<engine::CompletionSource<bool>> pending;
};

// Loads complete when the test says so; each keeps the container its bindings went into.
class FakeScenes final : public ::Services::Scenes::IScenesService {
public:
    // The name is looked up first because at() throws for a scene that was not loaded before.
    bool IsLoaded(const std::string& name) const override { return loaded.contains(name) && loaded.at(name); }
    // Applies the extra bindings to a new container before suspending, so a test can resolve what
    // the screen handed over while the load is still open. The scene counts as loaded only after
    // FinishLoad lets the coroutine go on.
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings extra,
                             ::Services::Scenes::ContainerMode containerMode, ::Services::Scenes::ExtraBindings) override {
        additive = mode == engine::LoadSceneMode::Additive;
        child = containerMode == ::Services::Scenes::ContainerMode::Child;
        scene = std::make_shared<engine::Container>();
        if (extra) extra(*scene);
        pending.emplace();
        const engine::SharedTask<bool> done = pending->GetTask();
        co_await done;
        loaded[name] = true;
    }
    engine::Task<> UnloadScene(std::string name) override {
        unloads.push_back(name);
        loaded[name] = false;
        co_return;
    }
    void FinishLoad() {
        // Does nothing when no load has been started.
        if (pending) pending->TrySetResult(true);
    }
    std::map<std::string, bool> loaded;
    std::vector<std::string> unloads;
    std::shared_ptr<engine::Container> scene;
    std::optional<engine::CompletionSource<bool>> pending;
    bool additive = false, child = false;
};

// Builds a predictable shop list: kinds cycle through 12 values, price types alternate between 0
// and 1, and amounts count up from 10. The fourth entry (i = 3) has kind 3, price type 1 and
// amount 13.
nlohmann::ordered_json Shop(int count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"type", i % 12}, {"price", {{"type", i % 2}, {"amount", 10 + i}}}});
    return list;
}

class KitchenTest : public Modals::Testing::ModalTestBed {
protected:
    // Binds the fakes before Start, then declares the signals, and subscribes to the melted signal
    // only once it has been declared. The root stack is resolved last and is what the tests push
    // on.
    void SetUp() override {
        auto& c = *project.GetContainer();
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        foodConfigs.RegisterSprites(app.app().Extension<engine::AssetCatalog>());
        c.Install<::Services::Assets::AssetsServiceInstaller>();
        c.Bind<Game::Services::Food::IFoodService>().FromInstance(std::static_pointer_cast<Game::Services::Food::IFoodService>(food));
        c.Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(coins));
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Game::Services::Experience::IExperienceService>(std::make_shared<FakeExperience>()));
        c.Bind<ISubstanceReceiver>().FromInstance(std::static_pointer_cast<ISubstanceReceiver>(shop));
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        c.Bind<Configs::MiniGamesScenesConfig>().FromInstance(std::make_shared<Configs::MiniGamesScenesConfig>(
            std::vector<std::pair<Configs::MiniGameSceneType, std::string>>{{Configs::MiniGameSceneType::Melting, "Melting"}}));
        Start();
        c.DeclareSignal<Game::InGameEvents::SubstanceMeltedEvent>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyAddSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
        c.Resolve<engine::SignalBus>()->Subscribe<Game::InGameEvents::SubstanceMeltedEvent>(
            [this](const Game::InGameEvents::SubstanceMeltedEvent& e) { melted.push_back(e.foodType); });
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    }
    // The list must be stored before the push, because the screen reads it just once, when it
    // starts. The frames give it time to do so.
    FridgeScreen* OpenFridge(nlohmann::ordered_json shopList) {
        remoteConfig->values["substancesShop"] = std::move(shopList);
        auto* fridge = screens->Push<FridgeScreen>();
        app.Frames(3);
        return fridge;
    }
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            app.Frame();
            (void)app.app().Extension<engine::AssetCatalog>().WaitIdle(5.0);
        }
    }
    // Null when another kind of screen is on top, which the tests use to tell whether melting has
    // opened.
    MeltingScreen* Melting() const { return dynamic_cast<MeltingScreen*>(screens->GetCurrent()); }
    // Reads the cell counts off the built shelves, so it includes shelves that got nothing, unlike
    // the groups of the split.
    static std::vector<int> Groups(const FridgeScreen& fridge) {
        std::vector<int> out;
        for (const auto& shelf : fridge._shelves) out.push_back(shelf->CellsCount());
        return out;
    }

    // The order of these members matters: the configs are loaded first, the food fake is built
    // from them, and the shop takes that same food object, so what it sells lands in the stock the
    // food service reports.
    Game::Services::Food::FoodConfigSet foodConfigs = Game::Services::Food::FoodConfigSet::Load(
        std::filesystem::path(PET_ASSETS_DIR) / std::string(Game::Services::Food::FoodConfigSet::kAssetPath));
    std::shared_ptr<FakeFood> food = std::make_shared<FakeFood>(foodConfigs);
    std::shared_ptr<FakeCoins> coins = std::make_shared<FakeCoins>();
    std::shared_ptr<ScriptedShop> shop = std::make_shared<ScriptedShop>(food);
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::vector<FoodType> melted;
};

TEST(FridgeSplitTest, ItemsAreCutIntoOneGroupPerShelfInListOrder) {
    struct Case {
        int items, shelves, pageSize;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {7, 3, 3, {3, 3, 1}}, {2, 3, 1, {1, 1}}, {9, 3, 3, {3, 3, 3}},
        {12, 3, 3, {4, 4, 4}},  // more than a page per shelf: the shelves page
        {0, 3, 1, {}},          // an empty shop: no group, never a division by zero
        {4, 0, 1, {}},
    };
    // Worked through for two rows: 2 items on 3 shelves give (2 + 2) / 3 = 1, so two groups of 1;
    // 9 items give (9 + 2) / 3 = 3, so three full groups.
    for (const Case& c : cases) {
        const auto split = FridgeScreen::SplitOnShelves(c.items, c.shelves);
        EXPECT_EQ(split.pageSize, c.pageSize) << c.items << " on " << c.shelves;
        EXPECT_EQ(split.groups, c.groups) << c.items << " on " << c.shelves;
    }
}

TEST_F(KitchenTest, TheShopFillsTheShelvesInOrderWithTheirPrices) {
    FridgeScreen* fridge = OpenFridge(Shop(7));
    EXPECT_EQ(Groups(*fridge), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(fridge->_shelves[0]->PageSize(), 3);
    ASSERT_EQ(fridge->Items().size(), 7u);
    EXPECT_EQ(fridge->Items()[3]->ShopItem().type, FoodType::Pepper) << "the fourth item opens the second shelf";
    EXPECT_EQ(fridge->Items()[3]->ShopItem().price.amount, 13);
    EXPECT_FALSE(fridge->_emptyCard->ActiveSelf());

    // Pushed on top of the first fridge with its own list, so the page size follows the new count
    // rather than the earlier one.
    FridgeScreen* two = OpenFridge(Shop(2));
    // The split has only two groups here; the third shelf reports 0 cells.
    EXPECT_EQ(Groups(*two), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(two->_shelves[0]->PageSize(), 1);
}

TEST_F(KitchenTest, AnEmptyOrUnreadableShopShowsTheEmptyFridge) {
    // The three lists take different ways to the same result: an empty array reads normally, the
    // text fails to parse, and the last is valid JSON of the wrong shape.
    for (const nlohmann::ordered_json& list : {nlohmann::ordered_json::array(), nlohmann::ordered_json("not a list ["),
                                                nlohmann::ordered_json({{"type", "Apple"}})}) {
        FridgeScreen* fridge = OpenFridge(list);
        EXPECT_TRUE(fridge->Items().empty()) << list.dump();
        EXPECT_TRUE(fridge->_emptyCard->ActiveSelf()) << list.dump();
        // A shelf without cells has no further page, so its button must be hidden.
        for (const auto& shelf : fridge->_shelves) EXPECT_FALSE(shelf->NextButton()->GetGameObject()->ActiveSelf());
    }
}

TEST_F(KitchenTest, PressingASubstanceNotHeldBuysItOnceAndOpensTheMeltingScreen) {
    FridgeScreen* fridge = OpenFridge(Shop(3));
    std::vector<FoodType> pressed;
    fridge->OnSubstancePressed().AddListener(Utils::Events::Listener<FoodType>(this, [&](FoodType t) { pressed.push_back(t); }));
    SubstanceItem* burger = fridge->Items()[1];
    // Keeps the first payment open, so that the next two presses arrive while it is still
    // unsettled.
    shop->hold = true;
    burger->_substanceButton->OnClick().Invoke();
    burger->_substanceButton->OnClick().Invoke();  // a double tap while paying
    // A different item is refused as well, because the items share one gate.
    fridge->Items()[2]->_substanceButton->OnClick().Invoke();
    ASSERT_TRUE(shop->pending);
    shop->pending->TrySetResult(true);
    app.Frames(2);
    EXPECT_EQ(shop->bought.size(), 1u) << "one payment for the double tap";
    EXPECT_EQ(pressed, (std::vector<FoodType>{FoodType::Burger}));
    ASSERT_NE(Melting(), nullptr);
    EXPECT_EQ(screens->GetStackSize(), 2);
    // Opening the melting screen does not use up the substance; it leaves the stock when the
    // melting is finished.
    EXPECT_EQ(food->Substances(FoodType::Burger), 1);
    EXPECT_EQ(burger->HeldCount(), 1) << "the item follows the stored record bought";
    // The order counts: the choice is reported before the melting starts.
    EXPECT_EQ(Actions("satiety"), (std::vector<std::string>{"substance_chosen", "melting_started"}));
}

TEST_F(KitchenTest, AHeldSubstanceMeltsWithoutPayingAndAFailedPaymentOnlyLogs) {
    food->AddSubstance(FoodType::Apple, 2);
    FridgeScreen* fridge = OpenFridge(Shop(2));
    // The payment isn't held open here, so the shop throws as soon as it is asked.
    shop->pays = false;
    fridge->Items()[1]->_substanceButton->OnClick().Invoke();  // Burger, none held, not paid
    app.Frames(2);
    EXPECT_EQ(shop->bought.size(), 1u);
    EXPECT_EQ(screens->GetCurrent(), fridge) << "nothing else happens";
    EXPECT_TRUE(Actions("satiety").empty());

    // Pressing in the same fridge after the failure also shows that a failed payment leaves the
    // items ready for the next press.
    fridge->Items()[0]->_substanceButton->OnClick().Invoke();  // Apple, held
    app.Frames(2);
    // Still 1, which is the failed attempt for the burger.
    EXPECT_EQ(shop->bought.size(), 1u) << "a held substance is not bought again";
    ASSERT_NE(Melting(), nullptr);
}

class MeltingScreenTest : public KitchenTest {
protected:
    // Pushes the screen directly, without a fridge or a purchase, so the stock holds only what the
    // test adds. The kind needs a config, since the pointer returned for it is dereferenced.
    // Returns null if the screen did not end up on top.
    MeltingScreen* Open(FoodType type) {
        screens->Push<MeltingScreen>(MeltingScreen::GetContextDecorator(*food->GetFoodConfigByType(type)));
        app.Frames(2);
        return Melting();
    }
};

TEST_F(MeltingScreenTest, TheSceneGetsTheFoodTheCallbackTheViewAndTheTextureThenFadesIn) {
    MeltingScreen* screen = Open(FoodType::Cake);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(scenes->scene);
    EXPECT_TRUE(scenes->additive);
    EXPECT_TRUE(scenes->child) << "a child of the home scene's container";
    // The load is still open at this point; the bindings are there because they are applied before
    // the scene finishes loading.
    EXPECT_EQ(scenes->scene->Resolve<Game::Services::Food::FoodConfig>()->Type(), FoodType::Cake);
    EXPECT_EQ(scenes->scene->Resolve<engine::RenderTexture>(), screen->RenderTexture());
    EXPECT_EQ(screen->RenderTexture()->DepthBits(), 24);
    EXPECT_EQ(scenes->scene->Resolve<engine::GameObject>(MeltingScreen::SCENE_VIEW_ID).get(),
              screen->_sceneView->GetGameObject());
    EXPECT_FALSE(screen->_sceneView->GetGameObject()->ActiveSelf()) << "hidden while loading";
    EXPECT_TRUE(screen->_meltText->ActiveSelf());
    scenes->FinishLoad();
    app.Frames(3);
    EXPECT_TRUE(screen->_sceneView->GetGameObject()->ActiveSelf());
    // A few frames after the load the view is visible but still partly transparent, which shows a
    // fade rather than a jump.
    EXPECT_LT(screen->_sceneView->GetColor().a, 1);
    app.Seconds(MeltingScreen::SceneFadeSeconds);
    EXPECT_FLOAT_EQ(screen->_sceneView->GetColor().a, 1);
}

TEST_F(MeltingScreenTest, AFinishWithTheSubstanceMakesFoodPaysOnceAndShowsDone) {
    food->AddSubstance(FoodType::Cake, 1);
    MeltingScreen* screen = Open(FoodType::Cake);
    scenes->FinishLoad();
    app.Frames(2);
    int finishes = 0;
    screen->OnFinishMelt().AddListener(Utils::Events::Listener<>(this, [&] { ++finishes; }));
    // Copied out of the container, standing in for the scene that would call it when the melting
    // ends.
    const auto onFinish = *scenes->scene->Resolve<std::function<void(FoodType)>>();
    onFinish(FoodType::Cake);
    onFinish(FoodType::Cake);  // reported twice: handled once
    // One substance has become one food. The second report must not pay again, raise the finish
    // event again or send another melted signal, so each of these is expected exactly once.
    EXPECT_EQ(food->Substances(FoodType::Cake), 0);
    EXPECT_EQ(food->Foods(FoodType::Cake), 1);
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].value, 10);
    EXPECT_FLOAT_EQ(coins->flights[0].from.x, 270);
    EXPECT_FLOAT_EQ(coins->flights[0].from.y, 480);
    EXPECT_TRUE(screen->_doneButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->_goodJobText->ActiveSelf());
    EXPECT_FALSE(screen->_meltText->ActiveSelf());
    EXPECT_TRUE(screen->_shine->ActiveSelf());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(melted, (std::vector<FoodType>{FoodType::Cake}));
}

// No substance is added, so the conversion to food fails. That holds back the coins and the done
// button, but the melted signal and the closing action are still expected.
TEST_F(MeltingScreenTest, AFinishWithoutTheSubstancePaysNothingButStillReportsTheEnd) {
    MeltingScreen* screen = Open(FoodType::Worm);
    scenes->FinishLoad();
    app.Frames(2);
    (*scenes->scene->Resolve<std::function<void(FoodType)>>())(FoodType::Worm);
    EXPECT_TRUE(coins->flights.empty());
    EXPECT_FALSE(screen->_doneButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(melted, (std::vector<FoodType>{FoodType::Worm}));
    EXPECT_EQ(Actions("satiety"), (std::vector<std::string>{"melting_started", "melting_completed"}));
}

TEST_F(MeltingScreenTest, DoneLeadsPastTheFridgeToTheMainScreenAndTheSceneGoesAfterTheFade) {
    // The stack becomes main screen, fridge, melting screen, so Done has to leave two screens to
    // reach the main one.
    screens->Push<MainScreen>();
    food->AddSubstance(FoodType::Apple, 1);
    OpenFridge(Shop(1))->Items()[0]->_substanceButton->OnClick().Invoke();
    app.Frames(2);
    MeltingScreen* screen = Melting();
    ASSERT_NE(screen, nullptr);
    scenes->FinishLoad();
    app.Frames(2);
    (*scenes->scene->Resolve<std::function<void(FoodType)>>())(FoodType::Apple);
    screen->_doneButton->OnClick().Invoke();
    // A second press while the first is being handled must not pop the main screen as well or
    // unload the scene twice.
    screen->_doneButton->OnClick().Invoke();
    app.Frames(2);
    EXPECT_NE(dynamic_cast<MainScreen*>(screens->GetCurrent()), nullptr);
    EXPECT_EQ(screens->GetStackSize(), 1);
    // Gives the leaving screen time to fade out, as the scene is unloaded only afterwards.
    app.Seconds(1);
    EXPECT_EQ(scenes->unloads, (std::vector<std::string>{"Melting"}));
}

TEST_F(MeltingScreenTest, DoneWithoutAMainScreenStartsANewStack) {
    MeltingScreen* screen = Open(FoodType::Apple);
    scenes->FinishLoad();
    app.Frames(2);
    // Calls the handler directly, because no finish has been reported in this test to bring up the
    // done button. Forget lets it run without being awaited.
    screen->HandleDoneBtnPress().Forget();
    app.Frames(3);
    EXPECT_NE(dynamic_cast<MainScreen*>(screens->GetCurrent()), nullptr);
    // The melting screen was alone on the stack, so there was nothing to go back to; the main
    // screen now stands in its place as the only entry.
    EXPECT_EQ(screens->GetStackSize(), 1);
    app.Seconds(1);
    EXPECT_EQ(scenes->unloads, (std::vector<std::string>{"Melting"})) << "the reset still unloads the scene";
}

// The screen is gone before its load completes, so the unloading has to wait for the load. Nothing
// may be unloaded during the first second, and exactly one unload must follow once the load
// finishes; otherwise the scene would stay behind with no screen to show it.
TEST_F(MeltingScreenTest, LeavingBeforeTheSceneHasLoadedUnloadsItOnceLoaded) {
    Open(FoodType::Apple);
    screens->Pop();
    app.Seconds(1);
    EXPECT_TRUE(scenes->unloads.empty()) << "the load is still on its way";
    scenes->FinishLoad();
    app.Frames(3);
    EXPECT_EQ(scenes->unloads, (std::vector<std::string>{"Melting"}));
}

}  // namespace
}  // namespace UI::Screens::Fridge
