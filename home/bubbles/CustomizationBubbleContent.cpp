#include "home/bubbles/CustomizationBubbleContent.h"

#include "customization/service/ICustomizationService.h"
#include "engine/core/Log.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

CustomizationBubbleContent::~CustomizationBubbleContent() {
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
}

void CustomizationBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_customizationService);
    _container = in.GetContainer().weak_from_this();
}

engine::Task<std::shared_ptr<engine::Sprite>> CustomizationBubbleContent::GetContentSprite() {
    _itemConfig = _customizationService ? _customizationService->GetPriorItem(true) : nullptr;
    if (!_itemConfig || !_itemConfig->PreviewSpriteReference()) co_return nullptr;
    co_return co_await LoadSprite(_itemConfig);
}

engine::Task<std::shared_ptr<engine::Sprite>> CustomizationBubbleContent::LoadSprite(std::shared_ptr<const ItemConfig> item) {
    if (!_spritesProvider) {
        auto container = _container.lock();
        if (!container) co_return nullptr;
        _spritesProvider = container->Instantiate<SpritesProvider>();
    }
    auto loaded = co_await _spritesProvider->GetContainer(item->PreviewSpriteReference());
    co_return loaded ? loaded->Asset() : nullptr;
}

void CustomizationBubbleContent::HandleContentClick() {
    engine::Log::Warning("the customization bubble cannot open an item yet");
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
