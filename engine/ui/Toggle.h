#pragma once
// An on/off control: a click flips it, and its check graphic shows while it is on.
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return on_; }
    // Notifies the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Callbacks<bool>& OnValueChanged() { return onValueChanged_; }
    // Shown (enabled) while on.
    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

private:
    void ShowGraphic();
    bool on_ = false;
    Ref<Graphic> graphic_;
    Callbacks<bool> onValueChanged_;
};

}  // namespace engine
