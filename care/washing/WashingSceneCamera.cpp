/*
 * Keeps an orthographic camera of its own in step with the washing camera. Setup makes that
 * camera, stores the one to follow and aligns them at once; after that LateUpdate copies size and
 * position again, and unless both cameras are there nothing moves.
 */
#include "care/washing/WashingSceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::Care::Washing {

void WashingSceneCamera::Setup(engine::Camera* washingCamera) {
    EnsureCamera();
    _washingCamera = engine::Ref<engine::Camera>(washingCamera);
    Follow();
}

engine::Camera* WashingSceneCamera::StripCamera() const { return _stripCamera.Get(); }

void WashingSceneCamera::Awake() { Follow(); }

void WashingSceneCamera::EnsureCamera() {
    if (_stripCamera) return;
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) camera = GetGameObject()->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetCullingMask(0);
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    camera->SetDepth(10);
    // Set once: Follow copies no rotation.
    GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    _stripCamera = engine::Ref<engine::Camera>(camera);
}

void WashingSceneCamera::LateUpdate() { Follow(); }

void WashingSceneCamera::Follow() {
    auto* strip = _stripCamera.Get();
    auto* washing = _washingCamera.Get();
    if (!strip || !washing) return;
    strip->SetOrthographicSize(washing->GetOrthographicSize());
    const engine::Vector3 at = washing->GetTransform()->GetPosition();
    // Negating x keeps the two pictures aligned: a washing camera at (2, 3, 40) puts this one at
    // (-2, 3, -40).
    GetTransform()->SetPosition({-at.x, at.y, -kStripCameraDistance});
}

}  // namespace Game::Care::Washing
