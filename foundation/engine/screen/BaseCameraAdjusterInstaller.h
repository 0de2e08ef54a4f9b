#pragma once
// A scene installer that makes its scene frame the camera at its own target size while the scene's
// container lives (CameraAdjustingManager).
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/engine/screen/CameraAdjuster.h"

namespace Services::Screen {

class BaseCameraAdjusterInstaller : public engine::Component, public engine::Installer {
public:
    explicit BaseCameraAdjusterInstaller(float targetSize) : _targetSize(targetSize) {}
    // Throws engine::DiError when there is no adjuster to drive.
    void InstallBindings(engine::Container& container) override;

protected:
    virtual CameraAdjuster* Adjuster() const = 0;

private:
    float _targetSize;
};

}  // namespace Services::Screen
