/*
 * Runs the food and soap providers against a real catalog to check single loading, release with
 * the scene, and loads that end too late. The fixture builds a project container with the asset
 * services and below it a scene container with both providers. Each test starts its requests,
 * disposes the scene either after or before they settle, and reads the catalog's reference counts
 * to see what is still held. Start puts a task's result or cancellation into a shared Outcome, so
 * tests need not be coroutines.
 */
#include "pet/washing/SoapProvider.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "pet/washing/SoapConfigSet.h"
#include "pet/washing/SoapProviderInstaller.h"

namespace Game::Services::Washing {
namespace {

using Food::FoodConfigSet;
using Food::FoodSpritesProvider;

// How a task ended. Both members stay unset while it runs, or if it fails with anything other than
// a cancellation. A value can itself be a null pointer, hence the double tests such as "value &&
// *value" below.
template <class T>
struct Outcome {
    std::optional<T> value;
    bool cancelled = false;
};

// Both parameters are taken by value, so the coroutine owns them until it ends; references would
// dangle once Start has returned.
template <class T>
engine::Task<> Capture(engine::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    try {
        out->value = co_await std::move(task);
    } catch (const engine::OperationCanceledException&) {
        out->cancelled = true;
    }
}

// The two scene providers over the real assets service and the generated pictures and bars.
class ProvidersTest : public ::testing::Test {
protected:
    // The order matters: pictures and bars are in the catalog before anything can ask for them,
    // and the project container has started before the scene container is created from it.
    ProvidersTest() {
        const std::filesystem::path assets(PET_ASSETS_DIR);
        foods.RegisterSprites(catalog());
        soaps.RegisterAssets(catalog());
        project->Install<::Services::Assets::AssetsServiceInstaller>();
        project->Start();
        scene = project->CreateSubContainer();
        scene->Install<Food::FoodSpritesProviderInstaller>();
        scene->Install<SoapProviderInstaller>();
        scene->Start();
        foodSprites = scene->Resolve<FoodSpritesProvider>();
        soapProvider = scene->Resolve<SoapProvider>();
    }
    ~ProvidersTest() override {
        // The tests dispose the scene themselves; this check avoids a second disposal and still
        // cleans up when a test stops early. The project goes last, as the scene's parent.
        if (scene->IsStarted()) scene->Dispose();
        project->Dispose();
    }

    engine::AssetCatalog& catalog() { return app.app().Extension<engine::AssetCatalog>(); }
    template <class T>
    std::shared_ptr<Outcome<T>> Start(engine::Task<T> task) {
        auto out = std::make_shared<Outcome<T>>();
        Capture(std::move(task), out).Forget();
        return out;
    }
    void Settle() {
        // Waits up to five seconds for the catalog, then runs two frames for the waiting
        // coroutines to continue. A failed assertion leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(catalog().WaitIdle(5.0));
        app.Frames(2);
    }
    const Food::FoodConfig& Apple() const { return *foods.FoodConfigs().at(0); }
    // Takes a position in the file, not a kind, so it matches SoapType's number only while the
    // file lists the kinds in that order.
    const SoapConfig& Soap(int kind) const { return *soaps.SoapConfigs().at(static_cast<std::size_t>(kind)); }

    // Declared first and so destroyed last: the catalog belongs to the app and has to outlive the
    // containers and providers.
    engine::testing::TestApp app;
    FoodConfigSet foods = FoodConfigSet::Load(std::filesystem::path(PET_ASSETS_DIR) / std::string(FoodConfigSet::kAssetPath));
    SoapConfigSet soaps = SoapConfigSet::Load(std::filesystem::path(PET_ASSETS_DIR) / std::string(SoapConfigSet::kAssetPath));
    std::shared_ptr<engine::Container> project = std::make_shared<engine::Container>();
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<FoodSpritesProvider> foodSprites;
    std::shared_ptr<SoapProvider> soapProvider;
};

TEST_F(ProvidersTest, EachPictureLoadsOnceAndAllAreLetGoTogether) {
    const auto apple = Start(foodSprites->GetFoodSprite(Apple()));
    const auto again = Start(foodSprites->GetFoodSprite(Apple()));
    const auto shadow = Start(foodSprites->GetFoodShadowSprite(Apple()));
    const auto raw = Start(foodSprites->GetSubstanceSprite(Apple()));
    const auto rawShadow = Start(foodSprites->GetSubstanceShadowSprite(Apple()));
    const auto soap = Start(soapProvider->GetSoapSprite(Soap(2)));
    Settle();
    ASSERT_TRUE(apple->value && *apple->value);
    EXPECT_EQ(*apple->value, *again->value) << "one load per reference";
    for (const auto* out : {shadow.get(), raw.get(), rawShadow.get(), soap.get()}) ASSERT_TRUE(out->value && *out->value);
    EXPECT_NE(*apple->value, *shadow->value);
    // Two requests but a count of 1: the provider holds the asset once for both callers.
    EXPECT_EQ(catalog().RefCount(Apple().FoodSprite()->Address()), 1);
    EXPECT_EQ(catalog().RefCount(Soap(2).SoapSprite()->Address()), 1);

    // The outcomes still point to the sprites here, so the counts below show what the provider
    // holds, not what callers keep.
    scene->Dispose();
    for (const auto& reference : {Apple().FoodSprite(), Apple().FoodShadowSprite(), Apple().SubstanceSprite(),
                                  Apple().SubstanceShadowSprite()})
        EXPECT_EQ(catalog().RefCount(reference->Address()), 0) << reference->Address();
    EXPECT_EQ(catalog().RefCount(Soap(2).SoapSprite()->Address()), 0);
}

TEST_F(ProvidersTest, SoapBarsAreDestroyedWithTheSceneAndOnesAlreadyGoneAreSkipped) {
    const auto first = Start(soapProvider->GetSoapObject(Soap(0), scene));
    const auto second = Start(soapProvider->GetSoapObject(Soap(5), scene));
    Settle();
    ASSERT_TRUE(first->value && *first->value);
    ASSERT_TRUE(second->value && *second->value);
    // A Ref turns false once its object is destroyed, so it can be tested after the scene is gone,
    // unlike the raw pointer.
    engine::Ref<engine::GameObject> kept(*first->value);
    engine::GameObject::Destroy(*second->value);
    // Lets the destruction take effect, so that Release finds an empty Ref for the second bar.
    app.Frames(1);
    // Destroying a bar does not remove its entry; only the release empties the list.
    EXPECT_EQ(soapProvider->InstancesCount(), 2u);

    scene->Dispose();
    app.Frames(1);
    EXPECT_FALSE(kept) << "the bar went with the scene's provider";
    EXPECT_EQ(soapProvider->InstancesCount(), 0u);
    EXPECT_EQ(catalog().RefCount(Soap(0).SoapPrefab()->Address()), 0);
    EXPECT_EQ(catalog().RefCount(Soap(5).SoapPrefab()->Address()), 0);
}

TEST_F(ProvidersTest, ALoadThatArrivesAfterTheSceneIsGoneIsLetGoAtOnce) {
    const auto picture = Start(foodSprites->GetFoodSprite(Apple()));
    const auto soap = Start(soapProvider->GetSoapSprite(Soap(1)));
    const auto bar = Start(soapProvider->GetSoapObject(Soap(1), scene));
    // No frame has run since the requests, so the scene goes while they are still waiting.
    scene->Dispose();
    Settle();
    for (bool cancelled : {picture->cancelled, soap->cancelled, bar->cancelled}) EXPECT_TRUE(cancelled);
    EXPECT_EQ(catalog().RefCount(Apple().FoodSprite()->Address()), 0);
    EXPECT_EQ(catalog().RefCount(Soap(1).SoapSprite()->Address()), 0);
    EXPECT_EQ(catalog().RefCount(Soap(1).SoapPrefab()->Address()), 0);
    // The cancelled bar was never created: CreateObject throws before it makes or records an
    // instance.
    EXPECT_EQ(soapProvider->InstancesCount(), 0u);
    // And nothing is loaded afterwards.
    const auto late = Start(foodSprites->GetFoodSprite(Apple()));
    Settle();
    EXPECT_TRUE(late->cancelled);
    EXPECT_EQ(catalog().RefCount(Apple().FoodSprite()->Address()), 0);
}

}  // namespace
}  // namespace Game::Services::Washing
