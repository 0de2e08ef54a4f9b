/*
 * Adds a remotely chosen sprite to the moving and growing that TabBabTabIcon does.
 */
#pragma once
// The customization tab's icon, which the remote configuration may swap for another of its sprites.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injector.h"
#include "ui/main/tabs/TabBabTabIcon.h"

namespace engine {
class Sprite;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class CustomizationTabBarIcon final : public TabBabTabIcon {
public:
    static constexpr const char* SpriteNameKey = "customizationBarIcon";

    // Must run before Awake, which reads these values once. This name hides the base's Configure,
    // so positions and sizes are set through TabBabTabIcon::Configure explicitly.
    void Configure(bool updatable, std::shared_ptr<engine::Sprite> defaultSprite,
                   std::vector<std::shared_ptr<engine::Sprite>> variableSprites);

    void Inject(engine::Injector& in) override;
    void Awake() override;

    // The name as the configuration gave it, kept even when no sprite matched or _updatable is
    // false.
    const std::string& SpriteName() const { return _spriteName; }

private:
    bool _updatable = true;
    std::shared_ptr<engine::Sprite> _defaultSprite;
    std::vector<std::shared_ptr<engine::Sprite>> _variableSprites;
    std::shared_ptr<Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::string _spriteName;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
