#pragma once
// The banner's view of an unwatched customization item, picked once when the view is made: its picture
// (clear until it has loaded, and for good when there is no such item) and a button that opens it.
#include <memory>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"

namespace engine {
class Button;
class Container;
class Image;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace Game::MiniGames {

class MiniGamesBannerCustomizationView final : public engine::Component {
public:
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<ItemConfig::SpriteReference, engine::Sprite>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> itemPreview;

    const std::shared_ptr<const ItemConfig>& CustomizationItemConfig() const { return _customizationItemConfig; }
    bool HoldsPictures() const { return _spritesProvider != nullptr; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    void HandlePress();

private:
    static engine::Task<> SetUp(engine::Ref<MiniGamesBannerCustomizationView> self);

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<SpritesProvider> _spritesProvider;
    std::shared_ptr<const ItemConfig> _customizationItemConfig;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace Game::MiniGames
