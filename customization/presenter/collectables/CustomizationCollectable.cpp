#include "customization/presenter/collectables/CustomizationCollectable.h"

#include <exception>
#include <utility>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/engine/assets/IAssetsService.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void CustomizationCollectable::Inject(engine::Injector& in) {
    CollectableObject::Inject(in);
    in.TryResolve(_customizationService);
    in.TryResolve(_assetsService);
}

void CustomizationCollectable::OnDestroy() {
    if (_assetsService && _picture) _assetsService->ReleaseContainer(_picture);
    _picture.reset();
    CollectableObject::OnDestroy();
}

void CustomizationCollectable::Initialize(
    const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config, int) {
    auto reward = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::CustomizationLevelReward>(config);
    if (!reward) return;
    SetRewardsToDequeueCount(1);
    _config = reward;
    _customizationItem = _customizationService ? _customizationService->FindActualItem(reward->itemId) : nullptr;
    if (!_customizationItem) {
        MarkAsPresented();
        return;
    }
    SetTitle(_customizationItem->FullNameLocalizationKey());
    if (engine::Image* picture = _collectableImage.Get()) picture->GetTransform()->SetLocalScale({1, 1, 1});
    // Not bound to the card: a picture that arrives after it must still be let go.
    engine::Routines::Run([this] { return ShowItemPicture(); }).Forget();
}

engine::Task<> CustomizationCollectable::ShowItemPicture() {
    const auto item = _customizationItem;
    auto assets = _assetsService;
    if (!assets || !item->PreviewSpriteReference()) co_return;
    engine::Ref<CustomizationCollectable> self(this);
    std::shared_ptr<PictureContainer> loaded;
    try {
        loaded = co_await assets->GetContainer<ItemConfig::SpriteReference, engine::Sprite>(item->PreviewSpriteReference());
    } catch (const std::exception& e) {
        engine::Log::Error("The picture of reward item \"{}\" could not be loaded: {}", item->Id(), e.what());
        co_return;
    }
    if (!self) {
        // The card went first: the picture is let go, not set.
        assets->ReleaseContainer(loaded);
        co_return;
    }
    _picture = loaded;
    if (engine::Image* picture = _collectableImage.Get(); picture && loaded) picture->SetSprite(loaded->Asset());
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
