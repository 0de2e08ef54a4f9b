#pragma once
// The look the shop's two help modals share: the game's modal card (a backdrop that catches every touch,
// an emoji on the card's top edge, a title, a line of text and a round close button) with an amount with
// a coin and a primary button.
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::MiniGames {

class HelpModalCard {
public:
    struct Texts {
        char32_t icon = 0;
        std::string title, text, button;
        float cardHeight = 940;  // taller for a card that holds more under its amount
    };
    struct Parts {
        engine::RectTransform* root = nullptr;
        engine::Transform* card = nullptr;
        engine::Text* amount = nullptr;
        engine::Button* button = nullptr;
        engine::Button* close = nullptr;
    };

    // root is named name and stretched over parent; the card's children are "Popup/Card/Hero",
    // "Popup/Card/Title", "Popup/Card/Body", "Popup/Card/AmountPill/Amount", "Popup/Card/Button" and
    // "Popup/Card/CloseButton".
    static Parts Build(const std::string& name, engine::Transform* parent, const Texts& texts);
};

}  // namespace Game::MiniGames
