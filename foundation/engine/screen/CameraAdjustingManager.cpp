/*
 * Borrows the camera adjuster for the life of a container: Initialize notes the current target and
 * moves to the scene's own, and Dispose moves back.
 */
#include "foundation/engine/screen/CameraAdjustingManager.h"

namespace Services::Screen {

void CameraAdjustingManager::Inject(engine::Injector& in) {
    std::weak_ptr<CameraAdjuster> adjuster;
    in.Resolve(adjuster);
    // Keeps a Ref instead of the locked pointer, so the adjuster is not kept alive from here.
    _targetCameraAdjuster = engine::Ref<CameraAdjuster>(adjuster.lock());
    in.Resolve(_targetSize);
}

void CameraAdjustingManager::Initialize() {
    CameraAdjuster* adjuster = _targetCameraAdjuster.Get();
    if (!adjuster) return;
    // Read before the call below, which overwrites the target.
    _prevSize = adjuster->TargetSize();
    adjuster->AdjustSize(_targetSize, true, kAnimationDuration, false);
}

void CameraAdjustingManager::Dispose() {
    // The adjuster may have gone with its own scene first.
    if (CameraAdjuster* adjuster = _targetCameraAdjuster.Get())
        adjuster->AdjustSize(_prevSize, true, kAnimationDuration, false);
}

}  // namespace Services::Screen
