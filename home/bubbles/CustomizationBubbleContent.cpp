/*
 * Shows the preview of the item the customization service puts first and opens that same item on a
 * tap. GetContentSprite chooses the item and keeps it in _itemConfig, LoadSprite fetches its
 * preview, and HandleContentClick reads the kept item. Inject has to run first, since the service
 * and the container both come from it.
 */
#include "home/bubbles/CustomizationBubbleContent.h"

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/navigation/NavigateToCustomizationItem.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

CustomizationBubbleContent::~CustomizationBubbleContent() {
    ReleasePictures();
}

// The provider itself is kept, so a later LoadSprite goes through the same one.
void CustomizationBubbleContent::ReleasePictures() {
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
}

void CustomizationBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_customizationService);
    // Held weakly, so this content does not keep its container alive; LoadSprite and the tap each
    // lock it and give up when it is gone.
    _container = in.GetContainer().weak_from_this();
}

engine::Task<std::shared_ptr<engine::Sprite>> CustomizationBubbleContent::GetContentSprite() {
    // Replaced on each request, with null when there is no service or no item, so the tap follows
    // the latest request.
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

namespace {
// Keeps the command alive until it is done: nobody waits for it.
engine::Task<> Run(std::shared_ptr<Utils::Commands::Command> command) {
    co_await command->Execute();
}
}  // namespace

void CustomizationBubbleContent::HandleContentClick() {
    auto container = _container.lock();
    if (!container) return;
    using Game::Commands::Navigation::NavigateToCustomizationItem;
    Run(Utils::Commands::Command::Create<NavigateToCustomizationItem>(*container,
                                                                     std::const_pointer_cast<ItemConfig>(_itemConfig)))
        .Forget();
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
