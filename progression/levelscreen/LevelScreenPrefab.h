#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

class LevelScreenPrefab {
public:
    static engine::Prefab Screen();
    // A card of the row: its class by kind, with a chain and 🔒 until reached on a premium card.
    static engine::Prefab CoinsCard(bool premium);
    static engine::Prefab FoodCard(bool premium);
    static engine::Prefab SoapCard(bool premium);
    static engine::Prefab CustomizationCard(bool premium);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
