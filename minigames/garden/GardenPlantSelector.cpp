/*
 * Listens for pointer presses and announces the pot that the ray through the pressed point
 * strikes. Inject has to come before Initialize, which starts listening only when an input service
 * was found; LateDispose ends it. A press on the interface is dropped before the pots are tried.
 */
#include "minigames/garden/GardenPlantSelector.h"

#include "engine/core/Mathf.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/garden/GardenPlantBehaviour.h"

namespace Game::MiniGames::Garden {

void GardenPlantSelector::Inject(engine::Injector& in) {
    if (auto camera = in.GetContainer().TryResolve<engine::Camera>(GARDEN_CAMERA))
        _camera = engine::Ref<engine::Camera>(camera.get());
    in.TryResolve(_inputService);
    in.TryResolve(_plants);
}

void GardenPlantSelector::Initialize() {
    if (!_inputService) return;
    _inputService->AddPointerDownListener({this, &GardenPlantSelector::HandlePointerDownListener});
    _listening = true;
}

void GardenPlantSelector::LateDispose() {
    // The flag is set only after a listener was added, so it also guards against a missing input
    // service.
    if (_listening) _inputService->RemovePointerDownListener({this, &GardenPlantSelector::HandlePointerDownListener});
    _listening = false;
}

void GardenPlantSelector::HandlePointerDownListener(const ::Services::Input::InputPointer& pointer) {
    engine::Camera* camera = _camera.Get();
    if (!camera || !_plants) return;
    const engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
    engine::EventSystem* events = engine::EventSystem::Current();
    const bool overUi = events && events->IsPointerOverGameObject(pointer.Id());
    if (overUi || (events && events->GetCurrentSelectedGameObject())) return;
    engine::RaycastHit any;
    // A second interface check, this time without a pointer id, made only when the ray strikes
    // some collider.
    if (engine::Physics::Raycast(ray, any) && events && events->IsPointerOverGameObject()) return;
    // List order decides, not distance: where two colliders lie on the ray, the earlier pot wins
    // even if it is farther away.
    for (const auto& ref : _plants->pots) {
        GardenPlantBehaviour* pot = ref.Get();
        engine::Collider* collider = pot ? pot->ColliderComponent() : nullptr;
        engine::RaycastHit hit;
        if (collider && collider->Raycast(ray, hit, engine::Mathf::Infinity)) {
            _onPlantSelect.Invoke(pot);
            return;
        }
    }
}

}  // namespace Game::MiniGames::Garden
