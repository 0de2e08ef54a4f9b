/*
 * Stops experience tracking on Initialize and starts it again on LateDispose; when Inject finds no
 * manager it logs an error and both steps do nothing.
 */
#include "care/washing/WashingXPManager.h"

#include "engine/core/Log.h"
#include "pet/experience/PropertyChangeXPManager.h"

namespace Game::Care::Washing {

void WashingXPManager::Inject(engine::Injector& in) {
    if (!in.TryResolve(_xpManager)) engine::Log::Error("Washing holds back no experience: no experience manager is bound");
}

void WashingXPManager::Initialize() {
    if (_xpManager) _xpManager->StopTracking();
}

void WashingXPManager::LateDispose() {
    if (_xpManager) _xpManager->StartTracking();
}

}  // namespace Game::Care::Washing
