/*
 * Stops experience tracking in Initialize and starts it again in Dispose, so the two calls have to
 * stay paired.
 */
#include "care/cleaning/CleaningXPManager.h"

#include "pet/experience/PropertyChangeXPManager.h"

namespace Game::Care::Cleaning {

void CleaningXPManager::Inject(engine::Injector& in) { in.Resolve(_xpManager); }

void CleaningXPManager::Initialize() { _xpManager->StopTracking(); }

void CleaningXPManager::Dispose() { _xpManager->StartTracking(); }

}  // namespace Game::Care::Cleaning
