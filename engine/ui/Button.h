#pragma once
// A control that reports clicks: a press and release on it, without a drag in between, while it is
// interactable.
#include "engine/core/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Listeners are added and removed by id; Clear() leaves none.
    Callbacks<>& OnClick() { return onClick_; }
    // What a click does; also for code that presses the button itself. Ignored while not interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    Callbacks<> onClick_;
};

}  // namespace engine
