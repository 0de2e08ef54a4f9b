/*
 * Shows one task on a card and runs its play and claim actions. SetTask starts a routine that
 * fades the old content out, swaps the task, fills the texts and preview, sets the buttons without
 * animation and fades back in. A claim instead ends in UpdateState with animation, which fills the
 * completion image, swells the card and pops the checkmark. Most steps wait on tweens or services,
 * so the routines hold a weak self reference and check it after waiting before they use members
 * again.
 */
#include "progression/gametasks/views/GameTaskView.h"

#include <exception>
#include <string>
#include <utility>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/preview/GameTaskPreview.h"
#include "contracts/progression/gametasks/preview/GameTaskPreviewTable.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "home/commands/navigation/PlayGameTask.h"
#include "progression/gametasks/views/GameTasksBridge.h"
#include "ui/kit/texts/FitText.h"
#include "progression/gametasks/views/ProgressBar.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

using Game::GameTasks::GameTask;

void GameTaskView::SetParts(const Parts& parts) {
    _image = parts.image;
    _progressText = parts.progressText;
    _checkmark = parts.checkmark;
    _rewardExpAmount = parts.rewardExpAmount;
    _descriptionText = parts.descriptionText;
    _descriptionFontSize = parts.descriptionText ? parts.descriptionText->GetFontSize() : 0;
    _playButton = parts.playButton;
    _claimButton = parts.claimButton;
    _completationProgress = parts.completationProgress;
    _progressBar = parts.progressBar;
}

void GameTaskView::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_gameTasksService);
    in.TryResolve(_gameTasksPreviewsTemplatesConfig);
}

void GameTaskView::Awake() {
    _rectTransform = engine::RectTransform::Ensure(GetGameObject());
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The resting place is recorded here, before a fade can move the card; Fade tries again in
    // case there was no rect yet.
    TakeRest();
    if (engine::Button* play = _playButton.Get()) play->OnClick().Add([this] { HandlePlay(); });
    if (engine::Button* claim = _claimButton.Get()) claim->OnClick().Add([this] { HandleClaim(); });
}

void GameTaskView::OnDestroy() {
    if (engine::Button* play = _playButton.Get()) play->OnClick().Clear();
    if (engine::Button* claim = _claimButton.Get()) claim->OnClick().Clear();
}

void GameTaskView::TakeRest() {
    // Only the first reading counts. Reading again in the middle of a fade would take a shifted
    // position for the resting one.
    if (_hasRest) return;
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        _restPosition = rect->GetAnchoredPosition();
        _hasRest = true;
    }
}

void GameTaskView::SetTask(std::shared_ptr<GameTask> task, bool animated) {
    engine::Routines::Start(this, [this, task = std::move(task), animated]() mutable {
        return SetTaskRoutine(std::move(task), animated);
    }).Forget();
}

// The task is swapped only after the fade out, so the old content stays on the card while it
// leaves. AssignedTask() therefore still returns the old task during an animated change.
engine::Task<> GameTaskView::SetTaskRoutine(std::shared_ptr<GameTask> task, bool animated) {
    engine::Ref<GameTaskView> self(this);
    if (animated) co_await FadeOut();
    if (!self) co_return;
    _task = std::move(task);
    FillViewData();
    const bool completed = _task && _task->IsCompleted();
    const bool claimed = _task && _gameTasksService && _gameTasksService->IsTaskRewardClaimed(*_task);
    // Passing true for isInitialization sets the final look directly, so a task claimed earlier
    // appears without the claim animation.
    co_await UpdateState(completed, claimed, true);
    if (!self) co_return;
    if (animated) co_await FadeIn();
}

void GameTaskView::FillViewData() {
    // With no task the texts, bar and preview keep their former content; only the buttons and
    // marks are then updated by SetTaskRoutine.
    if (!_task) return;
    if (engine::Text* description = _descriptionText.Get()) {
        description->SetText(Game::GameTasks::Views::TaskDescription(*_task, *_diContainer));
        UI::Kit::Texts::FitOnOneLine(*description, _descriptionFontSize, _descriptionFontSize * 7 / 10);
    }
    if (engine::Text* reward = _rewardExpAmount.Get()) reward->SetText("+" + std::to_string(_dailyTaskXP));
    if (engine::Text* progress = _progressText.Get()) progress->SetText(_task->ProgressText());
    if (ProgressBar* bar = _progressBar.Get()) bar->SetProgress(_task->Progress());
    if (engine::GameObject* old = _preview.Get()) {
        // Hidden before it is destroyed, so the old picture cannot show beside the new one if the
        // destruction takes effect later.
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    // Cleared before the returns below, so that a task without a preview leaves no reference to
    // the old object.
    _preview = {};
    if (!_gameTasksPreviewsTemplatesConfig || !_image.Get()) return;
    if (const auto prototype = _gameTasksPreviewsTemplatesConfig->TryGetPreview(*_task)) {
        engine::InstantiateOptions options;
        options.parent = _image.Get()->GetTransform();
        if (engine::GameObject* preview = engine::InstantiatePrefab(*_diContainer, *prototype, std::move(options))) {
            _preview = preview;
            // The component is optional: a prefab without it is shown just as it was instantiated.
            if (auto* component = preview->GetComponent<Game::GameTasks::Preview::GameTaskPreview>())
                component->Fill(*_task, _image.Get()->GetTransform());
        }
    }
}

engine::Task<> GameTaskView::UpdateState(bool isCompleted, bool isClaimed, bool isInitialization) {
    engine::Ref<GameTaskView> self(this);
    // The flags choose one control: an open task shows play, a completed one shows claim, and a
    // completed and claimed one shows the checkmark with the image filled to 1.
    if (engine::Button* play = _playButton.Get()) play->GetGameObject()->SetActive(!isCompleted);
    if (engine::Button* claim = _claimButton.Get()) claim->GetGameObject()->SetActive(isCompleted && !isClaimed);
    if (engine::GameObject* check = _checkmark.Get()) check->SetActive(isCompleted && isClaimed);
    engine::Image* completion = _completationProgress.Get();
    if (completion) completion->SetFillAmount(isCompleted && isClaimed ? 1 : 0);
    // Only a claim that has just succeeded goes on to the animation. A refused claim stops here,
    // with the claim button visible again for a completed task.
    if (isInitialization || !isClaimed) co_return;

    engine::GameObject* check = _checkmark.Get();
    // The checkmark was switched on above and is hidden again so that it can pop in after the
    // fill.
    if (check) check->SetActive(false);
    // The image is a parameter rather than a capture because the coroutine outlives this temporary
    // lambda: parameters are copied into its frame, captures are not.
    engine::Task<> fill = completion ? [](engine::Image* image) -> engine::Task<> {
        image->SetFillAmount(0);
        co_await engine::Tweens::FillAmount(image, 1, CLAIM_DURATION).SetEase(engine::Ease::OutQuint).AwaitCompletion();
    }(completion) : engine::Task<>::CompletedTask();
    engine::Task<> grow = engine::Tweens::Scale(GetTransform(), CLAIM_SCALE, CLAIM_DURATION)
                              .SetEase(engine::Ease::OutQuint)
                              .AwaitCompletion();
    // Fill and growth run side by side, so this step takes 0.7 seconds rather than twice that.
    co_await engine::WhenAll(std::move(fill), std::move(grow));
    if (!self) co_return;
    // Not awaited, so the card shrinks back over 0.15 seconds while the checkmark grows over 0.25.
    engine::Tweens::Scale(GetTransform(), 1, SCALE_BACK_DURATION);
    if (engine::GameObject* c = _checkmark.Get()) {
        c->SetActive(true);
        c->GetTransform()->SetLocalScale({0, 0, 0});
        co_await engine::Tweens::Scale(c->GetTransform(), 1, CHECK_DURATION).SetEase(engine::Ease::OutBack).AwaitCompletion();
    }
}

engine::Task<> GameTaskView::FadeOut() {
    // Slides right by half the card's width while turning transparent: a card 300 wide goes from 0
    // to +150.
    co_await Fade(0, 1, 0, 0.5f);
}

engine::Task<> GameTaskView::FadeIn() {
    // Starts half a width to the left and ends at rest, fully opaque: a card 300 wide goes from
    // -150 to 0.
    co_await Fade(-0.5f, 0, 1, 0);
}

// From rest + fromShift widths with fromAlpha to toAlpha and rest + toShift widths; then back at rest.
engine::Task<> GameTaskView::Fade(float fromShift, float fromAlpha, float toAlpha, float toShift) {
    engine::Ref<GameTaskView> self(this);
    engine::RectTransform* rect = _rectTransform.Get();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!rect || !group) co_return;
    TakeRest();
    // Tweens left from an earlier fade are stopped first, as they would go on writing to the same
    // position and alpha.
    engine::Tweens::Kill(rect);
    engine::Tweens::Kill(group);
    const engine::Vector2 p = _restPosition;
    const float w = rect->GetRect().width;
    rect->SetAnchoredPosition(p + engine::Vector2(fromShift * w, 0));
    group->SetAlpha(fromAlpha);
    co_await engine::WhenAll(
        engine::Tweens::Fade(group, toAlpha, FADE_DURATION).SetEase(engine::Ease::InBack).AwaitCompletion(),
        engine::Tweens::AnchorPos(rect, p + engine::Vector2(toShift * w, 0), FADE_DURATION)
            .SetEase(engine::Ease::InBack)
            .AwaitCompletion());
    // After a fade out the card is back at rest but still has alpha 0, so the new content is
    // filled in unseen.
    if (self) rect->SetAnchoredPosition(p);
}

void GameTaskView::HandlePlay() {
    if (!_task || _isPlaying) return;
    _isPlaying = true;
    // The command takes the task of this moment; a card given another task later does not change
    // what is being played.
    auto command = Utils::Commands::Command::Create<Game::Commands::Navigation::PlayGameTask>(*_diContainer, _task);
    engine::Ref<GameTaskView> self(this);
    engine::Routines::Start(this, [command, self]() -> engine::Task<> {
        try {
            co_await command->Execute();
        } catch (const std::exception& e) {
            engine::Log::Error("GameTaskView: the task could not be played: {}", e.what());
        }
        // Reached after a failure as well, so the play button works again; a view destroyed
        // meanwhile is skipped.
        if (GameTaskView* view = self.Get()) view->_isPlaying = false;
    }).Forget();
}

void GameTaskView::HandleClaim() {
    if (!_task || !_gameTasksService || _isClaiming) return;
    _isClaiming = true;
    engine::Routines::Start(this, [this] { return Claim(); }).Forget();
}

engine::Task<> GameTaskView::Claim() {
    engine::Ref<GameTaskView> self(this);
    // The claimed task is remembered because SetTask may put another one on the card while the
    // service is working.
    auto task = _task;
    auto service = _gameTasksService;
    bool result = false;
    try {
        result = co_await service->TryClaimTaskReward(task);
    } catch (const std::exception& e) {
        engine::Log::Error("GameTaskView: the claim failed: {}", e.what());
    }
    if (!self) co_return;
    // The outcome is drawn only if the card still shows the claimed task; otherwise the new task
    // would get the old one's checkmark.
    if (_task == task) co_await UpdateState(task->IsCompleted(), result, false);
    // Cleared after the animation, so clicks during it start no second claim.
    if (self) _isClaiming = false;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
