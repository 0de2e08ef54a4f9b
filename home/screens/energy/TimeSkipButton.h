#pragma once
// A skip-time button (the plain one or the dream cloud): a press skips at once, or first asks for a
// rewarded advertisement while IsAdsEnable. Presses wait while its own advertisement is pending.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace UI::Kit::Buttons {
class FadingButton;
}

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

class TimeSkipButton final : public engine::Component {
public:
    static constexpr const char* kPlacement = "timeSkipButton";

    // True from creation: the skip costs a rewarded advertisement.
    bool IsAdsEnable = true;

    // The advertisement badge, shown exactly while the skip needs an advertisement.
    void SetAdsImage(engine::GameObject* adsImage);
    void SetAds(bool status);
    bool IsAdPending() const { return _adPending; }

    engine::Task<> HandlePress();
    Utils::Events::Event<>& onPress() { return _onPress; }

    engine::Task<> Show(float duration);
    engine::Task<> Hide(float duration);
    engine::Button* GetButton() const;

    // The screen that builds the button after the injection pass hands it these.
    void SetServices(std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads,
                     std::shared_ptr<::Services::Analytics::IAnalyticsService> analytics);
    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UI::Kit::Buttons::FadingButton> _fading;
    engine::Ref<engine::GameObject> _adsImage;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    Utils::Events::InvokableEvent<> _onPress;
    std::uint64_t _clickId = 0;
    bool _adPending = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
