#pragma once
// A button that fires as the finger goes down, once per touch; the release does nothing. Like the rest of
// its kind it does not ask whether it is interactable before firing.
#include "engine/ui/Button.h"

namespace UI::Kit::Buttons {

class PointerDownButton final : public engine::Button {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData&) override {}
};

}  // namespace UI::Kit::Buttons
