#pragma once
// A card presenting one customization item: its picture, its name and one action button. Pressing the
// button tells the listeners which item was accepted; the card itself grants nothing.
#include <memory>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class Container;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Services::Offers {

class ExclusiveOffer final : public engine::Component {
public:
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using ConfigPtr = std::shared_ptr<const ItemConfig>;
    using SpritesProvider = ::Services::Assets::PersistentAssetContainersProvider<ItemConfig::SpriteReference, engine::Sprite>;

    // Instantiates the template (which carries an ExclusiveOffer) under `parent` in a child of `container`;
    // null, logged, when it makes none.
    static ExclusiveOffer* CreateFromTemplate(const engine::Prefab& viewTemplate, engine::Container& container,
                                              engine::Transform* parent);
    // A white card with the picture, the name and a primary button.
    static engine::Prefab Template();

    // Set by the template.
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Button> _actionButton;
    engine::Ref<engine::Text> _customizationName;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void SetConfig(ConfigPtr config);
    void AddOnOfferAcceptedListener(Utils::Events::Listener<ConfigPtr> listener) {
        _onOfferAccepted.AddListener(std::move(listener));
    }
    void RemoveOnOfferAcceptedListener(const Utils::Events::Listener<ConfigPtr>& listener) {
        _onOfferAccepted.RemoveListener(listener);
    }
    void HandleOfferAcceptation();

private:
    static engine::Task<> ShowPreview(engine::Ref<ExclusiveOffer> self, ConfigPtr config);

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::Container> _ownContainer;
    ConfigPtr _config;
    Utils::Events::InvokableEvent<ConfigPtr> _onOfferAccepted;
    std::shared_ptr<SpritesProvider> _spritesContainer;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace Services::Offers
