#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "minigames/gamestab/banner/InfoType.h"

namespace Game::MiniGames {

// A banner view and the kind of pointer it shows.
struct ViewObjectWithType {
    InfoType type = InfoType::Property;
    engine::Ref<engine::GameObject> preview;
};

}  // namespace Game::MiniGames
