#pragma once
// The energy context's screen: a light switch puts the pet to sleep (the room darkens, decorations pop
// in, a skip-time button or a dream cloud appears) or wakes it. A skip, behind a rewarded advertisement
// when its button asks for one, flashes a rewind over the screen, moves the needs on and wakes the pet.
// The screen builds its own controls when it wakes up, under whatever the prefab gives it.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Container;
class Image;
}  // namespace engine
namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Ads {
class IAdsService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace UI::Effects {
class VHSPostRenderer;
}
namespace UI::Kit::Buttons {
class ToggleButton;
}
namespace UI::Kit::Layout {
class UILocker;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}

namespace UI::Scenes::Quorbeline::Screens {

namespace Energy::Components {
class InstantTimeskipIcon;
class TimeSkipButton;
class UiAnimationTrigger;
}  // namespace Energy::Components

class EnergyScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<EnergyScreen> TypeName{"UI.Scenes.Quorbeline.Screens.EnergyScreen"};

    static constexpr float kBackdropAlpha = 0.7f;
    static constexpr float kBackdropFade = 0.5f;
    static constexpr float kRefusalSeconds = 1.5f;
    static constexpr float kRewindTotal = 3.5f;
    static constexpr float kRewindFade = 0.5f;
    static constexpr float kRewindLowAlpha = 0.15f;

    struct Parts {
        UI::Kit::Buttons::ToggleButton* lightSwitcher = nullptr;
        engine::Image* rewindImage = nullptr;
        engine::Image* backdrop = nullptr;
        Energy::Components::TimeSkipButton* onSwitchPressButton = nullptr;
        Energy::Components::UiAnimationTrigger* uiAnimationTrigger = nullptr;
        Energy::Components::TimeSkipButton* dreamBubbles = nullptr;
        Energy::Components::InstantTimeskipIcon* instantTimeskipIcon = nullptr;
    };

    EnergyScreen();

    // The pet fell asleep through the switch.
    Utils::Events::Event<>& OnSleepStarted() { return _onSleepStarted; }
    // A switch press was handled to its end.
    Utils::Events::Event<>& OnButtonSwitch() { return _onButtonSwitch; }
    Utils::Events::Event<>& OnTimeSkipped() { return _onTimeSkipped; }

    bool IsSleep() const { return _isSleep; }
    bool IsTransition() const { return _isTransition; }
    const Parts& GetParts() const { return _parts; }
    UI::Kit::Layout::UILocker* Locker() const;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void BuildParts();
    void PassServices();
    void ParseRemoteConfig();
    void ShowBackdrop(bool show);
    void HandleSwitchClick(bool isOn);
    void HandleTimeskipClick();
    engine::Task<> HandleSwitch();
    engine::Task<> FallAsleep();
    engine::Task<> WakeUp();
    engine::Task<> HandleTimeskipPress();
    engine::Task<> RunTimeskip();
    engine::Task<> HideSkipButton();
    engine::Task<> LeaveAwake(std::function<void()> onComplete);
    void EndTransition();
    bool RewardedAvailable() const;

    Parts _parts;
    engine::Ref<UI::Kit::Layout::UILocker> _uiLocker;
    engine::Ref<engine::GameObject> _ownLocker;
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<UI::Effects::VHSPostRenderer> _vhsPostRenderer;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<::Services::Ads::IAdsService> _adsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    bool _isSleep = false;
    bool _isTransition = false;
    bool _isDreamCloud = false;
    bool _instantTimeskip = false;
    bool _headerSetupPushed = false;
    bool _skipping = false;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    Utils::Events::InvokableEvent<> _onSleepStarted, _onButtonSwitch, _onTimeSkipped;
};

}  // namespace UI::Scenes::Quorbeline::Screens
