/*
 * Initialize compares the stored level with the player's and keeps the result for MapState to
 * return.
 */
#include "progression/levelmap/LevelMapFlowState.h"

#include "engine/data/KeyValueStore.h"
#include "pet/experience/IExperienceService.h"

namespace Game::LevelMap {

void LevelMapFlowState::Inject(engine::Injector& in) {
    in.TryResolve(_store);
    in.TryResolve(_experienceService);
}

void LevelMapFlowState::Initialize() {
    // The default of -1 tells "never ran" apart from any real level.
    _currentSavedLevel = _store ? _store->GetInt(SavedLevelKey, -1) : -1;
    const int level = _experienceService ? _experienceService->Level() : 0;
    _mapState = StateFor(level, _currentSavedLevel);
}

LevelMapState LevelMapFlowState::StateFor(int level, int saved) {
    if (saved < 0) return LevelMapState::FirstEntry;
    // The flow stores the player's level as it begins, so the next load at that level ends here.
    if (saved == level) return LevelMapState::Default;
    if (level == saved + 1) return LevelMapState::LevelUp;
    // Saved 2 and level 8 differ by 6, so this is a jump of several levels.
    if (level - saved >= 2) return LevelMapState::MaxLevelUp;
    // A saved level above the player's (a save from another device, a reset): start over.
    return LevelMapState::FirstEntry;
}

}  // namespace Game::LevelMap
