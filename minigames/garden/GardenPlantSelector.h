#pragma once
// Turns a press on the screen into a pot: the ray of the garden camera through the press, ignored when it
// lands on the interface; the first pot in list order whose collider it hits.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::Input {
class IInputService;
class InputPointer;
}  // namespace Services::Input

namespace Game::MiniGames::Garden {

class GardenPlantBehaviour;
struct GardenPlants;

class GardenPlantSelector final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr const char* GARDEN_CAMERA = "GARDEN_CAMERA";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    void HandlePointerDownListener(const ::Services::Input::InputPointer& pointer);

    void AddPlantSelectListener(Utils::Events::Listener<GardenPlantBehaviour*> l) { _onPlantSelect.AddListener(std::move(l)); }
    void RemovePlantSelectListener(const Utils::Events::Listener<GardenPlantBehaviour*>& l) {
        _onPlantSelect.RemoveListener(l);
    }

private:
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<GardenPlants> _plants;
    Utils::Events::InvokableEvent<GardenPlantBehaviour*> _onPlantSelect;
    bool _listening = false;
};

}  // namespace Game::MiniGames::Garden
