/*
 * Gives the four rarity classes fixed integer values, 0 to 3.
 */
#pragma once

namespace Game::Services::Rarity {

enum class RarityType : int { Common = 0, Uncommon = 1, Rare = 2, Legendary = 3 };

}  // namespace Game::Services::Rarity
