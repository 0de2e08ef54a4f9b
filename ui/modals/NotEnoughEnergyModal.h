#pragma once
// Offers to carry on for a rewarded advertisement when the pet is too tired for a mini-game. A watched
// advertisement closes the modal and then raises `OnContinue`; the close button closes it and then raises
// `OnClose`. While an advertisement is running the watch button is ignored, so a double tap neither starts
// two advertisements nor continues twice; an advertisement that was not watched leaves the modal open.
#include <memory>

#include "engine/core/Callbacks.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/modals/DefaultModal.h"

namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Modals {

class NotEnoughEnergyModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<NotEnoughEnergyModal> TypeName{"UI.Modals.NotEnoughEnergyModal"};
    static constexpr const char* AD_PLACEMENT = "notEnoughtEnergyModal";

    engine::Ref<engine::Button> _watchAdsButton;

    Utils::Events::Event<>& OnContinue() { return _onContinue; }
    Utils::Events::Event<>& OnClose() { return _onClose; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    void HandleCloseButtonClick() override;
    void HandleAdsButtonClick();

    bool IsWatchingAd() const { return _isWatchingAd; }

private:
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    Utils::Events::InvokableEvent<> _onContinue;
    Utils::Events::InvokableEvent<> _onClose;
    engine::Callbacks<>::Id _watchListener = 0;
    bool _isWatchingAd = false;
};

}  // namespace UI::Modals
