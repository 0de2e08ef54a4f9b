#pragma once
// A customization item won as a reward: its picture and name, and a collect button. The item is granted
// when the presenter pays the reward, not by the card. An item the wardrobe does not have skips its card.
#include <memory>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/AssetContainer.h"

namespace Services::Assets {
class IAssetsService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class CustomizationCollectable final : public CollectableObject {
public:
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;
    // The amount is always one.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config, int amount);

private:
    using PictureContainer = ::Services::Assets::AssetContainer<ItemConfig::SpriteReference, engine::Sprite>;

    engine::Task<> ShowItemPicture();

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::Assets::IAssetsService> _assetsService;
    std::shared_ptr<const Game::Progression::LevelRewards::CustomizationLevelReward> _config;
    std::shared_ptr<const ItemConfig> _customizationItem;
    std::shared_ptr<PictureContainer> _picture;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
