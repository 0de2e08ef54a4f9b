#pragma once
// The player's fingers on the pet's body. A touch whose ray meets the body (and that is not on a screen
// over the pet) sends BodyInteractionInput, and its end (and only its end) BodyInteractionEndInput,
// once. Where the scene makes the body squishable, the touch also grabs the vertices round the spot it
// met (unless they are held fixed), drags them along a plane in front of the body as the finger moves,
// and lets go when it lifts; the body settles for kSettleSeconds after the last finger before its
// simulation rests.
#include <map>
#include <memory>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Plane.h"
#include "engine/physics/RaycastHit.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class SquishingController;
class UpdateableMesh;

class ManualSquishingManager final : public engine::Component {
public:
    static constexpr float kDefaultPlaneDistance = 7;
    static constexpr int kDefaultVerticesGroupSize = 1;
    static constexpr float kSettleSeconds = 3;

    // The input service, the pet instance, the camera bound under "GameplayCamera", and the
    // SquishingController when the scene binds one.
    void Inject(engine::Injector& in);

    void StartSquishing();
    // Lets go of every held group and forgets held touches without ending them.
    void StopSquishing();
    int HeldPointers() const { return static_cast<int>(_heldPointers.size()); }
    // The group a finger holds, or -1.
    int GroupOf(int pointerId) const;

    // How far in front of the body's centre the fingers drag, and how many rings round the touched
    // vertex they grab.
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    void SetVerticesGroupSize(int size) { _verticesGroupSize = size; }

    void Start() override { StartSquishing(); }
    void OnDestroy() override { StopSquishing(); }

private:
    void OnPointerDown(const Services::Input::InputPointer& pointer);
    void OnPointerMove(const Services::Input::InputPointer& pointer);
    void OnPointerUp(const Services::Input::InputPointer& pointer);
    bool HitsBody(const engine::Ray& ray, engine::RaycastHit& hit) const;
    UpdateableMesh* Body() const;
    // The drag plane's point under the finger, in the body mesh's space.
    engine::Vector3 PlanePoint(const engine::Ray& ray) const;

    std::shared_ptr<Services::Input::IInputService> _inputService;
    std::weak_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<SquishingController> _controller;
    float _planeDistance = kDefaultPlaneDistance;
    int _verticesGroupSize = kDefaultVerticesGroupSize;
    // Every held finger; those that grabbed also have their first touch point (mesh space) and group.
    std::set<int> _heldPointers;
    std::map<int, engine::Vector3> _initialPointsMap;
    std::map<int, int> _pointerToGroupMap;
    bool _started = false;
};

}  // namespace Game::Care
