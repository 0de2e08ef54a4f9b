#pragma once
// A scene installer on the gameplay camera's object: binds that camera under "GameplayCamera" for the
// scene's objects, and its camera adjuster, when it has one, under "GameplayCameraAdjuster".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Bootstrap {

class GameplayCameraInstaller : public engine::Component, public engine::Installer {
public:
    static constexpr std::string_view kCameraId = "GameplayCamera";
    static constexpr std::string_view kAdjusterId = "GameplayCameraAdjuster";

    // Throws engine::DiError when its object has no camera.
    void InstallBindings(engine::Container& container) override;

protected:
    virtual std::string_view CameraId() const { return kCameraId; }
    virtual std::string_view AdjusterId() const { return kAdjusterId; }
};

}  // namespace Services::Bootstrap
