/*
 * Keeps the caption and pushes it to each registered text that still exists, on SetText and again
 * on Awake.
 */
#include "ui/kit/texts/PButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UI::Kit::Texts {

void PButton::SetButton(engine::Button* button) {
    _button = button;
}

void PButton::AddText(engine::Text* text) {
    // The new text keeps its own string until the next ApplyText.
    _texts.emplace_back(text);
}

void PButton::SetText(std::string text) {
    _text = std::move(text);
    ApplyText();
}

void PButton::ApplyText() {
    for (auto& ref : _texts)
        if (engine::Text* text = ref.Get()) text->SetText(_text);
}

void PButton::Awake() {
    // A button set beforehand is kept.
    if (!_button.Get()) _button = GetComponent<engine::Button>();
    ApplyText();
}

}  // namespace UI::Kit::Texts
