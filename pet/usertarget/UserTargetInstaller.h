#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::UserTarget {

// Binds the target transform and speed for the manager only, and the manager, created at once.
class UserTargetInstaller final : public engine::Installer {
public:
    UserTargetInstaller(engine::Ref<engine::Transform> targetTransform, float targetSpeed)
        : _targetTransform(std::move(targetTransform)), _targetSpeed(targetSpeed) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Transform> _targetTransform;
    float _targetSpeed;
};

}  // namespace Game::UserTarget
