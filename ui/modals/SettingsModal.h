#pragma once
// The music and sound switches. They open showing the stored settings (set silently), and a flip stores
// the new value at once. Clicking the header `_activateAdsDebugAfterHeaderClicks` + 1 times opens the
// advertising SDK's debug menu, and again every as many clicks after that.
#include <memory>

#include "ui/modals/DefaultModal.h"

namespace Services::Ads {
class IAdsService;
}
namespace Services::Settings {
class ISettingsService;
}
namespace UI::Kit::Buttons {
class ToggleButton;
}

namespace UI::Modals {

class SettingsModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<SettingsModal> TypeName{"UI.Modals.SettingsModal"};
    static constexpr int DEFAULT_DEBUG_CLICKS = 6;

    engine::Ref<UI::Kit::Buttons::ToggleButton> _toggleMusicButton;
    engine::Ref<UI::Kit::Buttons::ToggleButton> _toggleFXButton;
    engine::Ref<engine::Button> _headerButton;
    int _activateAdsDebugAfterHeaderClicks = DEFAULT_DEBUG_CLICKS;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleMusicPress(bool isOn);
    void HandeFxPress(bool isOn);
    void HandleHeaderClicks();

private:
    std::shared_ptr<Services::Settings::ISettingsService> _settingsService;
    std::shared_ptr<Services::Ads::IAdsService> _adsService;
    int _headerClickCounter = 0;
};

}  // namespace UI::Modals
