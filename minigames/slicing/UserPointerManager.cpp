/*
 * Follows one pointer at a time from press to release and reports its path as points with the step
 * since the previous one. Each input is projected by the raycaster, compared with the stored
 * previous point, sent to listeners and shown by the trail. A press that is refused leaves the
 * state inactive, so its moves and release are ignored too.
 */
#include "minigames/slicing/UserPointerManager.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/slicing/UserPointerRaycaster.h"

namespace Game::MiniGames::ZuvurOvezu {

using ::Services::Input::IInputService;
using ::Services::Input::InputPointer;

UserPointerManager::UserPointerManager(std::shared_ptr<IInputService> inputService,
                                       std::shared_ptr<UserPointerRaycaster> raycaster, engine::EventSystem* eventSystem,
                                       engine::TrailRenderer* trailRenderer)
    : _inputService(std::move(inputService)),
      _raycaster(std::move(raycaster)),
      _eventSystem(eventSystem),
      _trailRenderer(trailRenderer) {}

void UserPointerManager::Initialize() {
    if (!_inputService) return;
    _inputService->AddPointerDownListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerDown));
    _inputService->AddPointerMoveListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerMove));
    _inputService->AddPointerUpListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerUp));
}

// Names the same object and method pairs that Initialize registered, so both lists must change
// together.
void UserPointerManager::Dispose() {
    if (!_inputService) return;
    _inputService->RemovePointerDownListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerDown));
    _inputService->RemovePointerMoveListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerMove));
    _inputService->RemovePointerUpListener(IInputService::PointerListener(this, &UserPointerManager::HandlePointerUp));
}

// Looked up on each use: the given event system is preferred while it exists, otherwise the
// current one serves.
engine::EventSystem* UserPointerManager::EventSystem() const {
    if (auto* own = _eventSystem.Get()) return own;
    return engine::EventSystem::Current();
}

// Without a raycaster every point is the zero vector, so events still go out but with zero steps.
engine::Vector3 UserPointerManager::Raycast(const InputPointer& pointer) const {
    return _raycaster ? _raycaster->Raycast({pointer.Position().x, pointer.Position().y}) : engine::Vector3{};
}

// A second finger pressed during a swipe is ignored, and the first keeps control until its own
// release.
void UserPointerManager::HandlePointerDown(InputPointer pointer) {
    if (_isPointerActivated) return;
    // A press on the interface, or made while an interface object is selected, starts no swipe.
    if (engine::EventSystem* events = EventSystem())
        if (events->IsPointerOverGameObject(pointer.Id()) || events->GetCurrentSelectedGameObject()) return;
    _isPointerActivated = true;
    _activePointerId = pointer.Id();
    const engine::Vector3 p = Raycast(pointer);
    // Starting from the press point keeps the first move from measuring its step from the end of
    // the last swipe.
    _prevPointerPos = p;
    UpdateTrail(p, false);
    _onPointerDown.Invoke({p, {}});
}

void UserPointerManager::HandlePointerMove(InputPointer pointer) {
    if (!_isPointerActivated || pointer.Id() != _activePointerId) return;
    const engine::Vector3 p = Raycast(pointer);
    // The step must be taken before the previous point is overwritten: from (1, 0, 0) to (3, 0, 0)
    // it is (2, 0, 0), and in the other order it would be zero.
    const UserPointerEvent e = GeneratePointerEvent(p);
    _prevPointerPos = p;
    _onPointerMove.Invoke(e);
    UpdateTrail(p, true);
}

void UserPointerManager::HandlePointerUp(InputPointer pointer) {
    if (!_isPointerActivated || pointer.Id() != _activePointerId) return;
    const engine::Vector3 p = Raycast(pointer);
    const UserPointerEvent e = GeneratePointerEvent(p);
    _prevPointerPos = p;
    _onPointerUp.Invoke(e);
    UpdateTrail(p, true);
    // Cleared last, so during the release event the swipe still counts as active and a press
    // raised by a listener would be ignored.
    _isPointerActivated = false;
}

// A press hides the trail and places it at the new start; the first move or the release shows it
// from there. It stays active after the release until the next press.
void UserPointerManager::UpdateTrail(engine::Vector3 position, bool animated) {
    engine::TrailRenderer* trail = _trailRenderer.Get();
    if (!trail) return;
    engine::GameObject* go = trail->GetGameObject();
    if (go->ActiveSelf() != animated) go->SetActive(animated);
    go->GetTransform()->SetPosition(position);
    // A hidden trail forgets its path, so the next swipe does not streak from the last one.
    if (!animated) trail->Clear();
}

UserPointerEvent UserPointerManager::GeneratePointerEvent(engine::Vector3 position) const {
    return {position, position - _prevPointerPos};
}

}  // namespace Game::MiniGames::ZuvurOvezu
