#pragma once
// The look of the play-mini-game modal, for the modals queue's template list.
#include "engine/core/Prefab.h"

namespace Game::MiniGames {

engine::Prefab PlayMiniGameModalPrefab();

}  // namespace Game::MiniGames
