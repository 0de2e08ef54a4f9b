#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "pet/usertarget/IUserTargetProvider.h"

namespace Game::UserTarget::Providers {

// A fixed point, claimed while active.
class PositionTargetProvider : public IUserTargetProvider {
public:
    static constexpr float CameraRelativeOffset = 20.0f;

    PositionTargetProvider() = default;
    explicit PositionTargetProvider(engine::Ref<engine::Camera> gameplayCamera) : _gameplayCamera(gameplayCamera) {}
    // The gameplay camera, bound under "GameplayCamera".
    void Inject(engine::Injector& in);

    // cameraRelative: the point on the camera's near side of the same screen spot, pushed 20 units
    // along the camera's forward.
    void SetTargetPos(engine::Vector3 position, bool cameraRelative);
    void SetActive(bool status) { _isActive = status; }
    bool TryGetTarget(engine::Vector3& targetPos) override;

protected:
    engine::Vector3 CameraRelative(engine::Vector3 position) const;

    engine::Ref<engine::Camera> _gameplayCamera;
    bool _isActive = true;
    engine::Vector3 targetPosition;
};

// Follows a transform's position for as long as the transform exists.
class TransformTargetProvider final : public PositionTargetProvider {
public:
    using PositionTargetProvider::PositionTargetProvider;

    void SetTargetTransform(engine::Transform* target, bool cameraRelative);
    bool TryGetTarget(engine::Vector3& targetPos) override;

private:
    engine::Ref<engine::Transform> _targetTransform;
    bool _isCameraRelative = false;
};

// A screen point at depth 0 under the gameplay camera.
class ScreenPositionTargetProvider final : public IUserTargetProvider {
public:
    ScreenPositionTargetProvider() = default;
    explicit ScreenPositionTargetProvider(engine::Ref<engine::Camera> gameplayCamera)
        : _gameplayCamera(gameplayCamera) {}
    void Inject(engine::Injector& in);

    void SetTargetScreenPos(engine::Vector3 screenPos) { _screenPos = screenPos; }
    void SetActive(bool status) { _isActive = status; }
    bool TryGetTarget(engine::Vector3& targetPos) override;

private:
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Vector3 _screenPos;
    bool _isActive = true;
};

}  // namespace Game::UserTarget::Providers
