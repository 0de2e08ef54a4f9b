#pragma once
// The 📋 button under the header of the pet tab: it opens the tasks screen and carries a pulsing red badge
// with the number of task rewards waiting to be claimed. Hidden until the time-skip tutorial step is done.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Tutorial {
class ITutorialService;
struct TutorialStepCompleted;
}  // namespace Services::Tutorial
namespace Game::Services::GameTasks {
class IGameTasksService;
}

namespace UI::Root::ScreensNavigator::Components::Experience {

class GameTasksButton final : public engine::Component {
public:
    static constexpr float PULSE_WAIT = 1;
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_DURATION = 0.15f;

    void SetUp(engine::RectTransform* badge, std::vector<engine::Text*> badgeCounters);
    engine::RectTransform* Badge() const { return _badge.Get(); }
    bool IsPulsing() const { return _notificationAnimation.IsPlaying(); }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateBadge();

private:
    void HandleStepCompleted(const ::Services::Tutorial::TutorialStepCompleted& signal);
    void ShowNotification();
    void HideNotification();
    void HandlePress();

    engine::Ref<engine::RectTransform> _badge;
    std::vector<engine::Ref<engine::Text>> _badgeCounters;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    engine::SequenceHandle _notificationAnimation;
    engine::Ref<engine::Button> _rewardsButton;
    bool _isSubscribed = false;
    bool _isWaitingForTimeSkip = false;
};

}  // namespace UI::Root::ScreensNavigator::Components::Experience
