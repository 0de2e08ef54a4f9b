#pragma once
// A piece of junk stuck on the pet. It sits kinematic on its key point until the cleaning mechanic
// detaches it, drags it and lets it go.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "pet/visualizers/DirtType.h"

namespace Game::Quorbeline::Visualizers {

class Dirt final : public engine::Component {
public:
    static constexpr float DestroyDelaySeconds = 3.0f;

    // Scene values, set by the template.
    void SetUp(engine::Transform* meshTransform, Visualizers::DirtType dirtType, engine::Rigidbody* rb);

    bool IsAttached() const { return _attached; }
    bool IsInteractable() const { return _interactable; }
    engine::Transform* MeshTransform() const { return _meshTransform.Get(); }
    Visualizers::DirtType DirtType() const { return _dirtType; }
    engine::Rigidbody* Body() const { return _rb.Get(); }

    // Off the pet, where it is, with its rotation frozen.
    void Detach();
    // Free to fall and turn, as when the tweezers let go.
    void DetachTweezer();
    void MoveTo(engine::Vector3 position);
    // No longer picked up; gone a few seconds later.
    void Disable();

private:
    engine::Ref<engine::Transform> _meshTransform;
    Visualizers::DirtType _dirtType = Visualizers::DirtType::Candy;
    engine::Ref<engine::Rigidbody> _rb;
    bool _attached = true;
    bool _interactable = true;
};

}  // namespace Game::Quorbeline::Visualizers
