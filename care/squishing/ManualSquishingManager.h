#pragma once
// The player's fingers squeezing the pet. A touch that lands on a free vertex of the body (and not on a
// screen over the pet), when the pet agrees to it, tells the pet's state machine, grabs the vertices round
// the spot and drags them along the raycaster's plane as the finger moves; lifting the finger lets go.
// The body settles for kSettleSeconds after the last finger before its simulation rests. Each finger is
// held on its own, with its own group.
#include <map>
#include <memory>
#include <set>

#include "care/squishing/ManualSquishingEvent.h"
#include "engine/async/Task.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class ManualSquishingRaycaster;
class ManualSquishingRestrictionsManager;
class SquishingController;
class ManualSquishingManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float kSettleSeconds = 3;

    // The input service, the pet instance, the SquishingController, the raycaster, the camera bound under
    // "GameplayCamera", and the restrictions manager when the scene binds one.
    void Inject(engine::Injector& in);

    void Initialize() override { Start(); }
    void Dispose() override;

    // Listens to the fingers. Again while started, or once disposed, it does nothing.
    void Start();
    // Lets go of every held finger: each one's interaction with the pet ends and its group is released,
    // but the squeeze is not completed (no OnSquishingEnd: it pays nothing and changes no need). The body
    // settles as after a lift. Stopped, it does nothing.
    void Stop();
    bool IsStarted() const { return _started; }

    int HeldPointers() const { return static_cast<int>(_initialPointsMap.size()); }
    // The group a finger holds, or -1.
    int GroupOf(int pointerId) const;

    Utils::Events::Event<ManualSquishingEvent>& OnSquishingStart() { return _onSquishingStart; }
    Utils::Events::Event<ManualSquishingEvent>& OnSquishing() { return _onSquishing; }
    Utils::Events::Event<ManualSquishingEvent>& OnSquishingEnd() { return _onSquishingEnd; }

private:
    void OnPointerDown(const ::Services::Input::InputPointer& pointer);
    void OnPointerMove(const ::Services::Input::InputPointer& pointer);
    void OnPointerUp(const ::Services::Input::InputPointer& pointer);
    engine::Task<> HandlePointerDown(::Services::Input::InputPointer pointer);
    void Grab(const ::Services::Input::InputPointer& pointer);
    void SendToPet(bool begins) const;
    ManualSquishingEvent EventOf(const ::Services::Input::InputPointer& pointer, int group) const;
    // The point on the drag plane under the finger, in the body mesh's space.
    engine::Vector3 PlanePoint(const ::Services::Input::InputPointer& pointer) const;

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<SquishingController> _controller;
    std::shared_ptr<ManualSquishingRaycaster> _raycaster;
    std::shared_ptr<ManualSquishingRestrictionsManager> _restrictionsManager;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<UpdateableMesh> _updateableMesh;
    // Fingers whose touch waits for the pet's answer; lifting one withdraws it.
    std::set<int> _pendingPointers;
    std::map<int, engine::Vector3> _initialPointsMap;
    std::map<int, int> _pointerToGroupMap;
    Utils::Events::InvokableEvent<ManualSquishingEvent> _onSquishingStart;
    Utils::Events::InvokableEvent<ManualSquishingEvent> _onSquishing;
    Utils::Events::InvokableEvent<ManualSquishingEvent> _onSquishingEnd;
    bool _started = false;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Care
