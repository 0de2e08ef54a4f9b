/*
 * Formats a count against the stored maximum and writes it to the bound text; when that reference
 * yields nothing, the write is skipped.
 */
#include "ui/kit/values/UICounter.h"

#include <string>

#include "ui/kit/texts/PText.h"

namespace UI::Kit::Values {

void UICounter::SetText(Texts::PText* text) {
    _text = text;
}

std::string UICounter::GetStringForCurrentText(int currentCount) const {
    return std::to_string(currentCount) + "/" + std::to_string(_maxValue);
}

void UICounter::SetCounterText(int currentCount) {
    if (Texts::PText* text = _text.Get()) text->SetText(GetStringForCurrentText(currentCount));
}

}  // namespace UI::Kit::Values
