/*
 * Shows the current level and experience at once when the component awakes, then animates each
 * change. The signal handlers do not touch the screen: they work out what to show and push a
 * closure, and the loop begun in Start plays the closures. The parts and the injected services
 * have to be in place before Awake, which reads both. Coroutines here can outlast the component,
 * so they hold the queue by shared pointer and check a reference to the component after waiting.
 */
#include "progression/tasksscreen/LevelProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/experience/XPGainedSignal.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

using Game::Services::Experience::LevelUpSignal;
using Game::Services::Experience::XPGainedSignal;

void LevelProgressBar::SetParts(const Parts& parts) {
    _fillImage = parts.fillImage;
    _targetLevelToken = parts.targetLevelToken;
    _currentLevelLabel = parts.currentLevelLabel;
    _xpAmountLabel = parts.xpAmountLabel;
    _minVisibleBound = parts.minVisibleBound;
    _maxVisibleBound = parts.maxVisibleBound;
}

// Maps progress onto the visible part of the image. With bounds 0.1 and 0.9, 50 of 200 gives 0.1 +
// 0.25 * 0.8 = 0.3. The clamp also catches a negative start, and needs the lower bound not to
// exceed the upper one.
float LevelProgressBar::FillFor(float current, float target) const {
    const float progress = target > 0 ? current / target : 1.0f;
    // NaN would pass through the clamp, since every comparison with it is false, so it is turned
    // into zero progress first.
    const float fill = _minVisibleBound + (std::isnan(progress) ? 0 : progress) * (_maxVisibleBound - _minVisibleBound);
    return std::clamp(fill, _minVisibleBound, _maxVisibleBound);
}

std::string LevelProgressBar::AmountText(int current, int target) {
    return std::to_string(current) + " / " + std::to_string(target);
}

void LevelProgressBar::Inject(engine::Injector& in) {
    // Both are optional: without the bus no signals arrive, and without the experience service the
    // bar keeps the look it was given.
    in.TryResolve(_signalBus);
    in.TryResolve(_experienceService);
}

void LevelProgressBar::Awake() {
    if (!_experienceService) return;
    const float current = _experienceService->CurrentXP();
    const float target = _experienceService->TargetXP();
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(FillFor(current, target));
    if (engine::Text* amount = _xpAmountLabel.Get())
        amount->SetText(AmountText(static_cast<int>(std::ceil(current)), static_cast<int>(std::ceil(target))));
    const int level = _experienceService->Level();
    if (engine::Text* label = _currentLevelLabel.Get()) label->SetText(std::to_string(level));
    if (engine::Text* token = _targetLevelToken.Get()) token->SetText(std::to_string(level + 1));
}

void LevelProgressBar::Start() {
    if (_signalBus) {
        _signalBus->Subscribe<XPGainedSignal>(this, &LevelProgressBar::HandleXPGained);
        _signalBus->Subscribe<LevelUpSignal>(this, &LevelProgressBar::HandleLevelUp);
        _isSubscribed = true;
    }
    engine::Routines::Start(this, [this] { return RunActions(); }).Forget();
}

void LevelProgressBar::OnDestroy() {
    // Tells the loop to stop after the action it is playing. The handlers are removed because the
    // bus would otherwise call into a destroyed component.
    _isDestroyed = true;
    if (_isSubscribed && _signalBus) {
        _signalBus->TryUnsubscribe<XPGainedSignal>(this, &LevelProgressBar::HandleXPGained);
        _signalBus->TryUnsubscribe<LevelUpSignal>(this, &LevelProgressBar::HandleLevelUp);
    }
    _isSubscribed = false;
}

engine::Task<> LevelProgressBar::GetActionsAwaiter() const {
    // Captures the queue and not the component, so the check stays valid while the wait goes on.
    auto hasAction = [queue = _actionsQueue] { return !queue->empty(); };
    co_await engine::WaitUntil(hasAction);
}

void LevelProgressBar::HandleXPGained(const XPGainedSignal& signal) {
    if (!_experienceService) return;
    // The values of this moment: a later gain must not change what this one shows.
    const float current = _experienceService->CurrentXP();
    const float target = _experienceService->TargetXP();
    // The service already includes the gain, so the start is found by subtracting it. With 80 XP
    // now, a gain of 30 and a target of 200, the default bounds give a fill from 0.25 to 0.4.
    const float fromFill = FillFor(current - signal.value, target);
    const float toFill = FillFor(current, target);
    const int shownTarget = static_cast<int>(std::ceil(target));
    const int shownEnd = static_cast<int>(std::ceil(current));
    const int shownStart = shownEnd - static_cast<int>(std::ceil(signal.value));
    _actionsQueue->push_back([this, fromFill, toFill, shownStart, shownEnd, shownTarget] {
        return PlayExperience(fromFill, toFill, shownStart, shownEnd, shownTarget);
    });
}

void LevelProgressBar::HandleLevelUp(const LevelUpSignal& signal) {
    // Only the number is kept, because the closure runs later, when the signal may no longer
    // exist.
    const int level = signal.level;
    _actionsQueue->push_back([this, level] { return PlayLevel(level); });
}

engine::Task<> LevelProgressBar::RunActions() {
    engine::Ref<LevelProgressBar> self(this);
    auto queue = _actionsQueue;
    auto hasAction = [queue] { return !queue->empty(); };
    while (self && !_isDestroyed) {
        if (queue->empty()) {
            co_await engine::WaitUntil(hasAction);
            continue;
        }
        // A copy keeps the closure and its captures alive while it plays. The entry itself stays
        // at the front until then, so QueuedActions counts the action being played.
        Action action = queue->front();
        co_await action();
        if (!queue->empty()) queue->pop_front();
    }
}

engine::Task<> LevelProgressBar::PlayExperience(float fromFill, float toFill, int shownStart, int shownEnd,
                                                int shownTarget) {
    engine::Image* fill = _fillImage.Get();
    if (engine::Text* amount = _xpAmountLabel.Get()) {
        engine::Ref<engine::Text> label(amount);
        // The counting text is not awaited. It runs for the same time as the fill below, and its
        // callback looks the label up again on each step in case it was destroyed.
        engine::Tweens::Virtual(static_cast<float>(shownStart), static_cast<float>(shownEnd), XP_ACTION_DURATION,
                                [label, shownTarget](float value) {
                                    if (engine::Text* text = label.Get())
                                        text->SetText(AmountText(static_cast<int>(std::lround(value)), shownTarget));
                                })
            .SetEase(engine::Ease::Linear)
            .SetTarget(amount);
    }
    if (!fill) co_return;
    // Puts the bar at the start of this gain, since the service may have moved further on by the
    // time the action is played.
    fill->SetFillAmount(fromFill);
    co_await engine::Tweens::FillAmount(fill, toFill, XP_ACTION_DURATION).SetEase(engine::Ease::OutExpo).AwaitCompletion();
}

engine::Task<> LevelProgressBar::PlayLevel(int level) {
    engine::Ref<LevelProgressBar> self(this);
    engine::Text* label = _currentLevelLabel.Get();
    engine::Transform* holder = label ? label->GetTransform()->GetParent() : nullptr;
    if (holder) {
        // The label's parent swells to 1.5 and shrinks back, one second in all, and only then do
        // the numbers change. Without a parent they change at once.
        co_await engine::Tweens::Scale(holder, 1.5f, 0.75f).SetEase(engine::Ease::OutQuint).AwaitCompletion();
        if (!self) co_return;
        co_await engine::Tweens::Scale(holder, 1, 0.25f).AwaitCompletion();
        if (!self) co_return;
    }
    // Fetched again, because the label may have been destroyed during the animation.
    if (engine::Text* l = _currentLevelLabel.Get()) l->SetText(std::to_string(level));
    if (engine::Text* token = _targetLevelToken.Get()) token->SetText(std::to_string(level + 1));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
