/*
 * Runs the tasks button: it appears once the tutorial allows, counts unclaimed rewards on its
 * badge and opens the tasks screen when pressed. Start hides the object if needed and subscribes;
 * after that each task or start-up signal leads to UpdateBadge, which recounts from the service
 * instead of adding or subtracting, so a repeated signal cannot make the number drift. The count
 * then chooses between ShowNotification and HideNotification, which start and stop the pulse.
 * OnDestroy undoes the subscriptions, the click handler and the animation.
 */
#include "progression/experience/GameTasksButton.h"

#include <exception>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/gametasks/TasksScreen.h"

namespace UI::Root::ScreensNavigator::Components::Experience {

namespace Signals = Game::GameTasks::Signals;
using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;

// Earlier counters are dropped first, so a second call replaces them. The parts are kept as Ref
// and fetched with Get() at each use, where a null result is skipped.
void GameTasksButton::SetUp(engine::RectTransform* badge, std::vector<engine::Text*> badgeCounters) {
    _badge = badge;
    _badgeCounters.clear();
    for (engine::Text* text : badgeCounters) _badgeCounters.emplace_back(text);
}

// Each service is optional, and the code checks for null before using one: without a tutorial
// service the button simply stays visible, and without a navigator a press does nothing.
void GameTasksButton::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_gameTasksService);
    in.TryResolve(_tutorialService);
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
}

void GameTasksButton::Awake() {
    _rewardsButton = GetComponent<engine::Button>();
}

void GameTasksButton::Start() {
    if (_tutorialService && !_tutorialService->IsStepCompleted(TutorialStep::TimeSkip)) {
        // Start carries on after hiding the object, because the subscriptions below are what
        // brings it back.
        GetGameObject()->SetActive(false);
        _isWaitingForTimeSkip = true;
    }
    if (engine::Button* button = _rewardsButton.Get()) button->OnClick().Add([this] { HandlePress(); });
    if (_signalBus) {
        // The step's signal also reaches a hidden button: its subscriptions do not depend on being shown.
        _signalBus->Subscribe<TutorialStepCompleted>(this, &GameTasksButton::HandleStepCompleted);
        _signalBus->Subscribe<Signals::GameTaskCompletedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->Subscribe<Signals::GameTaskRewardClaimedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->Subscribe<Signals::DailyGameTaskCompletedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->Subscribe<Signals::DailyGameTaskRewardClaimedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(this, &GameTasksButton::UpdateBadge);
        _isSubscribed = true;
    }
    UpdateBadge();
}

void GameTasksButton::OnDestroy() {
    // Each Subscribe in Start has its counterpart here with the same signal and handler, so a
    // signal added there must be added here too.
    if (_isSubscribed && _signalBus) {
        _signalBus->TryUnsubscribe<TutorialStepCompleted>(this, &GameTasksButton::HandleStepCompleted);
        _signalBus->TryUnsubscribe<Signals::GameTaskCompletedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->TryUnsubscribe<Signals::GameTaskRewardClaimedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->TryUnsubscribe<Signals::DailyGameTaskCompletedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->TryUnsubscribe<Signals::DailyGameTaskRewardClaimedSignal>(this, &GameTasksButton::UpdateBadge);
        _signalBus->TryUnsubscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(this,
                                                                                      &GameTasksButton::UpdateBadge);
    }
    _isSubscribed = false;
    // The click handler captures this and the pulse loops without end, so both have to stop with
    // the component.
    if (engine::Button* button = _rewardsButton.Get()) button->OnClick().Clear();
    _notificationAnimation.Kill();
}

void GameTasksButton::HandleStepCompleted(const TutorialStepCompleted& signal) {
    // The flag limits this to a button that Start itself has hidden; without it the signal could
    // show one that was switched off for another reason.
    if (signal.step != TutorialStep::TimeSkip || !_isWaitingForTimeSkip) return;
    _isWaitingForTimeSkip = false;
    GetGameObject()->SetActive(true);
}

void GameTasksButton::UpdateBadge() {
    // Until the service is ready there is nothing to count. GameBootstrappedSignal brings another
    // call later.
    if (!_gameTasksService || !_gameTasksService->IsInitialized()) {
        HideNotification();
        return;
    }
    // With tasks at 3/3, 1/3 and 5/5, a finished daily task and nothing claimed, this gives 2 + 1
    // = 3. Null tasks are skipped.
    int count = 0;
    for (const auto& task : _gameTasksService->Tasks())
        if (task && task->IsCompleted() && !_gameTasksService->IsTaskRewardClaimed(*task)) ++count;
    if (const auto daily = _gameTasksService->DailyTask();
        daily && daily->IsCompleted() && !_gameTasksService->IsDailyTaskRewarded())
        ++count;
    for (const auto& counter : _badgeCounters)
        if (engine::Text* text = counter.Get()) text->SetText(std::to_string(count));
    if (count > 0)
        ShowNotification();
    else
        HideNotification();
}

void GameTasksButton::ShowNotification() {
    engine::RectTransform* badge = _badge.Get();
    if (!badge) return;
    badge->GetGameObject()->SetActive(true);
    // This runs on every recount above zero; starting over each time would keep putting the pulse
    // back to its waiting phase.
    if (_notificationAnimation.IsPlaying()) return;
    _notificationAnimation = engine::Tweens::Sequence();
    // One pass lasts 1 + 0.15 = 1.15 s and Yoyo plays the next one backwards, so the badge peaks
    // at 1.15 s and again 2.3 s later, at 3.45 s.
    _notificationAnimation.AppendInterval(PULSE_WAIT)
        .Append(engine::Tweens::Scale(badge->GetTransform(), PULSE_SCALE, PULSE_DURATION))
        .SetLoops(-1, engine::LoopType::Yoyo);
    _notificationAnimation.SetTarget(badge);
}

void GameTasksButton::HideNotification() {
    if (_notificationAnimation.IsPlaying()) _notificationAnimation.Kill();
    engine::RectTransform* badge = _badge.Get();
    if (!badge) return;
    badge->GetGameObject()->SetActive(false);
    // A pulse stopped midway leaves the scale between 1 and 1.2, so it is put back for the next
    // showing.
    badge->GetTransform()->SetLocalScale({1, 1, 1});
}

void GameTasksButton::HandlePress() {
    using Screens::Tasks::TasksScreen;
    if (!_stackNavigator) return;
    // A second press while the screen is coming finds it on top already.
    if (dynamic_cast<TasksScreen*>(_stackNavigator->GetCurrent())) return;
    // Reported after the check above, so a double press counts once, and before the push, so a
    // press is reported even when the screen fails to open.
    if (_gameTasksService) _gameTasksService->TrackTaskEvent("button_pressed", nullptr);
    try {
        _stackNavigator->Push<TasksScreen>();
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksButton: the tasks screen could not be opened: {}", e.what());
    }
}

}  // namespace UI::Root::ScreensNavigator::Components::Experience
