#pragma once
// The customization tab (also pushed on the root stack by the shortcut button): the pet close up in the
// "CustomizationFace" scene inside a ring of category buttons, each lit while its category has something
// new or affordable; a category opens its items screen, which then owes an interstitial on its close.
#include <functional>
#include <memory>
#include <vector>

#include "contracts/customization/service/CustomizationType.h"
#include "customization/screens/CustomizationControls.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/main/IMainScreenActivationListener.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::Customization {
class ICustomizationService;
class ICustomizationPreviewService;
}  // namespace Game::Services::Customization
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationScreen final : public UI::Kit::Screens::FadingStackScreen, public Main::IMainScreenActivationListener {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationScreen"};
    static constexpr const char* kShownInterstitial = "customizationScreenShown";
    static constexpr float kPointersAlpha = 0.5f;
    static constexpr float kPointersSeconds = 0.1f;

    // Editor parts, set by the template.
    engine::Ref<CustomizationRadialButtonGroup> radialButtonGroup;
    engine::Ref<engine::Image> pointersImage;
    engine::Ref<engine::GameObject> loaderUI;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnBecameInactive() override;
    void OnMainScreenActivation() override;

    const std::vector<engine::Ref<CustomizationToolButton>>& CustomizationToolButtons() const {
        return _customizationToolButtons;
    }
    // Also fired when the main screen holding it as a tab is in front again.
    Utils::Events::InvokableEvent<>& OnBecameActiveEvent() { return _onBecameActive; }
    bool IsLoading() const { return _loads > 0; }

    void HandleCustomizationButtonClick(Game::Services::Customization::CustomizationType type);

private:
    static engine::Task<> LoadScene(engine::Ref<CustomizationScreen> self,
                                    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> preview);
    static engine::Task<> Appear(engine::Ref<CustomizationScreen> self, std::function<void()> onComplete);
    static engine::Task<> Disappear(engine::Ref<CustomizationScreen> self, std::function<void()> onComplete);
    engine::Task<> ShowUI();
    engine::Task<> HideUI();
    std::shared_ptr<Navigation::StackNavigator> ItemsNavigator() const;

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _customizationPreviewService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::vector<engine::Ref<CustomizationToolButton>> _customizationToolButtons;
    Utils::Events::InvokableEvent<> _onBecameActive;
    int _loads = 0;
    bool _isSubscribed = false;
    // One items screen per press: set by the push, cleared when this screen is in front again.
    bool _isPushing = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
