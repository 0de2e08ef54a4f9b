#pragma once
// The reward pictures for any container that binds a coin picture under "coinsSprite".
#include "progression/levelmap/IRewardSpriteLoader.h"
#include "progression/levelmap/PickingSpriteLoader.h"

namespace Game::LevelMap {

inline constexpr char kCoinsSprite[] = "coinsSprite";

class RewardSpriteLoader final : public PickingSpriteLoader<ISpriteLoaderService, kCoinsSprite> {};

}  // namespace Game::LevelMap
