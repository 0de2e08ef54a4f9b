#pragma once

namespace Game::Contexts::ContextController {

// The contexts of the home scene. Not the order of PropertyType.
enum class ContextType : int {
    None = 0,
    Mood = 1,
    Hygiene = 2,
    Cleaning = 3,
    Washing = 4,
    Satiety = 5,
    Energy = 6
};

}  // namespace Game::Contexts::ContextController
