#pragma once
#include "engine/core/Object.h"
#include "foundation/engine/screen/BaseCameraAdjusterInstaller.h"

namespace Services::Screen {

// Drives the adjuster it is given (the shared gameplay camera's, found by the scene builder).
class GameplayCameraAdjusterInstaller final : public BaseCameraAdjusterInstaller {
public:
    GameplayCameraAdjusterInstaller(CameraAdjuster* adjuster, float targetSize)
        : BaseCameraAdjusterInstaller(targetSize), _adjuster(adjuster) {}

protected:
    CameraAdjuster* Adjuster() const override { return _adjuster.Get(); }

private:
    engine::Ref<CameraAdjuster> _adjuster;
};

}  // namespace Services::Screen
