/*
 * Casts a ray against the body's mesh collider to find what to grab, and against a fixed plane to
 * find where to drag it. Both casts rely on Setup, which Initialize tries at once; if the view is
 * not there yet, the ready signal's handler tries again and unsubscribes on success.
 */
#include "care/squishing/ManualSquishingRaycaster.h"

#include "care/mesh/UpdatableMeshExtensions.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Care {

using Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady;

void ManualSquishingRaycaster::Inject(engine::Injector& in) {
    in.TryResolve(_instance);
    in.TryResolve(_signalBus);
    in.TryResolve(_planeDistance);
    in.TryResolve(_dragAreaSize);
}

void ManualSquishingRaycaster::Initialize() {
    if (Setup() || !_signalBus) return;
    _signalBus->Subscribe<QuorbelineInstanceReady>(this, &ManualSquishingRaycaster::OnQuorbelineInstanceReady);
    _waitingForInstance = true;
}

void ManualSquishingRaycaster::Dispose() {
    if (_waitingForInstance && _signalBus)
        _signalBus->TryUnsubscribe<QuorbelineInstanceReady>(this, &ManualSquishingRaycaster::OnQuorbelineInstanceReady);
    _waitingForInstance = false;
}

void ManualSquishingRaycaster::OnQuorbelineInstanceReady() {
    // A failed attempt keeps the subscription, so the next signal gets another try.
    if (!Setup()) return;
    Dispose();
}

bool ManualSquishingRaycaster::Setup() {
    auto* view = _instance ? _instance->View() : nullptr;
    if (!view || !view->UpdateableMesh() || !view->MeshCollider()) return false;
    _updateableMesh = engine::Ref<UpdateableMesh>(view->UpdateableMesh());
    _raycastCollider = engine::Ref<engine::MeshCollider>(view->MeshCollider());
    const engine::Transform* body = _updateableMesh->GetTransform();
    // Computed once from the body's pose at this moment; a body that moves later does not take the
    // plane along. With the origin at zero, forward (0, 0, -1) and distance 7, it passes through
    // (0, 0, -7).
    _raycastPlane = engine::Plane(body->Forward(), body->GetPosition() + body->Forward() * _planeDistance);
    return true;
}

bool ManualSquishingRaycaster::RaycastVertices(const engine::Ray& ray, std::vector<int>& vertices,
                                               engine::Vector3& hitPoint) const {
    vertices.clear();
    hitPoint = {};
    auto* mesh = _updateableMesh.Get();
    auto* collider = _raycastCollider.Get();
    if (!mesh || !collider || !mesh->IsSimulated()) return false;
    engine::RaycastHit hit;
    if (!collider->Raycast(ray, hit, engine::Mathf::Infinity)) return false;
    const int vertex = UpdatableMeshExtensions::GetClosestTriangleVertex(*mesh, hit.triangleIndex, hit.point);
    if (vertex < 0 || UpdatableMeshExtensions::IsVertexStatic(*mesh, vertex)) return false;
    vertices = UpdatableMeshExtensions::GetVerticesGroup(*mesh, vertex, _dragAreaSize);
    hitPoint = hit.point;
    return true;
}

engine::Vector3 ManualSquishingRaycaster::RaycastPlane(const engine::Ray& ray) const {
    float enter = 0;
    // The result is ignored because a plane behind the ray's origin still has a usable distance:
    // -3 means the point 3 units back along the line.
    _raycastPlane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

}  // namespace Game::Care
