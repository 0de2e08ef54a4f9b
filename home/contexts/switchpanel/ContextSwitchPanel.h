#pragma once
// Left and right arrows over the home scene that step through the contexts in their configured order.
// They slide in once the first-run tutorial has got far enough and slide out again while hidden; an arrow
// that has nowhere to go is greyed out.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "engine/ui/Button.h"
#include "home/contexts/ContextControlSystemSettings.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class SignalBus;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}
namespace Services::Tutorial {
class ITutorialService;
}

class ContextSwitchPanel final : public UI::Kit::Screens::DataBindingView {
public:
    static constexpr float kUnavailableAlpha = 0.4f;

    struct Arrows {
        engine::Button* right = nullptr;
        engine::Button* left = nullptr;
        engine::Button* rightTutorial = nullptr;
    };

    // The arrows carry a ComponentOffsetAnimation each: it slides them in when played and out backwards.
    void SetArrows(Arrows arrows);
    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int ContextIndex() const;
    void HandleRightArrowClick();
    void HandleLeftArrowClick();
    void ShowPanel();
    void HidePanel();
    void HandleTutorialStepCompleted();
    engine::Task<> ActivateDefaultContext();

    bool IsShown() const { return _isShown; }
    engine::Button* RightButton() const { return _rightButton.Get(); }
    engine::Button* LeftButton() const { return _leftButton.Get(); }
    engine::Button* RightButtonTutorial() const { return _rightButtonTutorial.Get(); }

private:
    void PlayArrows(bool forwards);
    static void SetAvailable(engine::Button* arrow, bool available);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Button> _rightButton;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButtonTutorial;
    engine::Callbacks<>::Id _rightClick = 0, _leftClick = 0, _rightTutorialClick = 0;
    Game::Contexts::ContextController::ContextControlSystemSettings _settings;
    engine::SignalSubscription _tutorialSubscription;
    bool _subscribed = false;
    bool _isShown = false;
};
