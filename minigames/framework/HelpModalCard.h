#pragma once
// The look the shop's two help modals share: a dimmed backdrop that catches every touch, a white card
// with a round icon on its top edge, a title, a line of text, an amount with a coin, a primary button and
// a round close button. Small on purpose, to move onto the UI kit once it has a modal card.
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::MiniGames {

class HelpModalCard {
public:
    struct Texts {
        std::string icon, title, text, button;
    };
    struct Parts {
        engine::RectTransform* root = nullptr;
        engine::Transform* card = nullptr;
        engine::Text* amount = nullptr;
        engine::Button* button = nullptr;
        engine::Button* close = nullptr;
    };

    // root is named name and stretched over parent; the card's children are "Card/Icon", "Card/Title",
    // "Card/Text", "Card/Amount", "Card/Button" and "Card/CloseButton".
    static Parts Build(const std::string& name, engine::Transform* parent, const Texts& texts);
};

}  // namespace Game::MiniGames
