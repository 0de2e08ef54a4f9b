#pragma once
// The strip along the top of the root canvas that stays while screens change below it: the experience
// bar, the coins panel, the pet's properties row and a settings or close button, shown as the setup of
// the screen in front says.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/navigation/NavigationEvent.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/header/properties/PropertiesPanel.h"
#include "ui/kit/screens/DataBindingView.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class Header final : public Kit::Screens::DataBindingView {
public:
    static constexpr float COINS_PANEL_CENTER_POS_X = -8;
    static constexpr float COINS_PANEL_RIGHT_POS_X = -80;
    static constexpr float kPropertiesHiddenX = -210;
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kPropertiesInDelay = 0.4f;

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _experienceBar;
    engine::Ref<CoinPanel::CoinsPanel> _coinsPanel;
    engine::Ref<UI::Components::PropertiesPanel::PropertiesPanel> _propertiesPanel;

    engine::RectTransform* Container() const { return _container.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    CoinPanel::CoinsPanel* CointsPanel() const { return _coinsPanel.Get(); }
    UI::Components::PropertiesPanel::PropertiesPanel* PropertiesPanel() const { return _propertiesPanel.Get(); }
    const std::shared_ptr<const HeaderSetup>& ActiveSetup() const { return _activeSetup; }

    void AddVisualSetup(std::shared_ptr<const HeaderSetup> setup);
    void RemoveVisualSetup(const std::shared_ptr<const HeaderSetup>& setup);

    void Inject(engine::Injector& in);
    void Start() override;
    void OnDestroy() override;

private:
    bool IsStackEmpty() const;
    void SelectSetup();
    void ApplySetup(std::shared_ptr<const HeaderSetup> setup);
    void PlaceCoinsPanel(CoinPanelPosition position);
    void HandleCloseButtonPress();
    void HandleActiveScreenChange(const Navigation::NavigationEvent<Navigation::StackScreen>& event);

    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<const HeaderSetup> _defaultSetup;
    std::vector<std::shared_ptr<const HeaderSetup>> _customSetupsStack;
    std::shared_ptr<const HeaderSetup> _activeSetup;
    bool _propertiesPanelWasEnabled = false;
    bool _isListening = false;
    // The screen a close press popped; while it is still on its way out a second press does nothing.
    engine::Ref<Navigation::StackScreen> _leavingScreen;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
