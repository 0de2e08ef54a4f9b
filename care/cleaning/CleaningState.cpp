/*
 * Turns screen points into rays, body hits and points on a drag plane for the states built on it.
 * Inject must run before the other methods, since it supplies the pet, the camera and the
 * lifetime. Pet and camera are looked up again on each call, so a lost one gives a fallback or a
 * miss rather than a crash.
 */
#include "care/cleaning/CleaningState.h"

#include <string>

#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/DirtLayer.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Care::Cleaning {

void CleaningState::Inject(engine::Injector& in) {
    in.Resolve(_instance);
    std::shared_ptr<engine::Camera> camera;
    in.ResolveId(camera, "GameplayCamera");
    _camera = engine::Ref<engine::Camera>(camera);
    engine::CancellationToken scene;
    in.TryResolveId(scene, kSceneLifetimeId);
    // Exit cancels this source and only Inject replaces it, so a state needs a new Inject before
    // it is entered again. The scene token is optional; without it, Exit alone ends the lifetime.
    _stateLifetime = engine::CancellationSource::CreateLinked({scene});
}

engine::Ref<CleaningToolController> CleaningState::ResolveTool(engine::Injector& in) {
    std::shared_ptr<CleaningToolController> tool;
    in.Resolve(tool);
    return engine::Ref<CleaningToolController>(tool);
}

std::weak_ptr<CleaningStateMachine> CleaningState::ResolveMachine(engine::Injector& in) {
    std::shared_ptr<CleaningStateMachine> machine;
    in.Resolve(machine);
    return machine;
}

engine::Ray CleaningState::GetScreenPosRay(engine::Vector3 screenPos) const {
    auto* camera = _camera.Get();
    // Without a camera the ray runs from the origin along +z. RayInObject and HitsBody test the
    // camera first, but GetPointRayCastPlane relies on this fallback.
    return camera ? camera->ScreenPointToRay(screenPos) : engine::Ray({0, 0, 0}, {0, 0, 1});
}

engine::GameObject* CleaningState::RayInObject(engine::Vector3 screenPos) const {
    if (!_camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetScreenPosRay(screenPos), hit, engine::Mathf::Infinity, DirtLayer::Mask()))
        return nullptr;
    return hit.collider ? hit.collider->GetGameObject() : nullptr;
}

engine::Plane CleaningState::RaycastPlane() const {
    auto* view = _instance ? _instance->View() : nullptr;
    auto* body = view ? view->UpdateableMesh() : nullptr;
    if (!body) return engine::Plane({0, 0, 1}, engine::Vector3(0, 0, _dragOffset));
    const engine::Transform* t = body->GetTransform();
    // The plane faces along the body's forward axis and moves with it. With the body at z = 2
    // facing +z and an offset of 8, it lies at z = 10.
    return engine::Plane(t->Forward(), t->GetPosition() + t->Forward() * _dragOffset);
}

engine::Vector3 CleaningState::GetPointRayCastPlane(engine::Vector3 screenPos) const {
    const engine::Ray ray = GetScreenPosRay(screenPos);
    // Starts at 0, so if the raycast writes no distance the result is the ray's origin.
    float enter = 0;
    // A point behind the camera still gives the plane's point along the ray's line.
    RaycastPlane().Raycast(ray, enter);
    return ray.GetPoint(enter);
}

engine::Vector3 CleaningState::GetPointDelta(engine::Vector3 screenPos, engine::Vector3 delta) {
    // Both screen points are projected onto the plane, which turns a finger move in pixels into a
    // world move. The result is the running total, not the step: moves of 0.5 and then 0.25 return
    // 0.5 and 0.75, counted from the value set by ComputeLastDelta.
    _lastDelta += GetPointRayCastPlane(screenPos + delta) - GetPointRayCastPlane(screenPos);
    return _lastDelta;
}

bool CleaningState::HitsBody(engine::Vector3 screenPos, engine::RaycastHit& hit) const {
    auto* view = _instance ? _instance->View() : nullptr;
    auto* collider = view ? view->MeshCollider() : nullptr;
    // Tests the pet's own collider only, so junk or tweezers in front do not block the ray.
    // Without a collider or a camera, hit is left untouched, so callers must check the result
    // first.
    return collider && _camera && collider->Raycast(GetScreenPosRay(screenPos), hit);
}

}  // namespace Game::Care::Cleaning
