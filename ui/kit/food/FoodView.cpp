/*
 * Loads and shows the picture of one food or substance. Inject supplies the services and the food
 * type, and Awake starts CreateView, which makes the view transparent, finds the configuration,
 * loads the shadow and then the picture, and fades the view in. The loads may outlast the view, so
 * it is checked again after each one. BuildPictures is a separate step for the code that builds
 * the view, which assigns the two images to its fields.
 */
#include "ui/kit/food/FoodView.h"

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "pet/food/FoodConfig.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace UI::Components {

FoodView::Pictures FoodView::BuildPictures(engine::GameObject* root, float size) {
    // The shadow is created before the food, so that as the earlier sibling it lies underneath.
    Pictures pictures;
    // Colours come from the sprites: the shadow sprite is a tinted silhouette.
    pictures.shadow = engine::UiFactory::CreateImage("Shadow", root->GetTransform(), engine::Color::White());
    pictures.shadow->GetRectTransform()->SetSizeDelta({size, size});
    // With a size of 200 the shadow sits 8 units to the right and 14 down.
    pictures.shadow->GetRectTransform()->SetAnchoredPosition({size * 0.04f, -size * 0.07f});
    pictures.food = engine::UiFactory::CreateImage("Food", root->GetTransform(), engine::Color::White());
    pictures.food->GetRectTransform()->SetSizeDelta({size, size});
    for (engine::Image* image : {pictures.shadow, pictures.food}) {
        image->SetPreserveAspect(true);
        // The pictures take no taps themselves, which leaves them to whatever else is there.
        image->SetRaycastTarget(false);
    }
    return pictures;
}

void FoodView::Inject(engine::Injector& in) {
    in.Resolve(_foodService);
    in.Resolve(_spritesProvider);
    in.Resolve(_foodType);
}

void FoodView::Awake() {
    engine::Routines::Start(this, [this] { return CreateView(); }).Forget();
}

engine::CanvasGroup* FoodView::CanvasGroup() const { return _canvasGroup.Get(); }

engine::Task<> FoodView::CreateView() {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
    _canvasGroup = group;
    // Set before the first wait, so the images are not seen while they have no sprites.
    group->SetAlpha(0);
    _config = _foodService->GetFoodConfigByType(_foodType);
    if (!_config) {
        engine::Log::Error("FoodView: no configuration for the food kind {}", static_cast<int>(_foodType));
        co_return;
    }
    // Local shared pointers keep the configuration and the provider alive through the loads, even
    // if the view is destroyed meanwhile; the loads take the configuration by reference.
    const std::shared_ptr<const Game::Services::Food::FoodConfig> config = _config;
    auto sprites = _spritesProvider;
    engine::Ref<FoodView> self(this);
    using Load = engine::Task<std::shared_ptr<engine::Sprite>> (Game::Services::Food::FoodSpritesProvider::*)(
        const Game::Services::Food::FoodConfig&);
    // Member pointers let one load sequence serve both view types.
    Load shadowLoad = nullptr, pictureLoad = nullptr;
    switch (_foodViewType) {
        case FoodViewType::Food:
            shadowLoad = &Game::Services::Food::FoodSpritesProvider::GetFoodShadowSprite;
            pictureLoad = &Game::Services::Food::FoodSpritesProvider::GetFoodSprite;
            break;
        case FoodViewType::Substance:
            shadowLoad = &Game::Services::Food::FoodSpritesProvider::GetSubstanceShadowSprite;
            pictureLoad = &Game::Services::Food::FoodSpritesProvider::GetSubstanceSprite;
            break;
    }
    if (shadowLoad) {
        // One after the other, the shadow first.
        auto shadow = co_await (sprites.get()->*shadowLoad)(*config);
        if (!self) co_return;
        if (engine::Image* image = _shadowImage.Get()) image->SetSprite(shadow);
        auto picture = co_await (sprites.get()->*pictureLoad)(*config);
        if (!self) co_return;
        if (engine::Image* image = _foodImage.Get()) image->SetSprite(picture);
    }
    // A load that throws leaves the coroutine before this line, so the alpha stays 0. The fade is
    // not awaited: CreateView ends as it begins, and a caller awaiting it goes on during the 0.1
    // s.
    if (engine::CanvasGroup* fade = _canvasGroup.Get()) engine::Tweens::Fade(fade, 1, FadeDuration);
}

}  // namespace UI::Components
