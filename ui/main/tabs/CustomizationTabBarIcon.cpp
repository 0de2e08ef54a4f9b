/*
 * Picks the customization tab's icon once, in Awake, from the sprites given to Configure and a
 * name read from the remote configuration. Configure and Inject must both run before Awake, since
 * nothing applies their values again later. Without a service, a name or a match, the default
 * sprite is used.
 */
#include "ui/main/tabs/CustomizationTabBarIcon.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void CustomizationTabBarIcon::Configure(bool updatable, std::shared_ptr<engine::Sprite> defaultSprite,
                                        std::vector<std::shared_ptr<engine::Sprite>> variableSprites) {
    _updatable = updatable;
    _defaultSprite = std::move(defaultSprite);
    _variableSprites = std::move(variableSprites);
}

void CustomizationTabBarIcon::Inject(engine::Injector& in) { in.TryResolve(_remoteConfigService); }

void CustomizationTabBarIcon::Awake() {
    // The base Awake fetches the Image that Icon() returns below, so it must come first.
    TabBabTabIcon::Awake();
    // A key that is unset reads as null, whose text is empty.
    _spriteName = _remoteConfigService ? _remoteConfigService->GetValue(SpriteNameKey).StringValue() : "";
    std::shared_ptr<engine::Sprite> sprite = _defaultSprite;
    if (_updatable && !_spriteName.empty())
        for (const auto& candidate : _variableSprites)
            if (candidate && candidate->GetName() == _spriteName) {
                sprite = candidate;
                // Names compare exactly and the first match wins.
                break;
            }
    if (engine::Image* icon = Icon(); icon && sprite) icon->SetSprite(sprite);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
