#pragma once
// The look of the reward pop-up, for the modals queue's template list.
#include "engine/core/Prefab.h"

namespace Game::Progression::RewardModal {

engine::Prefab RewardModalPrefab();

}  // namespace Game::Progression::RewardModal
