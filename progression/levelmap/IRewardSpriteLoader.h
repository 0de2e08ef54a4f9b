#pragma once
// The picture of one level's rewards for its point on the map.
#include <memory>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/render/Sprite.h"

namespace Game::LevelMap {

class IRewardSpriteLoader {
public:
    virtual ~IRewardSpriteLoader() = default;
    // None when the chosen kind has no picture (or a customization item cannot be had). Throws for a food
    // or soap kind without a configuration, and for a level without free rewards.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadLevelSprite(
        Game::Progression::LevelRewards::LevelRewards levelRewards, engine::CancellationToken cancellationToken) = 0;
};

// The same for any caller; nothing in the game binds one.
class ISpriteLoaderService {
public:
    virtual ~ISpriteLoaderService() = default;
    virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadLevelSprite(
        Game::Progression::LevelRewards::LevelRewards levelRewards, engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::LevelMap
