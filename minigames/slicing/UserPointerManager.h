#pragma once
// Follows one finger (or the mouse) at a time, from a press outside the UI until it lifts, as points on the
// pointer plane, and draws the trail there. Other pointers are ignored meanwhile, also after the followed one
// lifts: a finger counts only from a press of its own.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class EventSystem;
class TrailRenderer;
}  // namespace engine
namespace Services::Input {
class IInputService;
}

namespace Game::MiniGames::ZuvurOvezu {

class UserPointerRaycaster;

struct UserPointerEvent {
    engine::Vector3 position;
    engine::Vector3 delta;
};

class UserPointerManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // No event system: the scene's current one is asked at each press.
    UserPointerManager(std::shared_ptr<::Services::Input::IInputService> inputService,
                       std::shared_ptr<UserPointerRaycaster> raycaster, engine::EventSystem* eventSystem,
                       engine::TrailRenderer* trailRenderer);

    void Initialize() override;
    void Dispose() override;

    void HandlePointerDown(::Services::Input::InputPointer pointer);
    void HandlePointerMove(::Services::Input::InputPointer pointer);
    void HandlePointerUp(::Services::Input::InputPointer pointer);
    void UpdateTrail(engine::Vector3 position, bool animated);
    UserPointerEvent GeneratePointerEvent(engine::Vector3 position) const;

    Utils::Events::Event<UserPointerEvent>& OnPointerDown() { return _onPointerDown; }
    Utils::Events::Event<UserPointerEvent>& OnPointerMove() { return _onPointerMove; }
    Utils::Events::Event<UserPointerEvent>& OnPointerUp() { return _onPointerUp; }
    bool IsFollowing() const { return _isPointerActivated; }

private:
    engine::EventSystem* EventSystem() const;
    engine::Vector3 Raycast(const ::Services::Input::InputPointer& pointer) const;

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<UserPointerRaycaster> _raycaster;
    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    Utils::Events::InvokableEvent<UserPointerEvent> _onPointerDown;
    Utils::Events::InvokableEvent<UserPointerEvent> _onPointerMove;
    Utils::Events::InvokableEvent<UserPointerEvent> _onPointerUp;
    bool _isPointerActivated = false;
    int _activePointerId = -1;
    engine::Vector3 _prevPointerPos;
};

}  // namespace Game::MiniGames::ZuvurOvezu
