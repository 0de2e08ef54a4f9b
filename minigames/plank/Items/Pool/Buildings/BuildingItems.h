/*
 * Fixes the shared pool templates to Building with a std::string id, so that the installer and the
 * spawner name the same types. Building is forward declared here, so a source file that
 * instantiates Select, which calls Id(), must include its definition.
 */
#pragma once
// The building pool: towers keyed by their text id ("{type}_{r|l}").
#include <string>

#include "minigames/plank/Items/Pool/Configs/PlankItemsPool.h"

namespace Game::MiniGames::Plank::Behaviours::Buildings {
class Building;
}

namespace Game::MiniGames::Plank::Items::Pool::Buildings {

using Behaviours::Buildings::Building;
using BuildingItemsConfig = Configs::ItemsConfig<Building, std::string>;
using BuildingItemObjectParams = Configs::ItemObjectParams<Building, std::string>;
using BuildingItemSelector = Configs::ItemSelector<Building, std::string>;
using BuildingItemCreator = Configs::ItemCreator<Building, std::string>;
using BuildingItemsPool = Configs::ItemsPool<Building, std::string>;
using BuildingItemsPoolInstaller = Configs::ItemsPoolInstaller<Building, std::string>;

}  // namespace Game::MiniGames::Plank::Items::Pool::Buildings
