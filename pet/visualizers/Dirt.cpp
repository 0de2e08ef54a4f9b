/*
 * Moves one piece through its life by changing its rigidbody: held kinematic, pulled off with
 * rotation frozen, released to physics, then destroyed after a delay.
 */
#include "pet/visualizers/Dirt.h"

#include "engine/core/GameObject.h"

namespace Game::Quorbeline::Visualizers {

void Dirt::SetUp(engine::Transform* meshTransform, Visualizers::DirtType dirtType, engine::Rigidbody* rb) {
    _meshTransform = meshTransform;
    _dirtType = dirtType;
    _rb = rb;
    if (rb) {
        rb->SetIsKinematic(true);
        // Gravity has no effect while the body is kinematic; it takes hold once DetachTweezer
        // clears that flag.
        rb->SetUseGravity(true);
    }
}

void Dirt::Detach() {
    _attached = false;
    GetTransform()->SetParent(nullptr, true);
    if (auto* rb = _rb.Get()) rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
}

void Dirt::DetachTweezer() {
    if (auto* rb = _rb.Get()) {
        rb->SetIsKinematic(false);
        rb->SetConstraints(engine::RigidbodyConstraints::None);
    }
}

void Dirt::MoveTo(engine::Vector3 position) {
    if (auto* rb = _rb.Get())
        rb->MovePosition(position);
    else
        GetTransform()->SetPosition(position);
}

void Dirt::Disable() {
    // A second call returns here, so destruction is scheduled once.
    if (!_interactable) return;
    _interactable = false;
    engine::GameObject::Destroy(GetGameObject(), DestroyDelaySeconds);
}

}  // namespace Game::Quorbeline::Visualizers
