/*
 * Passes button presses on to the arrow's listeners and fills its icon with an item's preview.
 * Setup wires the button, and Inject creates the sprite provider that LoadImage waits for, so a
 * picture may be requested before injection. OnDestroy releases the provider's containers and the
 * click handlers.
 */
#include "progression/levelmap/LevelMapArrow.h"

#include <exception>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::LevelMap {

void LevelMapArrow::Setup(engine::Button* button, engine::Image* icon) {
    _button = button;
    _icon = icon;
    if (button) button->OnClick().Add([this] { _onSelected.Invoke(); });
}

void LevelMapArrow::Inject(engine::Injector& in) {
    std::shared_ptr<::Services::Assets::IAssetsService> assets;
    if (in.TryResolve(assets)) _spritesProvider = std::make_shared<SpritesProvider>(assets);
}

void LevelMapArrow::OnDestroy() {
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
    // The handler from Setup holds a bare pointer to this arrow, so it must not outlive it. Clear
    // empties the button's whole click list.
    if (engine::Button* button = _button.Get()) button->OnClick().Clear();
}

void LevelMapArrow::SetItemImage(const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item) {
    LoadImage(engine::Ref<LevelMapArrow>(this), item.PreviewSpriteReference()).Forget();
}

engine::Task<> LevelMapArrow::LoadImage(
    engine::Ref<LevelMapArrow> self,
    std::shared_ptr<Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::SpriteReference> reference) {
    // Injected after it was made: a screen may ask before.
    auto ready = [self] { return !self.Get() || self.Get()->_spritesProvider != nullptr; };
    // The condition also holds once the arrow is gone, so the wait can't go on for good.
    co_await engine::WaitUntil(ready);
    LevelMapArrow* arrow = self.Get();
    if (!arrow || !reference) co_return;
    // This copy keeps the provider alive across the await, even if the arrow is destroyed
    // meanwhile.
    const std::shared_ptr<SpritesProvider> provider = arrow->_spritesProvider;
    try {
        auto container = co_await provider->GetContainer(reference);
        // Arrow and icon are looked up again, as either may have vanished during the load.
        if (LevelMapArrow* shown = self.Get())
            if (engine::Image* icon = shown->_icon.Get(); icon && container) icon->SetSprite(container->Asset());
    } catch (const std::exception& e) {
        engine::Log::Warning("LevelMapArrow: the item's picture could not be loaded: {}", e.what());
    }
}

}  // namespace Game::LevelMap
