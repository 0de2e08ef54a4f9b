#pragma once
#include <string_view>

namespace Game::Properties {

// Tags that modifiers carry and that owners find them by.
struct ModifiersTags {
    static constexpr std::string_view MoodBase = "MT/MOOD_BASE";
    static constexpr std::string_view SatietyBase = "MT/SATIETY_BASE";
    // Declared only: hygiene has no modifier of its own.
    static constexpr std::string_view HygieneBase = "MT/HYGIENE_BASE";
    static constexpr std::string_view CleaningBase = "MT/CLEANING_BASE";
    static constexpr std::string_view WashingBase = "MT/WASHING_BASE";
    static constexpr std::string_view EnergyBase = "MT/ENERGY_BASE";
    static constexpr std::string_view Sleeping = "MT/SLEEPING";
    // Removed at every start, so a pet put to sleep wakes up when the app starts again.
    static constexpr std::string_view DestroyOnRestart = "MT/DESTROY_ON_RESTART";
};

}  // namespace Game::Properties
