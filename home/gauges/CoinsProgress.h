#pragma once
// The bar that fills while the player squeezes the pet towards a coin prize, with the multiplier ("X3")
// and a bar picture per multiplier; the coin pulses when the progress grows.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Care {
class ManualSquishingCurrencyManager;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Components::CoinsProgress {

class CoinsProgress final : public engine::Component {
public:
    static constexpr float kPulseScale = 1.2f;

    void SetParts(engine::Image* coinIcon, engine::Text* multiplierText, engine::Image* progressImage,
                  float progressScaler, std::vector<std::shared_ptr<engine::Sprite>> fillSpriteByMultiplier);
    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateMultiplier(int multiplier);
    void UpdateProgress(float progress);

private:
    // Past the list's ends: its nearest picture.
    void UpdateProgressBarSprite(int multiplier);
    float Target() const;

    engine::Ref<engine::Image> _coinIcon;
    engine::Ref<engine::Text> _multiplierText;
    engine::Ref<engine::Image> _progressImage;
    float _progressScaler = 1;
    std::vector<std::shared_ptr<engine::Sprite>> _fillSpriteByMultiplier;
    std::shared_ptr<Game::Care::ManualSquishingCurrencyManager> _manager;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    float _prevProgress = 0;
    bool _listening = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::CoinsProgress
