#pragma once
// Base of the controls a pointer presses (buttons, toggles). It tracks the pointer over it and on it
// and shows its state through a transition: tinting its target graphic (normal, highlighted under a
// hovering mouse, pressed, disabled) or scaling itself down while pressed. It is interactable only
// while its own flag and every canvas group above it allow.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint, Scale };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool IsInteractable() const;
    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    SelectableTransition GetTransition() const { return transition_; }
    void SetTransition(SelectableTransition t) { transition_ = t; }
    const ColorBlock& GetColors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    // The graphic the colour tint goes to (often the control's own background image).
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // The scale transition's size while pressed, and how long it takes to get there.
    float GetPressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s > 0.01f ? s : 0.01f; }
    float GetScaleDuration() const { return scaleDuration_; }
    void SetScaleDuration(float s) { scaleDuration_ = s; }

    State CurrentState() const;
    bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(float dt);

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> target_;
    float pressedScale_ = 0.93f;
    float scaleDuration_ = 0.08f;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hoverIsMouse_ = false;
    float appliedScale_ = 1;
    Color tint_ = Color::White();
};

}  // namespace engine
