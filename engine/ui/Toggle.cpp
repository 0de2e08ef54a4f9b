/*
 * Keeps one flag and mirrors it onto the check graphic: changing the flag, swapping the graphic or
 * enabling the toggle all end in ShowGraphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    SetIsOnWithoutNotify(on);
    // Runs last, so listeners see the new state; an unchanged value never gets here.
    onValueChanged_.Invoke(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(on_);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on_);
}

Graphic* Toggle::GetGraphic() const {
    return graphic_.Get();
}

}  // namespace engine
