#pragma once
// The energy screen's two tutorials. The sleeping one taps a hand on the light switch until the player uses
// it. The time-skip one makes the first skip free of its advertisement, taps the hand on the skip button
// while the pet sleeps (unless skips are instant), and once a skip has run sends the player back to mood.
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Container;
class Image;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}
namespace UI::Scenes::Quorbeline::Screens {
class EnergyScreen;
}
namespace UI::Scenes::Quorbeline::Screens::Energy::Components {
class TimeSkipButton;
}
class ContextSwitchPanel;

namespace Game::Tutorial::Energy {

using UI::Scenes::Quorbeline::Screens::EnergyScreen;
using UI::Scenes::Quorbeline::Screens::Energy::Components::TimeSkipButton;

class SleepingTutorialManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // From the switch, in world units.
    static constexpr float kHandOffsetX = -0.8f;
    static constexpr float kHandOffsetY = -0.4f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandlerSwitchButton();

private:
    void Show();

    engine::SequenceHandle _tutorialTween;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<EnergyScreen> _energyScreen;
    engine::Ref<engine::Image> _hand;
    engine::Ref<engine::Image> _switcher;
};

class TimeSkipManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr const char* TIME_SKIP_TUTORIAL = "timeskipTutorial";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void HandlerSwitchButton();
    void HandleTimeSkipButton();
    void HandleTimeSkipCompleted();
    bool IsAnimated() const { return _isAnimated; }

private:
    void Show();
    void Hide();
    void DisposeSteps();

    engine::Ref<EnergyScreen> _energyScreen;
    engine::Ref<engine::Image> _timeskip;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    std::shared_ptr<ContextSwitchPanel> _contextSwitchPanel;
    bool _isAnimated = false;
    engine::Ref<engine::Image> _hand;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    engine::SequenceHandle _tutorialTween;
    engine::Ref<TimeSkipButton> _timeSkipButton;
    engine::CancellationSource _lifetime;
    bool _listening = false;
};

// Into the energy screen's tutorial container: either tutorial whose step is open, sharing one hand.
void InstallEnergyTutorials(engine::Container& container, EnergyScreen& screen);

}  // namespace Game::Tutorial::Energy
