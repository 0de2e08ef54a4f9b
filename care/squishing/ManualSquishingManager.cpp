#include "care/squishing/ManualSquishingManager.h"

#include "engine/physics/Physics.h"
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
}

void ManualSquishingManager::StartSquishing() {
    if (_started || !_inputService) return;
    _started = true;
    _inputService->AddPointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->AddPointerUpListener({this, &ManualSquishingManager::OnPointerUp});
}

void ManualSquishingManager::StopSquishing() {
    if (!_started) return;
    _started = false;
    _inputService->RemovePointerDownListener({this, &ManualSquishingManager::OnPointerDown});
    _inputService->RemovePointerUpListener({this, &ManualSquishingManager::OnPointerUp});
    _heldPointers.clear();
}

bool ManualSquishingManager::HitsBody(const InputPointer& pointer) const {
    auto instance = _instance.lock();
    auto* camera = _camera.Get();
    auto* view = instance ? instance->View() : nullptr;
    auto* collider = view ? view->MeshCollider() : nullptr;
    if (!camera || !collider) return false;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(camera->ScreenPointToRay(pointer.Position()), hit) && hit.collider == collider;
}

void ManualSquishingManager::OnPointerDown(const InputPointer& pointer) {
    auto instance = _instance.lock();
    if (!instance || !instance->StateMachine() || _heldPointers.contains(pointer.Id()) || !HitsBody(pointer)) return;
    _heldPointers.insert(pointer.Id());
    instance->StateMachine()->ProcessInput(Inputs::BodyInteractionInput());
}

void ManualSquishingManager::OnPointerUp(const InputPointer& pointer) {
    if (_heldPointers.erase(pointer.Id()) == 0) return;
    if (auto instance = _instance.lock(); instance && instance->StateMachine())
        instance->StateMachine()->ProcessInput(Inputs::BodyInteractionEndInput());
}

}  // namespace Game::Care
