/*
 * Turns pointer events into a visible state. The handlers only set flags; CurrentState derives the
 * state from them on demand, and Apply, run on each Update, moves the tint and the scale towards
 * what that state asks for. A change therefore shows from the next Update on, except that
 * disabling settles it at once.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!target_) target_ = Ref<Graphic>(GetComponent<Graphic>());
    // With no time passed the tint does not advance unless fading is off, but the target receives
    // its starting tint.
    Apply(0);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = Ref<Graphic>(g);
}

bool Selectable::IsInteractable() const {
    return interactable_ && GetGameObject() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Selectable::State Selectable::CurrentState() const {
    // The order ranks the states: disabled hides a press, and a press hides a hover.
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (pointerInside_ && hoverIsMouse_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    // A press counts as inside even if no enter event came before it.
    pointerInside_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not checked here, so a control disabled during a press does not stay
    // down.
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    pointerInside_ = true;
    hoverIsMouse_ = data.pointerId == EventSystem::kMousePointerId;
}

void Selectable::OnPointerExit(PointerEventData&) {
    // pointerDown_ is kept: sliding off releases the look, and sliding back on restores it.
    pointerInside_ = false;
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    Apply(1e6f);  // back to rest at once
}

void Selectable::Update() {
    // Picks up a graphic that was added after Awake.
    if (!target_) target_ = Ref<Graphic>(GetComponent<Graphic>());
    Apply(Time::UnscaledDeltaTime());
}

void Selectable::Apply(float dt) {
    const State state = CurrentState();
    // Other transitions fade towards white, which clears a tint left from ColorTint.
    Color want = Color::White();
    if (transition_ == SelectableTransition::ColorTint) {
        switch (state) {
            case State::Normal:
                want = colors_.normalColor;
                break;
            case State::Highlighted:
                want = colors_.highlightedColor;
                break;
            case State::Pressed:
                want = colors_.pressedColor;
                break;
            case State::Disabled:
                want = colors_.disabledColor;
                break;
        }
        want = want * colors_.colorMultiplier;
    }
    const float fade = colors_.fadeDuration > 0 ? Mathf::Clamp01(dt / colors_.fadeDuration) : 1.0f;
    // Each step covers a share of what remains: 0.02 s with a fade of 0.1 s closes 20% of the gap,
    // so the change slows as it nears the goal.
    tint_ = Color::Lerp(tint_, want, fade);
    if (Graphic* g = target_.Get()) g->SetTint(tint_);

    const float wantScale =
        transition_ == SelectableTransition::Scale && state == State::Pressed ? pressedScale_ : 1.0f;
    if (wantScale == appliedScale_) return;
    // From 1 to 0.93 in 0.08 s is 0.875 per second.
    const float speed = scaleDuration_ > 0 ? std::abs(1.0f - pressedScale_) / scaleDuration_ : 1e9f;
    const float next = Mathf::MoveTowards(appliedScale_, wantScale, speed * dt);
    // Scale relative to whatever scale the object has been given (a tween may be running on it).
    Transform* t = GetTransform();
    // Dividing out our own factor recovers the given scale: 1.86 at an applied 0.93 means 2.
    // SetPressedScale's minimum of 0.01 keeps the divisor above zero.
    const Vector3 base = t->GetLocalScale() / appliedScale_;
    t->SetLocalScale(base * next);
    appliedScale_ = next;
}

Graphic* Selectable::GetTargetGraphic() const {
    return target_.Get();
}

}  // namespace engine
