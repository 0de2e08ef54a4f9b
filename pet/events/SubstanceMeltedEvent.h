/*
 * Carries the food type of a finished melting to the subscribers of the signal.
 */
#pragma once
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::InGameEvents {

// A melting finished.
struct SubstanceMeltedEvent {
    Configs::RemoteConfig::Data::Foods::FoodType foodType =
        Configs::RemoteConfig::Data::Foods::FoodType::Apple;
};

}  // namespace Game::InGameEvents
