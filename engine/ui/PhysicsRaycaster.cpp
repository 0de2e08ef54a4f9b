/*
 * Turns a pointer position into a camera ray and appends at most one hit, leaving results already
 * in the list alone. isUi keeps its default of false, so RaycastResult::Before orders these hits
 * by cameraDepth, then distance.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* PhysicsRaycaster::GetEventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* cam = GetEventCamera();
    // A pointer outside this camera's pixel rect yields nothing, which keeps split-screen cameras
    // apart.
    if (!cam || !cam->IsActiveAndEnabled() || !cam->GetPixelRect().Contains(data.position)) return;
    const Ray ray = cam->ScreenPointToRay({data.position.x, data.position.y, 0});
    RaycastHit hit;
    // Clip planes at 0.5 and 100 give a ray length of 99.5.
    const float range = cam->GetFarClipPlane() - cam->GetNearClipPlane();
    if (!Physics::Raycast(ray, hit, range, mask_ & cam->GetCullingMask()) || !hit.collider) return;
    RaycastResult r;
    r.gameObject = Ref<GameObject>(hit.collider->GetGameObject());
    r.module = Ref<BaseRaycaster>(this);
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.screenPosition = data.position;
    r.cameraDepth = cam->GetDepth();
    results.push_back(r);
}

}  // namespace engine
