/*
 * Gives code points known at compile time, which the cards pass to SetPicture. Fixed pictures are
 * constants, and foods are looked up by type.
 */
#pragma once
// The emoji that stand for each kind of reward on the level screen and the rewards preview.
#include "contracts/sdk/config/data/FoodType.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

// Each entry has to be a single code point, because it is held in one char32_t; an emoji built
// from a sequence would not fit.
struct LevelRewardPictures {
    static constexpr char32_t Coins = U'\U0001FA99';
    static constexpr char32_t Garden = U'\U0001FAB4';
    static constexpr char32_t Soap = U'\U0001F9FC';
    static constexpr char32_t Customization = U'\U0001F3A9';
    static constexpr char32_t Locked = U'\U0001F512';
    static constexpr char32_t Chain = U'\u26D3';
    static constexpr char32_t Available = U'\u2705';

    static constexpr char32_t Food(Configs::RemoteConfig::Data::Foods::FoodType type) {
        using Configs::RemoteConfig::Data::Foods::FoodType;
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point at a new food type without a picture.
        switch (type) {
            case FoodType::Apple: return U'\U0001F34E';
            case FoodType::Burger: return U'\U0001F354';
            case FoodType::Cake: return U'\U0001F370';
            case FoodType::Pepper: return U'\U0001FAD1';
            case FoodType::Tomato: return U'\U0001F345';
            case FoodType::Worm: return U'\U0001FAB1';
            case FoodType::Bacon: return U'\U0001F953';
            case FoodType::Banana: return U'\U0001F34C';
            case FoodType::Carrot: return U'\U0001F955';
            case FoodType::Chicken: return U'\U0001F357';
            case FoodType::Hotdog: return U'\U0001F32D';
            case FoodType::Pancake: return U'\U0001F95E';
        }
        // Reached only by a value that matches no case, which then shows the same picture as
        // Apple.
        return U'\U0001F34E';
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
