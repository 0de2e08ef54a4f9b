/*
 * Passes the press to the base button, then invokes the click callbacks at once.
 */
#include "ui/kit/buttons/PointerDownButton.h"

namespace UI::Kit::Buttons {

void PointerDownButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    OnClick().Invoke();
}

}  // namespace UI::Kit::Buttons
