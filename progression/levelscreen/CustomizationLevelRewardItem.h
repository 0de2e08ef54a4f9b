#pragma once
// An item of the customization: its picture and, on a premium card, its name. A tap tries it on; a
// reached premium item not yet owned can be had for an advertisement when "enablePremiumForAds" is on.
#include <memory>

#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "progression/levelscreen/BaseLevelRewardItem.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Level {

class CustomizationLevelRewardItem final : public BaseLevelRewardItem {
public:
    static constexpr const char* ENABLE_PREMIUM_FOR_ADS = "enablePremiumForAds";
    static constexpr const char* AD_PLACEMENT = "customization";

    void SetButtons(engine::Button* tryButton, engine::Button* getByAd);
    engine::Button* TryButton() const { return _customizationTryItemButton.Get(); }
    engine::Button* AdButton() const { return _getByAd.Get(); }

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;

protected:
    void FillContent() override;

private:
    void ActivateTryButton();
    void ActivateAdButton();
    void HandleAdPress();
    engine::Task<> UnlockForAd();

    engine::Ref<engine::Button> _customizationTryItemButton;
    engine::Ref<engine::Button> _getByAd;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    bool _isWatching = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
