#include "minigames/plank/Managers/PlankAnimationManager.h"

#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/MainCharacterController.h"

namespace Game::MiniGames::Plank::Managers {

void PlankAnimationManager::Inject(engine::Injector& in) { in.TryResolve(_mainCharacterController); }

}  // namespace Game::MiniGames::Plank::Managers
