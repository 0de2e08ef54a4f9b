#pragma once
// Tells the pet about touches on its body: a touch whose ray hits the body's collider sends
// BodyInteractionInput, and the end of such a touch (and only of such a touch) sends
// BodyInteractionEndInput, once.
#include <memory>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class ManualSquishingManager final : public engine::Component {
public:
    // The input service, the pet instance and the camera bound under "GameplayCamera".
    void Inject(engine::Injector& in) override;

    void StartSquishing();
    // Forgets held touches without ending them.
    void StopSquishing();
    int HeldPointers() const { return static_cast<int>(_heldPointers.size()); }

    void Start() override { StartSquishing(); }
    void OnDestroy() override { StopSquishing(); }

private:
    void OnPointerDown(const Services::Input::InputPointer& pointer);
    void OnPointerUp(const Services::Input::InputPointer& pointer);
    bool HitsBody(const Services::Input::InputPointer& pointer) const;

    std::shared_ptr<Services::Input::IInputService> _inputService;
    std::weak_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    engine::Ref<engine::Camera> _camera;
    std::unordered_set<int> _heldPointers;
    bool _started = false;
};

}  // namespace Game::Care
