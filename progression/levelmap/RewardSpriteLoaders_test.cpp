/*
 * Runs the same checks over both reward picture loaders, to pin down which reward of a level
 * supplies the picture, how failure and cancellation come out, and how long pictures are held.
 * LoaderBed builds a project container with the services and a scene container with the loader. A
 * test calls Load, which records the result in a shared Outcome, then Settle to let the asset
 * catalog finish, and compares sprites by identity or reads the catalog's reference counts. The
 * last test covers the shop lists on their own.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Cancellation.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/UiSprites.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/washing/SoapConfigSet.h"
#include "progression/levelmap/RewardRewardSpriteLoader.h"
#include "progression/levelmap/RewardSpriteLoader.h"
#include "progression/levelmap/RewardsRewardsConfigProvider.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::LevelMap {
namespace {

using namespace Game::Progression::LevelRewards;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;

constexpr const char* kPreviewAddress = "test/levelmap/catEars.png";

// Knows a single item, catEars, whose preview lives at kPreviewAddress; any other id is one the
// loaders cannot find here.
class OneItemCustomization final : public Game::Services::Customization::ICustomizationService {
public:
    OneItemCustomization() {
        _items.push_back(std::make_shared<Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>(
            "catEars", Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::Names{},
            std::make_shared<Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::SpriteReference>(
                kPreviewAddress),
            nullptr));
    }
    const std::vector<Item>& ActualItemsSetConfig() const override { return _items; }
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override { return false; }
    Item GetPriorItem(bool) const override { return nullptr; }

private:
    std::vector<Item> _items;
};

std::shared_ptr<LevelReward> Coins() { return std::make_shared<CoinsLevelReward>(); }
std::shared_ptr<LevelReward> Food(FoodType kind) {
    auto reward = std::make_shared<FoodLevelReward>();
    reward->foodType = kind;
    return reward;
}
std::shared_ptr<LevelReward> Soap(SoapType kind) {
    auto reward = std::make_shared<SoapLevelReward>();
    reward->soapType = kind;
    return reward;
}
std::shared_ptr<LevelReward> CustomizationItem(std::string id) {
    auto reward = std::make_shared<CustomizationLevelReward>();
    reward->itemId = std::move(id);
    return reward;
}

// Both loaders in a scene-like container over the real assets service, the generated food and soap pictures,
// the bundled-like shop lists (the apple sold for an advert, the burger for coins; the cake not sold).
template <class TLoader>
class LoaderBed {
public:
    // Assets are registered and shop lists written before the project starts, and the project
    // starts before the scene is made from it, so the loader finds its services ready when the
    // scene's Start creates it.
    LoaderBed() {
        foods->RegisterSprites(catalog());
        soaps->RegisterAssets(catalog());
        catalog().template RegisterGenerated<engine::Sprite>(kPreviewAddress, [] { return engine::UiSprites::Circle(16); });
        // Type 0 is the apple at price type 1, an advert; type 1 is the burger at price type 0, 30
        // coins. No entry covers the cake.
        config->values["substancesShop"] =
            R"([{"type": 0, "price": {"type": 1, "amount": 1}}, {"type": 1, "price": {"type": 0, "amount": 30}}])";
        config->values["soapsShop"] = R"([{"type": 0, "price": {"type": 0, "amount": 20}}])";
        project->Install<::Services::Assets::AssetsServiceInstaller>();
        project->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(config));
        project->Bind<Game::Services::Food::FoodConfigSet>().FromInstance(foods);
        project->Bind<Game::Services::Washing::SoapConfigSet>().FromInstance(soaps);
        project->Bind<Game::Services::Customization::ICustomizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::Customization::ICustomizationService>(customization));
        project->Start();
        scene = project->CreateSubContainer();
        // The id comes from the loader type, as the two loaders take their coin picture under
        // different ids.
        scene->Bind<engine::Sprite>().FromInstance(coins).WithId(TLoader::CoinsSpriteId);
        scene->Bind<IRewardsConfigProvider, engine::IInitializable>().template To<RewardsRewardsConfigProvider>().AsSingle().NonLazy();
        // Bound as the concrete type, since the two loaders implement different interfaces; the
        // other two interfaces let the container initialise it at Start and release its pictures
        // at Dispose.
        scene->Bind<TLoader, engine::IInitializable, engine::ILateDisposable>().template To<TLoader>().AsSingle().NonLazy();
        scene->Start();
        loader = scene->Resolve<TLoader>();
    }
    ~LoaderBed() {
        // A test may have disposed the scene already. The scene goes before the project, whose
        // services its loader uses.
        if (scene->IsStarted()) scene->Dispose();
        project->Dispose();
    }
    engine::AssetCatalog& catalog() { return app.app().Extension<engine::AssetCatalog>(); }

    // A null sprite is a valid result, so done tells it from a load still on its way, and error
    // from one that threw.
    struct Outcome {
        bool done = false;
        std::shared_ptr<engine::Sprite> sprite;
        std::string error;
    };
    std::shared_ptr<Outcome> Load(std::vector<std::shared_ptr<LevelReward>> free, engine::CancellationToken token = {}) {
        auto out = std::make_shared<Outcome>();
        // The lambda captures nothing and gets everything as parameters: those are kept in the
        // coroutine's frame, while captures would die with the temporary lambda at the end of this
        // statement. The shared Outcome lets a late finish write to live memory.
        [](std::shared_ptr<TLoader> l, LevelRewards rewards, engine::CancellationToken t,
           std::shared_ptr<Outcome> o) -> engine::Task<> {
            try {
                o->sprite = co_await l->LoadLevelSprite(std::move(rewards), t);
            } catch (const std::exception& e) {
                o->error = e.what();
            }
            o->done = true;
        }(loader, LevelRewards{std::move(free), {}}, token, out)
                                                      .Forget();
        return out;
    }
    void Settle() {
        // A timeout here leaves Settle and marks the test failed, but the calling test runs on.
        // The frames after it give waiting coroutines a chance to resume with their result.
        ASSERT_TRUE(catalog().WaitIdle(5.0));
        app.Frames(3);
    }
    // Fetches the catalog's own sprite for comparison and releases it at once, so the reference
    // counts end as they were. While the loader still holds the picture, both get the same object.
    std::shared_ptr<engine::Sprite> Picture(const std::string& address) {
        auto out = std::make_shared<std::shared_ptr<engine::Sprite>>();
        [](engine::AssetCatalog& c, std::string a, std::shared_ptr<std::shared_ptr<engine::Sprite>> o) -> engine::Task<> {
            *o = co_await c.Load<engine::Sprite>(std::move(a));
        }(catalog(), address, out)
                                      .Forget();
        Settle();
        catalog().template Release<engine::Sprite>(address);
        return *out;
    }
    // An empty string when the set has no such kind, which the case table reads as no picture.
    std::string FoodAddress(FoodType kind) const {
        for (const auto& c : foods->FoodConfigs())
            if (c->Type() == kind) return c->FoodSprite()->Address();
        return {};
    }
    std::string SoapAddress(SoapType kind) const {
        for (const auto& c : soaps->SoapConfigs())
            if (c->Type() == kind) return c->SoapSprite()->Address();
        return {};
    }

    // Declared first, so it exists before the other members and outlives them; the asset catalog
    // belongs to it.
    engine::testing::TestApp app;
    std::shared_ptr<Game::Services::Food::FoodConfigSet> foods = std::make_shared<Game::Services::Food::FoodConfigSet>(
        Game::Services::Food::FoodConfigSet::Load(std::string(PET_ASSETS_DIR) + "/food/FoodConfigs.json"));
    std::shared_ptr<Game::Services::Washing::SoapConfigSet> soaps = std::make_shared<Game::Services::Washing::SoapConfigSet>(
        Game::Services::Washing::SoapConfigSet::Load(std::string(PET_ASSETS_DIR) + "/washing/SoapConfigs.json"));
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> config =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<OneItemCustomization> customization = std::make_shared<OneItemCustomization>();
    std::shared_ptr<engine::Sprite> coins = engine::UiSprites::Circle(8);
    std::shared_ptr<engine::Container> project = std::make_shared<engine::Container>();
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<TLoader> loader;
};

template <class TLoader>
class RewardSpriteLoadersTest : public ::testing::Test {};
using Loaders = ::testing::Types<RewardRewardSpriteLoader, RewardSpriteLoader>;
TYPED_TEST_SUITE(RewardSpriteLoadersTest, Loaders);

// What each level shows: the address of the picture, "coins" for the coin picture, "" for none.
TYPED_TEST(RewardSpriteLoadersTest, EachLevelShowsThePictureOfItsFirstKind) {
    LoaderBed<TypeParam> bed;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<LevelReward>> free;
        std::string shows;
    };
    // The order within a level does not decide: the soap stands before the food and the apple
    // before the burger, yet the second wins both times. Coins give way to the item, and even to a
    // kind without a picture, as the experience case shows.
    const std::vector<Case> cases{
        {"coins and an item: the item", {Coins(), CustomizationItem("catEars")}, kPreviewAddress},
        {"a soap and a food: the food", {Soap(SoapType::Blue), Food(FoodType::Burger)}, bed.FoodAddress(FoodType::Burger)},
        {"a food sold for an advert and one for coins: the one for coins",
         {Food(FoodType::Apple), Food(FoodType::Burger)},
         bed.FoodAddress(FoodType::Burger)},
        {"coins and an unlisted kind: the unlisted kind, which has none",
         {Coins(), std::make_shared<ExperienceLevelReward>()},
         ""},
        {"substances only: none", {std::make_shared<SubstanceLevelReward>()}, ""},
        {"coins alone: the coin picture", {Coins()}, "coins"},
        {"a soap: its picture", {Soap(SoapType::Blue)}, bed.SoapAddress(SoapType::Blue)},
        {"a food the shop does not sell: its own picture", {Food(FoodType::Cake)}, bed.FoodAddress(FoodType::Cake)},
        {"an item no set has: none", {CustomizationItem("noSuchItem")}, ""},
    };
    for (const Case& c : cases) {
        auto out = bed.Load(c.free);
        bed.Settle();
        ASSERT_TRUE(out->done) << c.what;
        // Having no picture must come out as a null sprite without an error.
        EXPECT_EQ(out->error, "") << c.what;
        if (c.shows.empty())
            EXPECT_EQ(out->sprite, nullptr) << c.what;
        else if (c.shows == "coins")
            EXPECT_EQ(out->sprite, bed.coins) << c.what;
        else
            EXPECT_EQ(out->sprite, bed.Picture(c.shows)) << c.what << ": the loaded " << c.shows;
    }
}

// An empty list of free rewards is an error, unlike a reward without a picture, so a caller has to
// be ready to catch it.
TYPED_TEST(RewardSpriteLoadersTest, ALevelWithoutFreeRewardsFailsTheLoad) {
    LoaderBed<TypeParam> bed;
    auto out = bed.Load({});
    bed.Settle();
    EXPECT_TRUE(out->done);
    EXPECT_NE(out->error, "");
}

TYPED_TEST(RewardSpriteLoadersTest, CancellingWhileAnItemLoadsGivesNoPicture) {
    LoaderBed<TypeParam> bed;
    engine::CancellationSource cancel;
    auto out = bed.Load({CustomizationItem("catEars")}, cancel.Token());
    // Makes sure the cancel lands in mid-load; it then has to end the load quietly, with null and
    // no exception.
    EXPECT_FALSE(out->done) << "the preview is still on its way";
    cancel.Cancel();
    bed.Settle();
    ASSERT_TRUE(out->done);
    EXPECT_EQ(out->sprite, nullptr);
    EXPECT_EQ(out->error, "");
}

TYPED_TEST(RewardSpriteLoadersTest, EachPictureLoadsOnceAndAllAreLetGoWithTheScene) {
    LoaderBed<TypeParam> bed;
    const std::string burger = bed.FoodAddress(FoodType::Burger);
    auto first = bed.Load({Food(FoodType::Burger)});
    // Food goes before coins, so both loads want the burger. They get the same sprite, and the
    // loader holds one catalog reference, not two.
    auto second = bed.Load({Food(FoodType::Burger), Coins()});
    auto item = bed.Load({CustomizationItem("catEars")});
    bed.Settle();
    ASSERT_NE(first->sprite, nullptr);
    EXPECT_EQ(first->sprite, second->sprite);
    EXPECT_EQ(bed.catalog().RefCount(burger), 1) << "two points, one load";
    EXPECT_EQ(bed.catalog().RefCount(kPreviewAddress), 1);
    // A load on its way when the scene goes lets go of its picture as it lands.
    auto late = bed.Load({Soap(SoapType::Blue)});
    // The soap load has not been settled, so it lands after the scene is gone. A count of 0 shows
    // that it gave its reference back, and done shows that its caller was not left waiting.
    bed.scene->Dispose();
    bed.Settle();
    EXPECT_EQ(bed.catalog().RefCount(burger), 0);
    EXPECT_EQ(bed.catalog().RefCount(kPreviewAddress), 0);
    EXPECT_EQ(bed.catalog().RefCount(bed.SoapAddress(SoapType::Blue)), 0);
    EXPECT_TRUE(late->done);
}

TEST(RewardsRewardsConfigProviderTest, AListThatIsNotJsonIsEmpty) {
    engine::testing::TestApp app;
    auto config = std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    // Cut off after the first field, so parsing fails; the well-formed soap list beside it must
    // still be read, with type 2 giving the orange soap.
    config->values["substancesShop"] = "[{\"type\": 0,";
    config->values["soapsShop"] = R"([{"type": 2, "price": {"type": 1, "amount": 1}}])";
    auto container = std::make_shared<engine::Container>();
    container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
        std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(config));
    container->Bind<RewardsRewardsConfigProvider, engine::IInitializable>().To<RewardsRewardsConfigProvider>().AsSingle();
    container->Start();
    auto provider = container->Resolve<RewardsRewardsConfigProvider>();
    EXPECT_TRUE(provider->FoodShopItems().empty());
    ASSERT_EQ(provider->SoapShopItems().size(), 1u);
    EXPECT_EQ(provider->SoapShopItems()[0].type, SoapType::Orange);
    container->Dispose();
}

}  // namespace
}  // namespace Game::LevelMap
