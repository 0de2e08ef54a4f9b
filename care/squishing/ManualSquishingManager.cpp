#include "care/squishing/ManualSquishingManager.h"

#include <vector>

#include "care/mesh/UpdatableMeshExtensions.h"
#include "care/squishing/SquishingController.h"
#include "care/updateablemesh/UpdateableMesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"

namespace Game::Care {

using Services::Input::InputPointer;
namespace Inputs = Game::Quorbeline::StateMachine::Inputs;

void ManualSquishingManager::Inject(engine::Injector& in) {
    in.Resolve(_inputService);
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    in.Resolve(instance);
    _instance = instance;
    std::shared_ptr<engine::Camera> camera;
    in.TryResolveId(camera, "GameplayCamera");
    _camera = engine::Ref<engine::Camera>(camera);
    in.TryResolve(_controller);
}

void ManualSquishingManager::StartSquishing() {
    if (_started || !_inputService) return;
    _started = true;
    _inputService->AddPointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->AddPointerMoveListener({this, &ManualSquishingManager::OnPointerMove});
    _inputService->AddPointerUpListener({this, &ManualSquishingManager::OnPointerUp});
}

void ManualSquishingManager::StopSquishing() {
    if (!_started) return;
    _started = false;
    _inputService->RemovePointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->RemovePointerMoveListener({this, &ManualSquishingManager::OnPointerMove});
    _inputService->RemovePointerUpListener({this, &ManualSquishingManager::OnPointerUp});
    if (_controller)
        for (const auto& [pointer, group] : _pointerToGroupMap) _controller->UnpinGroup(group);
    const bool grabbed = !_pointerToGroupMap.empty();
    _pointerToGroupMap.clear();
    _initialPointsMap.clear();
    _heldPointers.clear();
    if (auto* body = Body(); body && grabbed) body->StopUpdateMesh(kSettleSeconds);
}

int ManualSquishingManager::GroupOf(int pointerId) const {
    const auto it = _pointerToGroupMap.find(pointerId);
    return it == _pointerToGroupMap.end() ? -1 : it->second;
}

UpdateableMesh* ManualSquishingManager::Body() const {
    auto instance = _instance.lock();
    auto* view = instance ? instance->View() : nullptr;
    return view ? view->UpdateableMesh() : nullptr;
}

bool ManualSquishingManager::HitsBody(const engine::Ray& ray, engine::RaycastHit& hit) const {
    auto instance = _instance.lock();
    auto* view = instance ? instance->View() : nullptr;
    auto* collider = view ? view->MeshCollider() : nullptr;
    // What stands in front of the body takes the touch.
    return collider && engine::Physics::Raycast(ray, hit) && hit.collider == collider;
}

engine::Vector3 ManualSquishingManager::PlanePoint(const engine::Ray& ray) const {
    const engine::Transform* t = Body()->GetTransform();
    const engine::Plane plane(t->Forward(), t->GetPosition() + t->Forward() * _planeDistance);
    float enter = 0;
    // A finger beyond the plane still drags along its line.
    plane.Raycast(ray, enter);
    return t->InverseTransformPoint(ray.GetPoint(enter));
}

void ManualSquishingManager::OnPointerDown(const InputPointer& pointer) {
    auto instance = _instance.lock();
    auto* camera = _camera.Get();
    if (!instance || !instance->StateMachine() || !camera || _heldPointers.contains(pointer.Id())) return;
    // A touch meant for the screens over the pet is not a touch on the pet.
    if (auto* events = engine::EventSystem::Current();
        events && (events->IsPointerOverGameObject(pointer.Id()) || events->GetCurrentSelectedGameObject()))
        return;
    const engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
    engine::RaycastHit hit;
    if (!HitsBody(ray, hit)) return;
    auto* body = Body();
    const bool squishable = _controller && body && body->IsSimulated();
    std::vector<int> group;
    if (squishable) {
        const int vertex = UpdatableMeshExtensions::GetClosestTriangleVertex(*body, hit.triangleIndex, hit.point);
        // The held-fixed back of the body does not give.
        if (vertex < 0 || UpdatableMeshExtensions::IsVertexStatic(*body, vertex)) return;
        group = UpdatableMeshExtensions::GetVerticesGroup(*body, vertex, _verticesGroupSize);
    }
    _heldPointers.insert(pointer.Id());
    instance->StateMachine()->ProcessInput(Inputs::BodyInteractionInput());
    if (!squishable) return;
    const engine::Vector3 initial = body->GetTransform()->InverseTransformPoint(hit.point);
    _initialPointsMap[pointer.Id()] = initial;
    body->StartUpdateMesh();
    _pointerToGroupMap[pointer.Id()] = _controller->PinGroup(group, PlanePoint(ray) - initial);
}

void ManualSquishingManager::OnPointerMove(const InputPointer& pointer) {
    const auto group = _pointerToGroupMap.find(pointer.Id());
    auto* camera = _camera.Get();
    if (group == _pointerToGroupMap.end() || !camera || !Body()) return;
    const engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
    _controller->UpdateGroupOffset(group->second, PlanePoint(ray) - _initialPointsMap[pointer.Id()]);
}

void ManualSquishingManager::OnPointerUp(const InputPointer& pointer) {
    if (_heldPointers.erase(pointer.Id()) == 0) return;
    if (auto instance = _instance.lock(); instance && instance->StateMachine())
        instance->StateMachine()->ProcessInput(Inputs::BodyInteractionEndInput());
    _initialPointsMap.erase(pointer.Id());
    const auto group = _pointerToGroupMap.find(pointer.Id());
    if (group == _pointerToGroupMap.end()) return;
    _controller->UnpinGroup(group->second);
    _pointerToGroupMap.erase(group);
    if (auto* body = Body(); body && _pointerToGroupMap.empty()) body->StopUpdateMesh(kSettleSeconds);
}

}  // namespace Game::Care
