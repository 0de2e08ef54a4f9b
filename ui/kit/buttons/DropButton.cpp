/*
 * A click on the button of the same object swaps the image's sprite and then toggles the list.
 * Awake subscribes to the button, and OnDestroy uses the id stored there to unsubscribe.
 */
#include "ui/kit/buttons/DropButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/buttons/DropdownList.h"

namespace UI::Kit::Buttons {

void DropButton::Setup(std::shared_ptr<engine::Sprite> enable, std::shared_ptr<engine::Sprite> disable,
                       DropdownList* items) {
    _enable = std::move(enable);
    _disable = std::move(disable);
    _items = items;
}

void DropButton::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    _button = button;
    if (button) _clickId = button->OnClick().Add([this] { OnClick(); });
}

void DropButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_clickId);
}

void DropButton::OnClick() {
    // Any sprite other than the enable one is followed by the enable sprite, so an image that
    // starts with a third sprite shows that one after the first click.
    if (engine::Image* image = GetComponent<engine::Image>())
        image->SetSprite(image->GetSprite() == _enable ? _disable : _enable);
    if (DropdownList* list = _items.Get()) list->Toggle();
}

}  // namespace UI::Kit::Buttons
