/*
 * Writes the price as a plain decimal number into its text, if that text still exists.
 */
#include "ui/kit/values/CoinsPrice.h"

#include <string>

#include "engine/ui/Text.h"

namespace UI::Kit::Values {

void CoinsPrice::SetTextComponent(engine::Text* text) {
    _text = text;
}

void CoinsPrice::SetPrice(int price) {
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(price));
}

}  // namespace UI::Kit::Values
