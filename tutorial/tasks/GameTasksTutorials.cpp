/*
 * Points a hand at the tasks button until it is pressed, and at the most useful button in the task
 * list while tutorial tasks exist. The installers decide whether a tutorial applies, create the
 * hand, and bind it with its target and a manager. Each manager waits in routines tied to its
 * _lifetime, places the hand, and loops by letting the end of one tween sequence start the next.
 * Routines, tweens and handlers capture the manager's raw pointer, so LateDispose has to stop them
 * before it goes away.
 */
#include "tutorial/tasks/GameTasksTutorials.h"

#include <string>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/tasks/ITutorialGameTask.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "progression/experience/GameTasksButton.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/gametasks/views/DailyGameTaskView.h"
#include "progression/gametasks/views/GameTaskView.h"
#include "progression/gametasks/views/TasksView.h"
#include "tutorial/machinery/TutorialBindings.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"

namespace Game::Tutorial::Tasks {

using ::Services::Tutorial::GameFlowTutorialCompleted;
using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Components::Experience::GameTasksButton;
using UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen;
using UI::Root::ScreensNavigator::Screens::Tasks::TasksScreen;
using UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView;
using UI::Root::ScreensNavigator::Screens::Tasks::Views::TasksView;
namespace Signals = Game::GameTasks::Signals;

namespace {

// Between the button's lower edge and the resting fingertip: the button sits in the header's row, so the
// hand points up at it from below and the bounce brings the fingertip to its edge.
constexpr float kRestGap = 45;

// Gives 0 for an object without a RectTransform, so callers can add heights without a check.
float HeightOf(const engine::Component& component) {
    const auto* rect = component.GetGameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->GetRect().height : 0;
}

// The middle of what the player sees, wherever the control's pivot is.
engine::Vector3 CentreOf(const engine::Component& control) {
    const auto* rect = control.GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return control.GetTransform()->GetPosition();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites: (10, 20) and (30, 60) give (20, 40).
    return (corners[0] + corners[2]) * 0.5f;
}

// Shifts in anchored units. Callers first set a world position and then nudge from it.
void MoveAnchored(engine::RectTransform* rect, engine::Vector2 by) {
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + by);
}

}  // namespace

// ---- the tasks button

void GameTasksButtonTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_tutorialService);
    std::shared_ptr<engine::Image> hand;
    // The hand and the button are optional and kept as Refs, so later code tests Get() at each
    // use; the bus and the service are required.
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::Button> button;
    if (in.TryResolveId(button, kRewardsButtonId)) _rewardsButton = button;
}

void GameTasksButtonTutorialManager::Initialize() {
    // When the flow is already done, the button keeps its scale and nothing is subscribed, as no
    // signal needs waiting for.
    if (_tutorialService->IsGameFlowTutorialCompleted()) {
        Reveal();
        return;
    }
    // Hidden by scale and not by deactivation, so the ActiveInHierarchy test in Reveal still tells
    // whether something else is hiding the button.
    if (engine::Button* button = _rewardsButton.Get()) button->GetTransform()->SetLocalScale({0, 0, 0});
    _signalBus->Subscribe<GameFlowTutorialCompleted>(this, &GameTasksButtonTutorialManager::Reveal);
    _isSubscribed = true;
}

void GameTasksButtonTutorialManager::Reveal() {
    // A second signal would otherwise add another click handler and start another routine.
    if (_isRevealing) return;
    _isRevealing = true;
    // Attached before the delay, so a press during the wait already completes the tutorial, and
    // ShowTutorial then returns without showing the hand.
    if (engine::Button* button = _rewardsButton.Get()) _click = button->OnClick().Add([this] { Complete(); });
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(kRevealDelay);
        if (engine::Button* button = _rewardsButton.Get()) button->GetTransform()->SetLocalScale({1, 1, 1});
        // The button itself waits for the time-skip step; the hand waits with it rather than point at nothing.
        const auto shown = [button = _rewardsButton] {
            engine::Button* b = button.Get();
            // A destroyed button also ends the wait, so the routine does not poll for ever;
            // ShowTutorial then returns because the button is null.
            return !b || b->GetGameObject()->ActiveInHierarchy();
        };
        co_await engine::WaitUntil(shown);
        ShowTutorial(false);
    }).Forget();
}

// The first call places and fades in the hand. Repeat calls come from the end of each bounce and
// only start the next one.
void GameTasksButtonTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    engine::Button* button = _rewardsButton.Get();
    if (_isCompleted || !hand || !button) return;
    engine::RectTransform* rect = hand->GetRectTransform();
    if (!isRepeat) {
        hand->GetTransform()->SetPosition(CentreOf(*button));
        // With a button 100 high and a hand 80 high, below is 50 + 40 + 45 = 135, so the hand
        // moves by 5 - 135 = -130 from the button's centre and bounces up to -80.
        const float below = HeightOf(*button) / 2 + HeightOf(*hand) / 2 + kRestGap;
        MoveAnchored(rect, {0, kLift - below});
        Hand::FadeInShow(hand);
    }
    // The previous bounce ended back at this height, so reading it again each cycle does not make
    // the hand drift.
    const float y = rect->GetAnchoredPosition().y;
    _currentTweenSequence.Kill();
    _currentTweenSequence = engine::Tweens::Sequence();
    // Up, down and a pause of 0.3 s each make a 0.9 s cycle. The closing callback re-enters with
    // true, which keeps the loop going.
    _currentTweenSequence.Append(engine::Tweens::AnchorPosY(rect, y + kBounce, kBounceTime))
        .Append(engine::Tweens::AnchorPosY(rect, y, kBounceTime))
        .AppendInterval(kBounceTime)
        .AppendCallback([this] { ShowTutorial(true); });
}

void GameTasksButtonTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
    // Stops the loop, whose closing callback would otherwise call ShowTutorial again.
    _currentTweenSequence.Kill();
}

void GameTasksButtonTutorialManager::Complete() {
    if (_isCompleted) return;
    // Set before anything else, so further clicks are ignored and a Reveal routine that is still
    // waiting shows no hand.
    _isCompleted = true;
    HideTutorial();
    // Saves the step that InstallGameTasksButtonTutorial checks, so the tutorial is not installed
    // again.
    _tutorialService->SetStepCompleted(TutorialStep::RewardsOpening);
}

void GameTasksButtonTutorialManager::LateDispose() {
    // Cancelled first, so that no waiting routine resumes and starts a new tween during the
    // cleanup below.
    _lifetime.Cancel();
    _currentTweenSequence.Kill();
    if (_isSubscribed) _signalBus->TryUnsubscribe<GameFlowTutorialCompleted>(this, &GameTasksButtonTutorialManager::Reveal);
    _isSubscribed = false;
    // Zero in _click means no handler was added; it is reset afterwards so that a second call
    // removes nothing.
    if (engine::Button* button = _rewardsButton.Get(); button && _click) button->OnClick().Remove(_click);
    _click = 0;
    if (engine::Image* hand = _pointerImage.Get()) {
        engine::Tweens::Kill(hand);
        // The bounce moves the rect and not the image, so tweens are killed for both targets.
        engine::Tweens::Kill(hand->GetRectTransform());
    }
}

// ---- the task list

void GameTasksListTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<TasksView> view;
    if (in.TryResolve(view))
        for (const engine::Ref<GameTaskView>& card : view->Cards()) _tasksViews.push_back(card);
}

void GameTasksListTutorialManager::Initialize() {
    // Both signals lead to the same fresh look, because either can change which button should be
    // pressed next.
    _signalBus->Subscribe<Signals::GameTaskCompletedSignal>(this, &GameTasksListTutorialManager::StartHighlight);
    _signalBus->Subscribe<Signals::GameTaskRewardClaimedSignal>(this, &GameTasksListTutorialManager::StartHighlight);
    _isSubscribed = true;
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        // StartHighlight adds its own delay, so the first hand appears about 0.5 + 0.5 = 1 s after
        // Initialize.
        co_await engine::Delay(kFirstDelay);
        StartHighlight();
    }).Forget();
}

// Two looks within the delay both run; the later finds the hand already shown and leaves it.
void GameTasksListTutorialManager::StartHighlight() {
    HideTutorial();
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(kLookDelay);
        // Chosen after the delay and not when the signal arrives, so the choice reflects the cards
        // as they are now. With no target the hand stays hidden until the next signal.
        const auto [button, view] = FindTarget();
        if (button) ShowTutorial(button, view);
    }).Forget();
}

std::pair<engine::Button*, GameTaskView*> GameTasksListTutorialManager::FindTarget() const {
    // The claim pass covers every card before any play button is considered. If the first card
    // offers only play and the second can be claimed, the second card's claim button wins.
    for (const bool claim : {true, false})
        for (const engine::Ref<GameTaskView>& ref : _tasksViews) {
            GameTaskView* view = ref.Get();
            // A card without an assigned task is skipped too, since dynamic_cast of a null pointer
            // gives null.
            if (!view || !dynamic_cast<const Game::GameTasks::ITutorialGameTask*>(view->AssignedTask().get())) continue;
            engine::Button* button = claim ? view->ClaimButton() : view->PlayButton();
            if (button && button->IsActiveAndEnabled()) return {button, view};
        }
    return {nullptr, nullptr};
}

void GameTasksListTutorialManager::ShowTutorial(engine::Button* button, GameTaskView* view) {
    engine::Image* hand = _pointerImage.Get();
    // The flag lets only one loop run at a time; HideTutorial clears it.
    if (_isAnimatingTutorial || !hand) return;
    _isAnimatingTutorial = true;
    _target = button;
    _targetView = view;
    // Each showing starts at full size, whatever scale the last one left behind.
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    PlaceOn(*button);
    Hand::FadeInShow(hand);
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { Pulse(); });
}

// Each cycle starts where the button is now, so the hand follows a list that scrolls or refills.
void GameTasksListTutorialManager::Pulse() {
    engine::Image* hand = _pointerImage.Get();
    engine::Button* button = _target.Get();
    GameTaskView* view = _targetView.Get();
    // Returning without a new sequence ends the loop.
    if (!hand) return;
    if (!button || !view) {
        // Also clears the animating flag, so a later signal can show the hand again.
        HideTutorial();
        return;
    }
    // A card on screen whose button went away (a claim, a new task) is looked at again; one hidden with
    // its whole screen is waited for.
    if (!button->IsActiveAndEnabled() && view->GetGameObject()->ActiveInHierarchy()) {
        StartHighlight();
        return;
    }
    // Reached as well when the whole screen is hidden: the loop keeps running on the same target
    // and is in place when the screen returns.
    PlaceOn(*button);
    _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { Pulse(); });
}

void GameTasksListTutorialManager::PlaceOn(engine::Button& button) {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    // Setting the absolute position first keeps the offset below from adding up over repeated
    // pulses.
    hand->GetTransform()->SetPosition(CentreOf(button));
    MoveAnchored(hand->GetRectTransform(), {kOffsetX, kOffsetY});
}

void GameTasksListTutorialManager::HideTutorial() {
    // StartHighlight calls this on every look, so it must do nothing when no hand is shown.
    if (!_isAnimatingTutorial) return;
    _isAnimatingTutorial = false;
    _target = nullptr;
    _targetView = nullptr;
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence, true);
    _currentTweenSequence.Kill();
}

void GameTasksListTutorialManager::LateDispose() {
    _lifetime.Cancel();
    // Ends the pulse loop, whose callback would otherwise call Pulse on a disposed manager.
    _currentTweenSequence.Kill();
    if (_isSubscribed) {
        _signalBus->TryUnsubscribe<Signals::GameTaskCompletedSignal>(this, &GameTasksListTutorialManager::StartHighlight);
        _signalBus->TryUnsubscribe<Signals::GameTaskRewardClaimedSignal>(this,
                                                                         &GameTasksListTutorialManager::StartHighlight);
    }
    _isSubscribed = false;
    if (engine::Image* hand = _pointerImage.Get()) {
        engine::Tweens::Kill(hand);
        // The pulse is given the hand's transform and not its rect, so that is the second target
        // to clear here.
        engine::Tweens::Kill(hand->GetTransform());
    }
}

// ---- installers

namespace {

template <class T>
void BindManager(engine::Container& container) {
    // One instance serves the concrete type and both lifecycle interfaces. NonLazy creates it
    // although nothing else asks for it.
    container.Bind<T, engine::IInitializable, engine::ILateDisposable>().template To<T>().AsSingle().NonLazy();
}

}  // namespace

void InstallGameTasksButtonTutorial(engine::Container& container, GameTasksButton& tasksButton) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::RewardsOpening)) return;
    auto* button = tasksButton.GetComponent<engine::Button>();
    engine::Transform* parent = tasksButton.GetTransform()->GetParent();
    // Checked before the hand is created, so giving up here leaves no stray hand in the scene.
    if (!button || !parent) return;
    using Manager = GameTasksButtonTutorialManager;
    // After the button under the same parent, so it is drawn over it and does not hide with it.
    BindFor<Manager>(container, Hand::Create("TasksButtonHand", parent));
    // Bound under the same id that Inject asks for; a mismatch would leave the manager without a
    // button and the hand never shown.
    BindFor<Manager>(container, button, Manager::kRewardsButtonId);
    BindManager<Manager>(container);
}

void InstallGameTasksButtonTutorial(engine::Container& container, QuorbelineScreen& screen) {
    if (auto* button = screen.GetGameObject()->GetComponentInChildren<GameTasksButton>(true))
        InstallGameTasksButtonTutorial(container, *button);
}

void InstallGameTasksListTutorial(engine::Container& container, TasksView& view) {
    auto tasks = container.TryResolve<Game::Services::GameTasks::IGameTasksService>();
    if (!tasks) return;
    // One tutorial task is enough, even if its reward is already claimed. The list is checked only
    // here, so tutorial tasks assigned later do not install the tutorial.
    bool tutorial = false;
    for (const auto& task : tasks->Tasks())
        tutorial = tutorial || dynamic_cast<const Game::GameTasks::ITutorialGameTask*>(task.get());
    if (!tutorial) return;
    using Manager = GameTasksListTutorialManager;
    BindFor<Manager>(container, &view);
    BindFor<Manager>(container, Hand::Create("TasksListHand", view.GetTransform()));
    BindManager<Manager>(container);
}

void InstallGameTasksListTutorial(engine::Container& container, TasksScreen& screen) {
    // A screen without a task list gets no tutorial, and this is not treated as an error.
    if (auto* view = screen.GetGameObject()->GetComponentInChildren<TasksView>(true))
        InstallGameTasksListTutorial(container, *view);
}

}  // namespace Game::Tutorial::Tasks
