/*
 * Fades a button through the alpha of its canvas group. Show switches the object on and runs from
 * 0 to 1; Hide runs from 1 to 0 and switches it off at the end. Both kill the group's running
 * tween first, so two fades do not pull at the alpha together.
 */
#include "ui/kit/buttons/FadingButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace UI::Kit::Buttons {

void FadingButton::Awake() {
    _button = GetComponent<engine::Button>();
    Group();
}

engine::CanvasGroup* FadingButton::Group() {
    // Looked up on demand, so Show and Hide also work before Awake; a missing group is added.
    if (!_canvasGroup.Get()) {
        engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

engine::Task<> FadingButton::Show(float duration) {
    GetGameObject()->SetActive(true);
    engine::CanvasGroup* group = Group();
    engine::Tweens::Kill(group);
    group->SetAlpha(0);
    co_await engine::Tweens::Fade(group, 1, duration).AwaitCompletion();
}

engine::Task<> FadingButton::Hide(float duration) {
    engine::CanvasGroup* group = Group();
    engine::Tweens::Kill(group);
    group->SetAlpha(1);
    // The callback holds a reference to the object rather than this, and checks it when the fade
    // ends.
    engine::Ref<engine::GameObject> object(GetGameObject());
    // OnComplete, not the awaiter: a hide killed by a later show must leave the button on.
    auto switchOff = [object] {
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
    };
    engine::TweenHandle fade = engine::Tweens::Fade(group, 0, duration);
    fade.OnComplete(switchOff);
    co_await fade.AwaitCompletion();
}

}  // namespace UI::Kit::Buttons
