/*
 * Checks what a food view shows and when, using the stock configurations and the asset catalog in
 * a test app. The fixture registers the sprites and opens a container with the asset and sprite
 * services; Make then gives each view a container of its own below that one. Loading and frames
 * are stepped by hand, because a view needs both: the catalog to finish a load, and frames to
 * carry on after it. Sprites are compared by identity with those that Loaded fetches.
 */
#include "ui/kit/food/FoodView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/di/ObjectInjection.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/food/FoodConfig.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "pet/testing/StockTestRun.h"

namespace UI::Components {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;

// FoodView has a protected constructor, so the tests need a derived type to add to an object.
class PictureView final : public FoodView {};

class FoodViewTest : public ::testing::Test {
protected:
    FoodViewTest() {
        // Comes before any view is made, since the views load their sprites through this catalog.
        stock.container->Resolve<Game::Services::Food::FoodConfigSet>()->RegisterSprites(catalog());
        scene = stock.container->CreateSubContainer();
        scene->Install<::Services::Assets::AssetsServiceInstaller>();
        scene->Install<Game::Services::Food::FoodSpritesProviderInstaller>();
        scene->Start();
    }
    // Runs before the members are destroyed, so the container is disposed while the app and the
    // stock still exist.
    ~FoodViewTest() override { scene->Dispose(); }

    engine::AssetCatalog& catalog() { return app.app().Extension<engine::AssetCatalog>(); }
    PictureView* Make(FoodType type, FoodViewType kind) {
        auto own = scene->CreateSubContainer();
        // This is the value FoodView::Inject resolves as its food type; separate containers let
        // one test hold views of different types.
        own->BindValue(type);
        const engine::Prefab prefab{"View", [kind](engine::Transform* parent) {
                                        engine::RectTransform* rect = engine::RectTransform::Create("View", parent);
                                        auto* view = rect->GetGameObject()->AddComponent<PictureView>();
                                        const auto pictures = FoodView::BuildPictures(rect->GetGameObject(), 200);
                                        // Has to be set in the factory, because CreateView chooses
                                        // its loads by it before its first wait.
                                        view->_foodViewType = kind;
                                        view->_foodImage = pictures.food;
                                        view->_shadowImage = pictures.shadow;
                                        return rect->GetGameObject();
                                    }};
        return engine::InstantiatePrefab(*own, prefab)->GetComponent<PictureView>();
    }
    // Two rounds, because the loads run in sequence: the first brings in the shadow and gives the
    // view frames to ask for the picture, the second brings in the picture and gives it frames to
    // be set.
    void Settle() {
        ASSERT_TRUE(catalog().WaitIdle(5.0));
        app.Frames(3);
        ASSERT_TRUE(catalog().WaitIdle(5.0));
        app.Frames(3);
    }
    // The catalog shares one object per address, so a view's sprite is the very one loaded here.
    std::shared_ptr<engine::Sprite> Loaded(const std::shared_ptr<Game::Services::Food::FoodConfig::SpriteReference>& r) {
        // A shared holder stays valid for Keep even if the wait in Settle fails and this method
        // returns first; the result is then null.
        auto out = std::make_shared<std::shared_ptr<engine::Sprite>>();
        Keep(catalog().Load<engine::Sprite>(r->Address()), out).Forget();
        Settle();
        return *out;
    }
    // Takes its arguments by value, so the coroutine owns them for as long as it runs.
    static engine::Task<> Keep(engine::Task<std::shared_ptr<engine::Sprite>> load,
                               std::shared_ptr<std::shared_ptr<engine::Sprite>> out) {
        *out = co_await std::move(load);
    }

    // Declared first, so the app is built before the stock and the container and destroyed after
    // them.
    engine::testing::TestApp app;
    Game::Economy::Testing::StockTestRun stock;
    std::shared_ptr<engine::Container> scene;
};

TEST_F(FoodViewTest, TransparentUntilTheShadowAndThePictureAreSetThenFadesIn) {
    PictureView* view = Make(FoodType::Cake, FoodViewType::Food);
    ASSERT_NE(view->CanvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->GetAlpha(), 0);
    EXPECT_FALSE(view->_foodImage->GetSprite());
    ASSERT_TRUE(catalog().WaitIdle(5.0));
    // Steps up to 10 frames and expects an alpha of 0 before each, as long as the picture is
    // missing. The wait after each frame finishes a load which that frame may have started.
    for (int frame = 0; frame < 10 && !view->_foodImage->GetSprite(); ++frame) {
        EXPECT_FLOAT_EQ(view->CanvasGroup()->GetAlpha(), 0) << "frame " << frame;
        app.Frame();
        ASSERT_TRUE(catalog().WaitIdle(5.0));
    }
    ASSERT_TRUE(view->_foodImage->GetSprite());
    app.Frames(2);
    const float midway = view->CanvasGroup()->GetAlpha();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1) << "fading over 0.1 s, not set at once";
    // A whole fade duration on top of the frames already run, so the fade must be over.
    app.Seconds(FoodView::FadeDuration);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->GetAlpha(), 1);
    const auto& config = *view->Config();
    EXPECT_EQ(view->_shadowImage->GetSprite(), Loaded(config.FoodShadowSprite()));
    EXPECT_EQ(view->_foodImage->GetSprite(), Loaded(config.FoodSprite()));
}

TEST_F(FoodViewTest, ASubstanceViewShowsTheSubstancePicturesOfTheSameConfiguration) {
    PictureView* food = Make(FoodType::Burger, FoodViewType::Food);
    PictureView* raw = Make(FoodType::Burger, FoodViewType::Substance);
    Settle();
    // Both views hold the same configuration object, so the difference between their pictures
    // comes from the view type alone.
    ASSERT_EQ(food->Config(), raw->Config());
    const auto& config = *raw->Config();
    EXPECT_EQ(raw->_foodImage->GetSprite(), Loaded(config.SubstanceSprite()));
    EXPECT_EQ(raw->_shadowImage->GetSprite(), Loaded(config.SubstanceShadowSprite()));
    EXPECT_NE(raw->_foodImage->GetSprite(), food->_foodImage->GetSprite());
}

TEST_F(FoodViewTest, AFailedLoadOrATypeWithoutConfigurationLeavesTheViewTransparent) {
    const auto config = stock.food->GetFoodConfigByType(FoodType::Apple);
    // Fails the picture's address alone; the shadow still loads, which shows how far the view got.
    catalog().InjectFailure(config->FoodSprite()->Address(), "no picture");
    PictureView* failed = Make(FoodType::Apple, FoodViewType::Food);
    // A number for which the test expects no configuration, so CreateView returns before it picks
    // any loads and not even a shadow appears.
    PictureView* unknown = Make(static_cast<FoodType>(40), FoodViewType::Substance);
    Settle();
    app.Seconds(0.5);
    EXPECT_TRUE(failed->_shadowImage->GetSprite()) << "the shadow came first and stays";
    EXPECT_FALSE(failed->_foodImage->GetSprite());
    EXPECT_FLOAT_EQ(failed->CanvasGroup()->GetAlpha(), 0);
    EXPECT_EQ(unknown->Config(), nullptr);
    EXPECT_FALSE(unknown->_shadowImage->GetSprite());
    EXPECT_FLOAT_EQ(unknown->CanvasGroup()->GetAlpha(), 0);
}

}  // namespace
}  // namespace UI::Components
