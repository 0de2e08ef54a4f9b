#pragma once
// What the cleaning states share: the camera ray under a finger, the junk or tweezers it meets first,
// and the drag plane in front of the pet's body along which the tweezers are pulled.
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/utils/statemachine/BaseState.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;
class CleaningToolController;

class CleaningState : public Utils::StateMachine::BaseState {
public:
    static constexpr float kDragOffset = 8;
    // The cleaning scene's lifetime token is bound under this id.
    static constexpr std::string_view kSceneLifetimeId = "CleaningScene/lifetime";

    // The pet instance, the camera bound under "GameplayCamera" and the scene's lifetime.
    void Inject(engine::Injector& in);

    void Exit() override { _stateLifetime.Cancel(); }

protected:
    // The object of the nearest collider on the layer "Dirt" under the finger, or null.
    engine::GameObject* RayInObject(engine::Vector3 screenPos) const;
    engine::Ray GetScreenPosRay(engine::Vector3 screenPos) const;
    engine::Vector3 GetPointRayCastPlane(engine::Vector3 screenPos) const;
    void ComputeLastDelta(engine::Vector3 v) { _lastDelta = v; }
    engine::Vector3 GetPointDelta(engine::Vector3 screenPos, engine::Vector3 delta);
    // The camera ray through the point against the pet's mesh collider.
    bool HitsBody(engine::Vector3 screenPos, engine::RaycastHit& hit) const;
    // Ends when the state is left or the scene unloads: routines of the state are bound to it.
    engine::CancellationToken Lifetime() const { return _stateLifetime.Token(); }
    // The tweezers and the machine, held weakly: a state never keeps them alive.
    static engine::Ref<CleaningToolController> ResolveTool(engine::Injector& in);
    static std::weak_ptr<CleaningStateMachine> ResolveMachine(engine::Injector& in);

    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _lastDelta;
    float _dragOffset = kDragOffset;

private:
    engine::Plane RaycastPlane() const;

    engine::CancellationSource _stateLifetime;
};

}  // namespace Game::Care::Cleaning
