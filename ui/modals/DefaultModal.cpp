/*
 * Carries a modal through appearing, closing and leaving. Close marks the modal and dequeues it;
 * the appear and disappear hooks both run Animate, which moves and fades the card and then passes
 * the callback on to QueueScreen. Close buttons can also be hidden for a while by a timer of their
 * own.
 */
#include "ui/modals/DefaultModal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/kit/screens/BlurredBackground.h"

namespace UI::Modals {

void DefaultModal::Start() {
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* button = ref.Get()) button->OnClick().Add([this] { HandleCloseButtonClick(); });
}

void DefaultModal::HandleCloseButtonClick() {
    Close();
}

bool DefaultModal::Close() {
    if (_isClosing) return false;
    auto navigator = GetNavigator();
    // Dequeue names no target, so this modal must be the current one, or another would be removed.
    if (!navigator || navigator->GetCurrent() != this) return false;
    // Set before Dequeue, so a close that arrives during that call is refused.
    _isClosing = true;
    navigator->Dequeue();
    return true;
}

void DefaultModal::OnAppear(std::function<void()> onComplete) {
    // Lets a modal that is shown again be closed again.
    _isClosing = false;
    Animate(this, true, std::move(onComplete)).Forget();
}

void DefaultModal::OnDisappear(std::function<void()> onComplete) {
    Animate(this, false, std::move(onComplete)).Forget();
}

// Static with a Ref, since the modal may be destroyed during the fade; the pointer is fetched anew
// afterwards.
engine::Task<> DefaultModal::Animate(engine::Ref<DefaultModal> self, bool appear, std::function<void()> onComplete) {
    try {
        DefaultModal* modal = self.Get();
        if (UI::Kit::Screens::BlurredBackground* blur = modal->_background.Get())
            (appear ? blur->Show(BLUR_DURATION) : blur->Hide(BLUR_DURATION)).Forget();
        if (engine::RectTransform* popup = modal->_popup.Get()) {
            const float rest = modal->_lowerModal ? LOWER_MODAL_OFFSET : 0;
            if (appear) popup->SetAnchoredPosition({popup->GetAnchoredPosition().x, POPUP_OFFSET});
            engine::Tweens::AnchorPosY(popup, appear ? rest : POPUP_OFFSET, SLIDE_DURATION);
        }
        if (engine::CanvasGroup* group = modal->_popupCanvasGroup.Get()) {
            group->SetInteractable(appear);
            if (appear) group->SetAlpha(0);
            // Only the fade is awaited: at 0.5 s it outlasts the 0.4 s slide. Without a canvas
            // group the callback follows at once.
            co_await engine::Tweens::Fade(group, appear ? 1.0f : 0.0f, FADE_DURATION).AwaitCompletion();
        }
    } catch (const engine::OperationCanceledException&) {
        // The fade was killed (its screen leaves at once): the transition ends here, and nothing failed.
    } catch (const std::exception& e) {
        engine::Log::Error("DefaultModal: {} failed: {}", appear ? "OnAppear" : "OnDisappear", e.what());
    }
    // Outside the try block, so a cancelled or failed animation still completes the transition.
    if (DefaultModal* modal = self.Get()) {
        if (appear)
            modal->QueueScreen::OnAppear(std::move(onComplete));
        else
            modal->QueueScreen::OnDisappear(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void DefaultModal::HideCloseButtonsFor(double seconds) {
    // Zero, negative, infinite and NaN times leave the buttons as they are.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    SetCloseButtonsShown(false);
    // An hour at most: a mistyped remote value must not lock the player in.
    RevealCloseButtons(this, std::min(seconds, 3600.0)).Forget();
}

void DefaultModal::SetCloseButtonsShown(bool shown) {
    _closeButtonsShown = shown;
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* button = ref.Get()) button->GetGameObject()->SetActive(shown);
}

engine::Task<> DefaultModal::RevealCloseButtons(engine::Ref<DefaultModal> self, double seconds) {
    co_await engine::Delay(static_cast<float>(seconds), engine::DelayType::Unscaled);
    if (DefaultModal* modal = self.Get()) modal->SetCloseButtonsShown(true);
}

}  // namespace UI::Modals
