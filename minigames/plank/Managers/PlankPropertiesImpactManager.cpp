/*
 * Ties the gameplay manager's plank event to the impact accumulator from Initialize until Dispose,
 * so that each event in that span triggers one positive action.
 */
#include "minigames/plank/Managers/PlankPropertiesImpactManager.h"

#include "engine/di/Injector.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/plank/Managers/PlankBindings.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"

namespace Game::MiniGames::Plank::Managers {

void PlankPropertiesImpactManager::Inject(engine::Injector& in) {
    in.Resolve(_impactManager);
    in.TryResolve(_gameplayManager);
    in.TryResolveId(_multiplier, PlankBindings::MULTIPLIER);
}

void PlankPropertiesImpactManager::Initialize() {
    // Without a gameplay manager nothing is subscribed, but the accumulator's session still
    // starts.
    if (_gameplayManager) _gameplayManager->OnPlank().AddListener({this, &PlankPropertiesImpactManager::HandlePlank});
    _impactManager->StartNewSession();
}

void PlankPropertiesImpactManager::Dispose() {
    // Names the same object and method as Initialize did; a listener left behind would keep
    // pointing at this object after its end.
    if (_gameplayManager) _gameplayManager->OnPlank().RemoveListener({this, &PlankPropertiesImpactManager::HandlePlank});
}

void PlankPropertiesImpactManager::HandlePlank() {
    _impactManager->TriggerPositiveAction(static_cast<float>(_multiplier));
}

}  // namespace Game::MiniGames::Plank::Managers
