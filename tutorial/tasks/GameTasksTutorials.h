#pragma once
// The game tasks' two tutorials. The tasks button stays invisible until the first-run game flow is done,
// then shows and, 4 s later, a hand pokes at it until the player presses it. On the tasks screen, while the
// tutorial tasks are assigned, a hand pulses on the first tutorial card's claim button, or else on its play
// button, and looks again after every completion and every claimed reward.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Button;
class Container;
class Image;
class SignalBus;
}  // namespace engine
namespace Services::Tutorial {
class ITutorialService;
}
namespace UI::Root::ScreensNavigator::Components::Experience {
class GameTasksButton;
}
namespace UI::Root::ScreensNavigator::Screens::Quorbeline {
class QuorbelineScreen;
}
namespace UI::Root::ScreensNavigator::Screens::Tasks {
class TasksScreen;
}
namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {
class GameTaskView;
class TasksView;
}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views

namespace Game::Tutorial::Tasks {

class GameTasksButtonTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr const char* kRewardsButtonId = "RewardsButton";
    static constexpr float kRevealDelay = 4;
    static constexpr float kLift = 5;
    static constexpr float kBounce = 50;
    static constexpr float kBounceTime = 0.3f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    bool IsCompleted() const { return _isCompleted; }

private:
    void Reveal();
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void Complete();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Button> _rewardsButton;
    engine::SequenceHandle _currentTweenSequence;
    engine::CancellationSource _lifetime;
    engine::Callbacks<>::Id _click = 0;
    bool _isSubscribed = false;
    bool _isRevealing = false;
    bool _isCompleted = false;
};

class GameTasksListTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kFirstDelay = 0.5f;
    static constexpr float kLookDelay = 0.5f;
    // From the button's centre, so the fingertip lands on its label.
    static constexpr float kOffsetX = -25;
    static constexpr float kOffsetY = -15;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    bool IsAnimating() const { return _isAnimatingTutorial; }

private:
    void StartHighlight();
    // The first tutorial card's claim button that shows, else the first such play button, else none.
    std::pair<engine::Button*, UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView*> FindTarget() const;
    void ShowTutorial(engine::Button* button, UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView* view);
    void Pulse();
    void HideTutorial();
    void PlaceOn(engine::Button& button);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::vector<engine::Ref<UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView>> _tasksViews;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Button> _target;
    engine::Ref<UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView> _targetView;
    engine::SequenceHandle _currentTweenSequence;
    engine::CancellationSource _lifetime;
    bool _isSubscribed = false;
    bool _isAnimatingTutorial = false;
};

// Into the pet tab's tutorial container, while "RewardsOpening" is open: the button's tutorial.
void InstallGameTasksButtonTutorial(engine::Container& container,
                                    UI::Root::ScreensNavigator::Components::Experience::GameTasksButton& button);
void InstallGameTasksButtonTutorial(engine::Container& container,
                                    UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen& screen);
// Into the tasks screen's tutorial container, while a tutorial task is assigned: the list's tutorial.
void InstallGameTasksListTutorial(engine::Container& container,
                                  UI::Root::ScreensNavigator::Screens::Tasks::Views::TasksView& view);
void InstallGameTasksListTutorial(engine::Container& container,
                                  UI::Root::ScreensNavigator::Screens::Tasks::TasksScreen& screen);

}  // namespace Game::Tutorial::Tasks
