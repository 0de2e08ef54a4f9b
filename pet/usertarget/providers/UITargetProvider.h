#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "pet/usertarget/IUserTargetProvider.h"

namespace Game::UserTarget::Providers {

// An interface element's spot carried into the gameplay camera's space, 15 units along its forward.
// Without a UI camera (an overlay canvas) the element's position is taken as screen pixels.
class UITargetProvider final : public IUserTargetProvider {
public:
    static constexpr float CameraOffset = 15.0f;

    UITargetProvider() = default;
    UITargetProvider(engine::Ref<engine::Camera> uiCamera, engine::Ref<engine::Camera> gameplayCamera)
        : _uiCamera(uiCamera), _gameplayCamera(gameplayCamera) {}
    // "UICamera" when bound, and "GameplayCamera".
    void Inject(engine::Injector& in);

    void SetTargetUIElement(engine::RectTransform* uiElement) { targetUIElement = uiElement; }
    bool TryGetTarget(engine::Vector3& targetPos) override;

private:
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Ref<engine::RectTransform> targetUIElement;
};

}  // namespace Game::UserTarget::Providers
