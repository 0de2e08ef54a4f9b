#pragma once

namespace Game::Services::Customization {

// The customization categories. Their names are stored as map keys, so a shipped name never changes.
enum class CustomizationType : int {
    Body = 0,
    Eyes = 1,
    Brows = 2,
    Nose = 3,
    Hat = 4,
    BodyPattern = 5,
    Stickers = 6,
    Chin = 7,
    Teeth = 8,
};

}  // namespace Game::Services::Customization
