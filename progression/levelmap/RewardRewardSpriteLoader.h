#pragma once
// The map scene's reward pictures, with the scene's coin picture.
#include "progression/levelmap/IRewardSpriteLoader.h"
#include "progression/levelmap/PickingSpriteLoader.h"

namespace Game::LevelMap {

inline constexpr char kLevelMapCoinsSprite[] = "levelMapCoinsSprite";

class RewardRewardSpriteLoader final : public PickingSpriteLoader<IRewardSpriteLoader, kLevelMapCoinsSprite> {};

}  // namespace Game::LevelMap
