/*
 * Draws the daily panel from the service's current state and sends claims back to it. Start draws
 * once and then subscribes UpdateView to three signals, so each of them leads to a full redraw
 * rather than a partial change. A click goes through HandleClaim, which guards against overlapping
 * claims, to the Claim routine, which redraws after a success. OnDestroy undoes the subscriptions
 * and the click handler, both of which point at this view.
 */
#include "progression/gametasks/views/DailyGameTaskView.h"

#include <exception>
#include <string>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "progression/gametasks/views/GameTasksBridge.h"
#include "ui/kit/texts/FitText.h"
#include "progression/gametasks/views/ProgressBar.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

namespace Signals = Game::GameTasks::Signals;

void DailyGameTaskView::SetParts(const Parts& parts) {
    _progressText = parts.progressText;
    _progressBar = parts.progressBar;
    _claimButton = parts.claimButton;
    _checkIcon = parts.checkIcon;
    _expAmount = parts.expAmount;
    _descriptionText = parts.descriptionText;
    _descriptionFontSize = parts.descriptionText ? parts.descriptionText->GetFontSize() : 0;
}

void DailyGameTaskView::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    // Both services are optional: one that is not bound leaves its pointer null, which later code
    // checks before use.
    in.TryResolve(_signalBus);
    in.TryResolve(_gameTasksService);
}

void DailyGameTaskView::Start() {
    UpdateView();
    if (engine::Button* claim = _claimButton.Get()) claim->OnClick().Add([this] { HandleClaim(); });
    if (_signalBus) {
        _signalBus->Subscribe<Signals::DailyGameTaskUpdatedSignal>(this, &DailyGameTaskView::UpdateView);
        _signalBus->Subscribe<Signals::DailyGameTaskCompletedSignal>(this, &DailyGameTaskView::UpdateView);
        _signalBus->Subscribe<Signals::GameTasksResetSignal>(this, &DailyGameTaskView::UpdateView);
        _isSubscribed = true;
    }
}

void DailyGameTaskView::OnDestroy() {
    if (_isSubscribed && _signalBus) {
        _signalBus->TryUnsubscribe<Signals::DailyGameTaskUpdatedSignal>(this, &DailyGameTaskView::UpdateView);
        _signalBus->TryUnsubscribe<Signals::DailyGameTaskCompletedSignal>(this, &DailyGameTaskView::UpdateView);
        _signalBus->TryUnsubscribe<Signals::GameTasksResetSignal>(this, &DailyGameTaskView::UpdateView);
    }
    _isSubscribed = false;
    // Removes every click listener of the button, not just the one added in Start.
    if (engine::Button* claim = _claimButton.Get()) claim->OnClick().Clear();
}

void DailyGameTaskView::UpdateView() {
    // Both marks are hidden first, so at most one is shown below and the return for a missing task
    // leaves neither.
    if (engine::Button* claim = _claimButton.Get()) claim->GetGameObject()->SetActive(false);
    if (engine::GameObject* check = _checkIcon.Get()) check->SetActive(false);
    const auto task = _gameTasksService ? _gameTasksService->DailyTask() : nullptr;
    // Without a task only the bar is reset; the texts keep what they last showed.
    if (!task) {
        if (ProgressBar* bar = _progressBar.Get()) bar->SetProgress(0);
        return;
    }
    if (task->IsCompleted()) {
        if (_gameTasksService->IsDailyTaskRewardClaimed()) {
            if (engine::GameObject* check = _checkIcon.Get()) check->SetActive(true);
        } else if (engine::Button* claim = _claimButton.Get()) {
            claim->GetGameObject()->SetActive(true);
        }
    }
    if (engine::Text* description = _descriptionText.Get()) {
        description->SetText(Game::GameTasks::Views::TaskDescription(*task, *_diContainer));
        // The fit gets the size as built, not the current one, so repeated updates do not shrink
        // the text further. The second bound is seven tenths in whole numbers: 40 gives 28, 45
        // gives 31.
        UI::Kit::Texts::FitOnOneLine(*description, _descriptionFontSize, _descriptionFontSize * 7 / 10);
    }
    if (engine::Text* xp = _expAmount.Get()) xp->SetText("+" + std::to_string(_gameTasksService->DailyTaskXP()));
    if (engine::Text* progress = _progressText.Get()) progress->SetText(task->ProgressText());
    if (ProgressBar* bar = _progressBar.Get()) bar->SetProgress(task->Progress());
}

void DailyGameTaskView::HandleClaim() {
    if (!_gameTasksService || _isClaiming) return;
    // Set before the routine starts, so a second click during the claim is ignored.
    _isClaiming = true;
    engine::Routines::Start(this, [this] { return Claim(); }).Forget();
}

engine::Task<> DailyGameTaskView::Claim() {
    engine::Ref<DailyGameTaskView> self(this);
    // The local pointer keeps the service alive through the wait even if the view is destroyed
    // meanwhile.
    auto service = _gameTasksService;
    bool result = false;
    try {
        result = co_await service->TryClaimDailyTaskReward();
    } catch (const std::exception& e) {
        // A failure is logged and handled like a refusal: the flag is cleared below and the button
        // stays for another try.
        engine::Log::Error("DailyGameTaskView: the claim failed: {}", e.what());
    }
    // The view may have been destroyed during the wait, so no member is touched before this check.
    if (!self) co_return;
    _isClaiming = false;
    if (result) UpdateView();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
