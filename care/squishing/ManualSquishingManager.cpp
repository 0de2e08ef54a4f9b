/*
 * Turns pointer events into pinned groups of body vertices. A touch passes the screen check and,
 * if there is a restrictions manager, an awaited answer; Grab then raycasts the body, pins the
 * vertices hit and records the finger. Moves update that group's offset, and a lift or Stop undoes
 * the grab. _initialPointsMap and _pointerToGroupMap are filled and emptied together, one entry a
 * held finger, while _pendingPointers holds those still waiting. Each begin sent to the pet's
 * state machine has to be matched by one end.
 */
#include "care/squishing/ManualSquishingManager.h"

#include <vector>

#include "care/squishing/ManualSquishingRaycaster.h"
#include "care/squishing/ManualSquishingRestrictionsManager.h"
#include "care/squishing/SquishingController.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Care {

using Services::Input::InputPointer;
namespace Inputs = Game::Quorbeline::StateMachine::Inputs;

void ManualSquishingManager::Inject(engine::Injector& in) {
    in.Resolve(_inputService);
    in.Resolve(_instance);
    in.Resolve(_controller);
    in.Resolve(_raycaster);
    // Optional: left null, HandlePointerDown skips the question and goes straight to Grab.
    in.TryResolve(_restrictionsManager);
    std::shared_ptr<engine::Camera> camera;
    in.TryResolveId(camera, "GameplayCamera");
    _camera = engine::Ref<engine::Camera>(camera);
}

void ManualSquishingManager::Start() {
    // Containers dispose in binding order, so a pause may be lifted after this manager is gone.
    if (_started || _disposed) return;
    _started = true;
    _inputService->AddPointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->AddPointerMoveListener({this, &ManualSquishingManager::OnPointerMove});
    _inputService->AddPointerUpListener({this, &ManualSquishingManager::OnPointerUp});
    // The view may not exist yet; Grab then looks for the mesh again at the first touch.
    auto* view = _instance->View();
    _updateableMesh = engine::Ref<UpdateableMesh>(view ? view->UpdateableMesh() : nullptr);
}

void ManualSquishingManager::Stop() {
    if (!_started) return;
    _started = false;
    _inputService->RemovePointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->RemovePointerMoveListener({this, &ManualSquishingManager::OnPointerMove});
    _inputService->RemovePointerUpListener({this, &ManualSquishingManager::OnPointerUp});
    // A touch still waiting for its answer finds its id gone and gives up. The _started check
    // alone would miss a Stop followed by a Start during the wait.
    _pendingPointers.clear();
    // The pet counts its touches; each held finger's must end or it never comes back to idle.
    for (std::size_t i = 0; i < _initialPointsMap.size(); ++i) SendToPet(false);
    // Read before the maps are cleared. With no finger held there was no StartUpdateMesh left to
    // balance, so the mesh is not told to stop.
    const bool grabbed = !_pointerToGroupMap.empty();
    for (const auto& [pointer, group] : _pointerToGroupMap) _controller->UnpinGroup(group);
    _pointerToGroupMap.clear();
    _initialPointsMap.clear();
    if (auto* body = _updateableMesh.Get(); body && grabbed) body->StopUpdateMesh(kSettleSeconds);
}

void ManualSquishingManager::Dispose() {
    // Runs first, while the members it needs are intact; _disposed then keeps a late Start from
    // listening again.
    Stop();
    _disposed = true;
    *_alive = false;
}

int ManualSquishingManager::GroupOf(int pointerId) const {
    const auto it = _pointerToGroupMap.find(pointerId);
    return it == _pointerToGroupMap.end() ? -1 : it->second;
}

void ManualSquishingManager::SendToPet(bool begins) const {
    const auto& machine = _instance->StateMachine();
    if (!machine) return;
    if (begins)
        machine->ProcessInput(Inputs::BodyInteractionInput());
    else
        machine->ProcessInput(Inputs::BodyInteractionEndInput());
}

ManualSquishingEvent ManualSquishingManager::EventOf(const InputPointer& pointer, int group) const {
    const engine::Vector3 p = pointer.Position(), d = pointer.Delta();
    return {pointer.Id(), {p.x, p.y}, {d.x, d.y}, group};
}

// Callers check _camera and _updateableMesh first. The result is in the mesh's space, like the
// stored initial points, so the two can be subtracted even after the body has moved or turned.
engine::Vector3 ManualSquishingManager::PlanePoint(const InputPointer& pointer) const {
    const engine::Vector3 onPlane = _raycaster->RaycastPlane(_camera->ScreenPointToRay(pointer.Position()));
    return _updateableMesh->GetTransform()->InverseTransformPoint(onPlane);
}

void ManualSquishingManager::OnPointerDown(const InputPointer& pointer) { HandlePointerDown(pointer).Forget(); }

// Takes the pointer by value: the coroutine can outlast the event whose reference OnPointerDown
// was given.
engine::Task<> ManualSquishingManager::HandlePointerDown(InputPointer pointer) {
    const int id = pointer.Id();
    // A finger already held or still waiting is not taken twice, which would send a second begin
    // and lose track of the first group.
    if (_initialPointsMap.contains(id) || _pendingPointers.contains(id)) co_return;
    // A touch meant for the screens over the pet is not a touch on the pet.
    if (auto* events = engine::EventSystem::Current();
        events && (events->IsPointerOverGameObject(id) || events->GetCurrentSelectedGameObject()))
        co_return;
    if (_restrictionsManager) {
        // Copied to a local so that the flag can still be read if the manager is destroyed during
        // the wait.
        const auto alive = _alive;
        // Entered before the wait, so that a lift or Stop in the meantime has something to
        // withdraw.
        _pendingPointers.insert(id);
        const auto failure = co_await _restrictionsManager->CheckRestrictions();
        // The flag is tested first, because after disposal no member may be touched. erase then
        // does two jobs: it ends the waiting, and by returning 0 it tells that the finger was
        // lifted or the manager stopped.
        if (!*alive || _pendingPointers.erase(id) == 0 || !_started) co_return;
        if (failure) {
            engine::Log::Info("squishing: the pet refuses the squeeze: {}", *failure);
            if (auto* view = _instance->View(); view && view->Animator())
                view->Animator()->SetTrigger(Game::Quorbeline::View::AnimatorConstants::AnimatorTriggers::Refuses);
            co_return;
        }
    }
    Grab(pointer);
}

void ManualSquishingManager::Grab(const InputPointer& pointer) {
    // A pet whose view came after Start is squeezed from its first touch on.
    if (!_updateableMesh)
        if (auto* view = _instance->View()) _updateableMesh = engine::Ref<UpdateableMesh>(view->UpdateableMesh());
    auto* body = _updateableMesh.Get();
    if (!body || !_camera) return;
    std::vector<int> vertices;
    engine::Vector3 hitPoint;
    // A miss leaves before anything is sent or stored, so no begin goes out without a finger to
    // end it.
    if (!_raycaster->RaycastVertices(_camera->ScreenPointToRay(pointer.Position()), vertices, hitPoint)) return;
    const int id = pointer.Id();
    SendToPet(true);
    _initialPointsMap[id] = body->GetTransform()->InverseTransformPoint(hitPoint);
    body->StartUpdateMesh();
    // Usually not zero even before the finger moves, since the touched spot need not lie on the
    // drag plane. With the spot at (0, 1, 2) and the plane point at (0, 1, 7), the group starts
    // with an offset of (0, 0, 5).
    const engine::Vector3 offset = PlanePoint(pointer) - _initialPointsMap[id];
    const int group = _controller->PinGroup(vertices, offset);
    _pointerToGroupMap[id] = group;
    _onSquishingStart.Invoke(EventOf(pointer, group));
}

void ManualSquishingManager::OnPointerMove(const InputPointer& pointer) {
    // Skips fingers that hold nothing: those that missed the body, were refused or still wait.
    const auto initial = _initialPointsMap.find(pointer.Id());
    if (initial == _initialPointsMap.end() || !_updateableMesh || !_camera) return;
    const int group = _pointerToGroupMap.at(pointer.Id());
    // Measured from the first touch, not from the last move, so errors do not add up: from x = 1,
    // plane points at 1.5 and then 3 give offsets of 0.5 and then 2.
    _controller->UpdateGroupOffset(group, PlanePoint(pointer) - initial->second);
    _onSquishing.Invoke(EventOf(pointer, group));
}

void ManualSquishingManager::OnPointerUp(const InputPointer& pointer) {
    const int id = pointer.Id();
    // Withdraws a touch lifted before the pet answered; such a finger has no initial point, so the
    // next check ends the call with no end event.
    _pendingPointers.erase(id);
    if (!_initialPointsMap.contains(id)) return;
    const int group = _pointerToGroupMap.at(id);
    SendToPet(false);
    // Raised before the finger is forgotten, so listeners still find it through GroupOf and
    // counted in HeldPointers.
    _onSquishingEnd.Invoke(EventOf(pointer, group));
    _initialPointsMap.erase(id);
    _controller->UnpinGroup(group);
    _pointerToGroupMap.erase(id);
    // The simulation goes on while another finger holds the body; the last one to lift starts the
    // settling time.
    if (auto* body = _updateableMesh.Get(); body && _initialPointsMap.empty()) body->StopUpdateMesh(kSettleSeconds);
}

}  // namespace Game::Care
