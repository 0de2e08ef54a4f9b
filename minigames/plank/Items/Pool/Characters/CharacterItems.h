/*
 * Fixes the shared pool templates to CompanionCharacter with a 32-bit integer id, giving one set
 * of names for asking for, picking and creating companions. The class is forward declared here, so
 * a source file that instantiates Select needs the full definition for its call to Id().
 */
#pragma once
// The companion pool: companions keyed by their type, 1 to the number of types.
#include <cstdint>

#include "minigames/plank/Items/Pool/Configs/PlankItemsPool.h"

namespace Game::MiniGames::Plank::Behaviours {
class CompanionCharacter;
}

namespace Game::MiniGames::Plank::Items::Pool::Characters {

using Behaviours::CompanionCharacter;
using CharacterItemsConfig = Configs::ItemsConfig<CompanionCharacter, std::int32_t>;
using CharacterItemObjectParams = Configs::ItemObjectParams<CompanionCharacter, std::int32_t>;
using CharacterItemSelector = Configs::ItemSelector<CompanionCharacter, std::int32_t>;
using CharacterItemCreator = Configs::ItemCreator<CompanionCharacter, std::int32_t>;
using CharacterItemsPool = Configs::ItemsPool<CompanionCharacter, std::int32_t>;
using CharacterItemsPoolInstaller = Configs::ItemsPoolInstaller<CompanionCharacter, std::int32_t>;

}  // namespace Game::MiniGames::Plank::Items::Pool::Characters
