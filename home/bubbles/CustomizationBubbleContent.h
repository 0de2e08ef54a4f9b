/*
 * Declares bubble content whose two main calls share one remembered item: the sprite request
 * chooses it and the tap uses it. Inject supplies the service and the container link, and the
 * sprite provider is made from that container later. Loaded previews are held through the provider
 * until ReleasePictures or the destructor lets them go.
 */
#pragma once
// An item the customization service advertises, by its preview; a tap opens that item.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "home/bubbles/IBubbleContent.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class CustomizationBubbleContent final : public IBubbleContent {
public:
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<ItemConfig::SpriteReference, engine::Sprite>;

    ~CustomizationBubbleContent() override;
    void ReleasePictures();
    void Inject(engine::Injector& in);

    // Remembers the item: the tap opens the one shown.
    engine::Task<std::shared_ptr<engine::Sprite>> GetContentSprite() override;
    void HandleContentClick() override;
    bool IsFramed() const override { return false; }

    // Null before the first sprite request and after one that found no item.
    const std::shared_ptr<const ItemConfig>& CurrentItem() const { return _itemConfig; }

private:
    // Takes the item by value, so the coroutine keeps it through the wait even if _itemConfig
    // changes.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::shared_ptr<const ItemConfig> item);

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::weak_ptr<engine::Container> _container;
    // Null until the first preview is loaded; before that ReleasePictures does nothing.
    std::shared_ptr<SpritesProvider> _spritesProvider;
    std::shared_ptr<const ItemConfig> _itemConfig;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
