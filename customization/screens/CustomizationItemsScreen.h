#pragma once
// The items of one customization category on the root stack: a row of tiles ordered by how each item can
// be had, the ring of the other categories and the body-colour shortcut (both absent in preview mode).
// Whatever was tried on and not chosen is dropped when the screen closes, is covered or is left; a
// category opened from the customization tab owes one interstitial, shown when it finally closes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/customization/screens/CustomizationItemsScreenParameters.h"
#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "customization/screens/BaseCustomizationScreen.h"
#include "customization/screens/CustomizationColorHandle.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsOrder.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"

namespace engine {
class SignalBus;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationItemsScreen final : public BaseCustomizationScreen,
                                       public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationItemsScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationItemsScreen"};
    static constexpr const char* kIsPreviewId = "IS_PREVIEW";
    static constexpr const char* kInterOnCloseId = "INTER_ON_CLOSE";
    static constexpr const char* kCloseInterstitial = "customizationScreenCategoryClose";

    using ItemConfig = CustomizationItemsScreenParameters::ItemConfig;
    using CloseAction = CustomizationItemsScreenParameters::CloseAction;

    // No preview item and no close action bind nothing: the screen then shows the category from its start.
    static Navigation::ContextDecorator GetContextDecorator(Game::Services::Customization::CustomizationType type,
                                                            bool isPreview, std::shared_ptr<ItemConfig> previewItem,
                                                            CloseAction onClose, bool interOnClose) {
        return [parameters = CustomizationItemsScreenParameters{type, isPreview, std::move(previewItem),
                                                                std::move(onClose), interOnClose}](
                   engine::Container& container) {
            container.BindValue(parameters);
            container.BindValue<bool>(parameters.isPreview).WithId(std::string(kIsPreviewId));
            container.BindValue<bool>(parameters.interOnClose).WithId(std::string(kInterOnCloseId));
        };
    }

    // Editor parts, set by the template.
    engine::Ref<CustomizationRadialButtonGroup> radialButtonGroup;
    engine::Ref<CustomizationColorHandle> colorHandle;
    engine::Ref<CustomizationSlider> customizationSlider;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return HeaderSetup(); }
    std::shared_ptr<const Components::Header::HeaderSetup> HeaderSetup() const;
    CustomizationSlider* Slider() const { return customizationSlider.Get(); }

    Game::Services::Customization::CustomizationType Type() const { return _type; }
    bool IsPreview() const { return _isPreview; }
    const std::shared_ptr<ItemConfig>& PreviewItem() const { return _previewItem; }
    const CloseAction& OnCloseAction() const { return _onClose; }
    bool InterOnClose() const { return _interOnClose; }
    const std::vector<OrderType>& OrderedAccessType() const { return _orderedAccessType; }

    void HandleCustomizationButtonClick(Game::Services::Customization::CustomizationType type);
    void HandleClosePress();

private:
    static engine::Task<> Disappear(engine::Ref<CustomizationItemsScreen> self,
                                    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads,
                                    std::function<void()> onComplete);
    void ResetPreview();

    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Body;
    bool _isPreview = false;
    std::shared_ptr<ItemConfig> _previewItem;
    CloseAction _onClose;
    bool _interOnClose = false;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::vector<OrderType> _orderedAccessType;
    // One navigation per press: set by a switch or a close, which take this screen away.
    bool _isLeaving = false;
    bool _isSubscribed = false;
    mutable std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
