/*
 * Tries sizes from the largest downwards, one point at a time, and stops at the first whose
 * measured width fits the rect.
 */
#include "ui/kit/texts/FitText.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Kit::Texts {

void FitOnOneLine(engine::Text& text, int largest, int smallest) {
    // std::clamp needs its low bound not above its high one, so the high one is at least 1.
    smallest = std::clamp(smallest, 1, std::max(largest, 1));
    const float width = text.GetRectTransform()->GetRect().width;
    int size = std::max(largest, smallest);
    text.SetFontSize(size);
    while (size > smallest && text.Measure(-1).x > width) text.SetFontSize(--size);
}

}  // namespace UI::Kit::Texts
