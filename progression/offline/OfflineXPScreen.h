/*
 * A stack screen that gets its parts from its prefab through SetParts and its services through
 * Inject, and then lives on button presses. As the tests show, a take press asks for one advert at
 * a time; a watched one adds the offline amount and closes the screen, a failed one leaves it open
 * for another try. The flags at the end of the class carry that state between calls.
 */
#pragma once
// Offers the experience earned while away for a rewarded advertisement. Closing it forgoes the amount;
// either way it reports its end once with OfflineXPClosedSignal.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class SignalBus;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Experience {
class IExperienceService;
class IOfflineExperienceService;
}  // namespace Game::Services::Experience
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

class OfflineXPScreen final : public Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<OfflineXPScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.OfflineXP.OfflineXPScreen"};
    // Names the placement that the rewarded advert is requested under. The test compares it as a
    // literal, so changing it here means changing it there.
    static constexpr const char* AD_PLACEMENT = "offlineXpApply";

    void SetParts(engine::Button* closeButton, engine::Button* takeExpButton, engine::Text* expAmount);
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Button* TakeButton() const { return _takeExpButton.Get(); }
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void HandleTake();
    // May be called again while the screen is still fading out: the tests close it twice in a row
    // and expect a single signal and no experience added.
    void Close();

private:
    engine::Task<> Claim();
    void ReportClosed();

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _takeExpButton;
    engine::Ref<engine::Text> _expAmountToken;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::Experience::IOfflineExperienceService> _offlineExperienceService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    bool _isWatching = false;
    bool _isClosing = false;
    bool _isClosedReported = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
