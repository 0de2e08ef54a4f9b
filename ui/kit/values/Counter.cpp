/*
 * Writes the count into the badge and shows or hides its image and number together.
 */
#include "ui/kit/values/Counter.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Kit::Values {

void Counter::Setup(engine::Image* countImage, engine::Text* countText, bool isSingleItemPresented) {
    _countImage = countImage;
    _countText = countText;
    _isSingleItemPresented = isSingleItemPresented;
}

void Counter::SetCountText(int count) {
    // A count of 1 shows only when single items are presented, 2 and up always, 0 and negatives
    // never.
    const bool shown = count > 1 || (_isSingleItemPresented && count > 0);
    if (engine::Text* text = _countText.Get()) {
        text->SetText(std::to_string(count));
        // Switches the component, not its game object.
        text->SetEnabled(shown);
    }
    if (engine::Image* image = _countImage.Get()) image->SetEnabled(shown);
}

}  // namespace UI::Kit::Values
