#pragma once
// A button with an item's picture that screens beside the map carry; the screen that carries it decides
// what a press does.
#include <memory>

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::LevelMap {

class LevelMapArrow final : public engine::Component {
public:
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::SpriteReference,
                                                              engine::Sprite>;

    void Setup(engine::Button* button, engine::Image* icon);
    void Inject(engine::Injector& in) override;
    void OnDestroy() override;

    void AddOnArrowSelectedListener(Utils::Events::Listener<> listener) { _onSelected.AddListener(std::move(listener)); }
    void RemoveOnArrowSelectedListener(const Utils::Events::Listener<>& listener) { _onSelected.RemoveListener(listener); }
    // Waits for the provider, then shows the item's preview in the icon.
    void SetItemImage(const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item);

private:
    static engine::Task<> LoadImage(engine::Ref<LevelMapArrow> self,
                                    std::shared_ptr<Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::SpriteReference> reference);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<SpritesProvider> _spritesProvider;
    Utils::Events::InvokableEvent<void> _onSelected;
};

}  // namespace Game::LevelMap
