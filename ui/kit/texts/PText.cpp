/*
 * Stores the string and copies it to each registered text still alive; a text added later gets it
 * at the next ApplyText.
 */
#include "ui/kit/texts/PText.h"

#include <utility>

#include "engine/ui/Text.h"

namespace UI::Kit::Texts {

void PText::AddText(engine::Text* text) {
    _texts.emplace_back(text);
}

void PText::SetText(std::string text) {
    _text = std::move(text);
    ApplyText();
}

void PText::ApplyText() {
    for (auto& ref : _texts)
        if (engine::Text* text = ref.Get()) text->SetText(_text);
}

}  // namespace UI::Kit::Texts
