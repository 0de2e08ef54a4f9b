#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Services::MiniGames {

// What a game shows of itself outside its scene.
struct MiniGameConfig {
    MiniGameType Id = MiniGameType::MusicAndDance;
    std::shared_ptr<engine::Sprite> GameThumbnail;
};

}  // namespace Game::Services::MiniGames
