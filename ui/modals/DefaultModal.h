#pragma once
// The base of every modal: a pop-up card that rises and fades in over an optional blurred background and
// falls away fading out when dequeued. Every button in `_closeButtons` closes it; only the first close
// acts, so a double tap never dequeues the modal shown after it. The hooks complete their navigator
// callback exactly once, also when the modal is destroyed during its animation.
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI::Kit::Screens {
class BlurredBackground;
}

namespace UI::Modals {

class DefaultModal : public Navigation::QueueScreen {
public:
    static constexpr float POPUP_OFFSET = -136;
    static constexpr float LOWER_MODAL_OFFSET = -40;
    static constexpr float SLIDE_DURATION = 0.4f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float BLUR_DURATION = 0.5f;

    // Set by the prefab.
    engine::Ref<UI::Kit::Screens::BlurredBackground> _background;
    engine::Ref<engine::RectTransform> _popup;
    engine::Ref<engine::CanvasGroup> _popupCanvasGroup;
    bool _lowerModal = false;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Start() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;

    virtual void HandleCloseButtonClick();

    bool IsClosing() const { return _isClosing; }
    // Hides every close button, then shows them again after `seconds` of unscaled time (none: at once).
    void HideCloseButtonsFor(double seconds);
    bool AreCloseButtonsShown() const { return _closeButtonsShown; }

protected:
    DefaultModal() = default;

    // Dequeues this modal once; false when it was already closing or is not the one shown.
    bool Close();

private:
    static engine::Task<> Animate(engine::Ref<DefaultModal> self, bool appear, std::function<void()> onComplete);
    static engine::Task<> RevealCloseButtons(engine::Ref<DefaultModal> self, double seconds);
    void SetCloseButtonsShown(bool shown);

    bool _isClosing = false;
    bool _closeButtonsShown = true;
};

}  // namespace UI::Modals
