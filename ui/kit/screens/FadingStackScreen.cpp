/*
 * Runs a stack screen's fades and slides as coroutines behind the four navigation hooks. Each hook
 * gives a body to RunHook, which awaits it and then calls the StackScreen version of that hook, or
 * just the completion, if there is one, when the screen is gone. The transition type decides
 * whether the appear hook or the active hook brings the screen in. The rest position is recorded
 * on appearing and restored after hiding, and _isActive tells a hook that finishes late that a
 * newer one has overtaken it.
 */
#include "ui/kit/screens/FadingStackScreen.h"

#include <exception>
#include <utility>

#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/screens/BlurredBackground.h"

namespace UI::Kit::Screens {

// One event shared by all fading screens, created on the first call.
Utils::Events::InvokableEvent<FadingStackScreen*>& FadingStackScreen::OnNewScreenActivated() {
    static Utils::Events::InvokableEvent<FadingStackScreen*> event;
    return event;
}

void FadingStackScreen::SetBlurredBackground(BlurredBackground* blur) {
    _blurredBackground = blur;
}

void FadingStackScreen::Awake() {
    TakeParts();
}

// Fills only what is still empty, so Awake, Show, Hide and AppearBody can all call it, in whatever
// order they come.
void FadingStackScreen::TakeParts() {
    if (!_rectTransform.Get()) _rectTransform = engine::RectTransform::Ensure(GetGameObject());
    if (!_canvasGroup.Get()) {
        engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
    }
}

engine::Task<> FadingStackScreen::Show() {
    TakeParts();
    GetGameObject()->SetActive(true);
    engine::CanvasGroup* group = _canvasGroup.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    group->SetInteractable(true);
    group->SetAlpha(0);
    // The offset is negative: with a rest y of 0 the screen starts at -50 and slides up to 0.
    rect->SetAnchoredPosition(_restPosition + engine::Vector2(0, VERTICAL_OFFSET));
    engine::Task<> fade = engine::Tweens::Fade(group, 1, FADE_DURATION).AwaitCompletion();
    engine::Task<> slide = engine::Tweens::AnchorPosY(rect, _restPosition.y, FADE_DURATION).AwaitCompletion();
    BlurredBackground* blur = _blurredBackground.Get();
    engine::Task<> blurTask = blur ? blur->Show(FADE_DURATION) : engine::Task<>::CompletedTask();
    co_await engine::WhenAll(std::move(fade), std::move(slide), std::move(blurTask));
}

engine::Task<> FadingStackScreen::Hide() {
    TakeParts();
    engine::CanvasGroup* group = _canvasGroup.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    // Input goes off before the fade begins, so a leaving screen takes no more presses while it is
    // still visible.
    group->SetInteractable(false);
    group->SetAlpha(1);
    rect->SetAnchoredPosition(_restPosition);
    engine::Task<> fade = engine::Tweens::Fade(group, 0, FADE_DURATION).AwaitCompletion();
    engine::Task<> slide =
        engine::Tweens::AnchorPosY(rect, _restPosition.y + VERTICAL_OFFSET, FADE_DURATION).AwaitCompletion();
    BlurredBackground* blur = _blurredBackground.Get();
    engine::Task<> blurTask = blur ? blur->Hide(FADE_DURATION) : engine::Task<>::CompletedTask();
    co_await engine::WhenAll(std::move(fade), std::move(slide), std::move(blurTask));
}

// Transparent, but back where it rests: a reused screen records its rest from here on its next push.
void FadingStackScreen::ReturnToRest() {
    if (engine::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition(_restPosition);
}

// Static and holding the screen by Ref, so it can outlive the screen and still run the completion.
engine::Task<> FadingStackScreen::RunHook(engine::Ref<FadingStackScreen> self, const char* hook,
                                          engine::Task<> body, Finish finish,
                                          std::function<void()> orphaned) {
    try {
        co_await body;
    } catch (const engine::OperationCanceledException&) {
        // The screen went during its transition (a tab switched again at once): nothing failed.
    } catch (const std::exception& e) {
        engine::Log::Error("FadingStackScreen: {} failed: {}", hook, e.what());
    } catch (...) {
        engine::Log::Error("FadingStackScreen: {} failed", hook);
    }
    // Outside the try block, so the hook is finished after success, cancellation and failure
    // alike.
    if (FadingStackScreen* screen = self.Get())
        finish(*screen);
    else if (orphaned)
        orphaned();
}

void FadingStackScreen::OnAppear(std::function<void()> onComplete) {
    // The qualified call reaches the base version directly; a plain s.OnAppear would dispatch back
    // to this override and start the hook again.
    auto finish = [onComplete](FadingStackScreen& s) { s.StackScreen::OnAppear(onComplete); };
    RunHook(this, "OnAppear", AppearBody(), std::move(finish), onComplete).Forget();
}

engine::Task<> FadingStackScreen::AppearBody() {
    TakeParts();
    // Taken before Show moves the screen. If a hide had left it at -50 instead of 0, this would
    // record -50 and the next entrance would run from -100 to -50.
    _restPosition = _rectTransform.Get()->GetAnchoredPosition();
    engine::Ref<FadingStackScreen> self(this);
    // A duration of 0 clears the blur first, so that Show brings it in from nothing.
    if (BlurredBackground* blur = _blurredBackground.Get()) co_await blur->Hide(0);
    FadingStackScreen* screen = self.Get();  // it may have gone during the wait
    // An InOutOnActivity screen is left for BecameActiveBody to show, which avoids two entrances.
    if (screen && screen->_transitionType == TransitionType::InAppearingOutDisappear) co_await screen->Show();
}

void FadingStackScreen::OnDisappear(std::function<void()> onComplete) {
    auto finish = [onComplete](FadingStackScreen& s) { s.StackScreen::OnDisappear(onComplete); };
    RunHook(this, "OnDisappear", DisappearBody(), std::move(finish), onComplete).Forget();
}

engine::Task<> FadingStackScreen::DisappearBody() {
    if (auto navigator = GetNavigator()) {
        auto* below = dynamic_cast<FadingStackScreen*>(navigator->GetCurrent());
        // Switched on before this screen fades, so the one below is visible through it. Other
        // transition types are left alone, as they come in through their own active hook.
        if (below && below != this && below->_transitionType == TransitionType::InAppearingOutDisappear)
            below->GetGameObject()->SetActive(true);
    }
    // Set before the wait, so an inactive hook that starts during this fade does not begin a
    // second Hide.
    _isDisappeared = true;
    engine::Ref<FadingStackScreen> self(this);
    co_await Hide();
    if (FadingStackScreen* s = self.Get()) s->ReturnToRest();
}

void FadingStackScreen::OnBecameActive() {
    // Covered again before its show ended: the later inactive hook owns the bindings.
    auto finish = [](FadingStackScreen& s) {
        if (s._isActive) s.StackScreen::OnBecameActive();
    };
    RunHook(this, "OnBecameActive", BecameActiveBody(), std::move(finish), nullptr).Forget();
}

engine::Task<> FadingStackScreen::BecameActiveBody() {
    // Set before anything is awaited, so an inactive hook still waiting on its hide sees the
    // change and leaves the screen on.
    _isActive = true;
    GetGameObject()->SetActive(true);
    OnNewScreenActivated().Invoke(this);
    if (_transitionType == TransitionType::InOutOnActivity) co_await Show();
}

void FadingStackScreen::OnBecameInactive() {
    _isActive = false;
    // Uncovered again while its hide ran: it stays on and its bindings keep running.
    auto finish = [](FadingStackScreen& s) {
        if (s._isActive) return;
        // Only an InAppearingOutDisappear screen can stay enabled under another; an
        // InOutOnActivity one has already faded out and is switched off whatever the flag says.
        const bool keepEnabled =
            s._leaveEnabledAfterHide && s._transitionType == TransitionType::InAppearingOutDisappear;
        if (!keepEnabled) s.GetGameObject()->SetActive(false);
        s.StackScreen::OnBecameInactive();
    };
    RunHook(this, "OnBecameInactive", BecameInactiveBody(), std::move(finish), nullptr).Forget();
}

engine::Task<> FadingStackScreen::BecameInactiveBody() {
    // An InAppearingOutDisappear screen does not fade when covered and goes straight to the finish
    // step.
    if (_isDisappeared || _transitionType != TransitionType::InOutOnActivity) co_return;
    engine::Ref<FadingStackScreen> self(this);
    co_await Hide();
    // If the screen became active again during the hide, its new Show is moving it, and a jump to
    // rest would disturb that slide.
    if (FadingStackScreen* s = self.Get(); s && !s->_isActive) s->ReturnToRest();
}

}  // namespace UI::Kit::Screens
