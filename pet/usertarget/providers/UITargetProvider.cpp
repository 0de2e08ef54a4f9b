/*
 * Carries an interface element's position to screen pixels through the UI camera, then back into
 * the world through the gameplay camera. Fails with a zeroed target when the element or the
 * gameplay camera is gone; a missing UI camera is no failure.
 */
#include "pet/usertarget/providers/UITargetProvider.h"

#include <memory>

namespace Game::UserTarget::Providers {

void UITargetProvider::Inject(engine::Injector& in) {
    std::shared_ptr<engine::Camera> ui, gameplay;
    in.TryResolveId(ui, "UICamera");
    in.TryResolveId(gameplay, "GameplayCamera");
    _uiCamera = engine::Ref<engine::Camera>(ui);
    _gameplayCamera = engine::Ref<engine::Camera>(gameplay);
}

bool UITargetProvider::TryGetTarget(engine::Vector3& targetPos) {
    auto* element = targetUIElement.Get();
    auto* gameplay = _gameplayCamera.Get();
    if (!element || !gameplay) {
        targetPos = {};
        return false;
    }
    const engine::Vector3 world = element->GetTransform()->GetPosition();
    engine::Vector3 screen = _uiCamera ? _uiCamera->WorldToScreenPoint(world) : world;
    // Drops the element's distance from the UI camera, so the push along the gameplay camera's
    // forward alone sets the depth.
    screen.z = 0;
    targetPos = gameplay->ScreenToWorldPoint(screen) + gameplay->GetTransform()->Forward() * CameraOffset;
    return true;
}

}  // namespace Game::UserTarget::Providers
