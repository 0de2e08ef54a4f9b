/*
 * Grows, lays down and drops one plank by working directly on its transform and body. The plank's
 * z scale is the only record of its length: ExtrudeStrap reads it through Size, adds a step and
 * writes it back, and GetProjection uses the same number. ActivatePlank shows the plank, and
 * ResetStrap takes its length back to zero.
 */
#include "minigames/plank/Behaviours/Strap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Game::MiniGames::Plank::Behaviours {

void Strap::Setup(engine::GameObject* strap, engine::GameObject* ruler) {
    _strap = strap;
    _ruler = ruler;
}

void Strap::Awake() {
    if (engine::GameObject* ruler = _ruler.Get()) {
        // Its own copy, so tiling one strap's ruler leaves the others alone.
        if (auto* renderer = ruler->GetComponent<engine::Renderer>()) _matOfRuler = renderer->GetMaterial();
        ruler->SetActive(false);
    }
}

void Strap::LateUpdate() {
    // A plank of no length draws nothing: a zero scale has no normals to light.
    for (engine::GameObject* object : {_strap.Get(), _ruler.Get()})
        if (object)
            if (auto* renderer = object->GetComponent<engine::Renderer>())
                renderer->SetEnabled(object->GetTransform()->GetLocalScale().z > 0);
}

float Strap::Size() const {
    engine::GameObject* strap = _strap.Get();
    return strap ? strap->GetTransform()->GetLocalScale().z : 0;
}

// With false the ruler is left as it is, not hidden; Awake has it hidden to begin with.
void Strap::ActivatePlank(bool isRulerActive) {
    if (engine::GameObject* strap = _strap.Get()) strap->SetActive(true);
    if (isRulerActive) SetActiveRuler(true);
}

void Strap::SetActiveRuler(bool status) {
    if (engine::GameObject* ruler = _ruler.Get()) ruler->SetActive(status);
}

void Strap::SetLength(engine::GameObject* object, float length) {
    if (!object) return;
    engine::Vector3 scale = object->GetTransform()->GetLocalScale();
    scale.z = length;
    object->GetTransform()->SetLocalScale(scale);
}

float Strap::ExtrudeStrap(float speedExtrude, bool isRule) {
    float length = Size() + speedExtrude;
    // Capped only once SetLimiteSize has been called. From 2.0 a step of 0.2 gives 2.2, or 2.1
    // under a limit of 2.1.
    if (_isLimited && length >= _maxSize) length = _maxSize;
    SetLength(_strap.Get(), length);
    if (isRule) {
        SetLength(_ruler.Get(), length);
        if (_matOfRuler) _matOfRuler->SetMainTextureScale({1, length});
    }
    return length;
}

void Strap::ResetStrap() {
    SetLength(_strap.Get(), 0);
    SetLength(_ruler.Get(), 0);
    if (_matOfRuler) _matOfRuler->SetMainTextureScale({1, 0});
}

engine::Task<> Strap::RotateStrap(float animateTime, engine::Ease ease) {
    SetActiveRuler(false);
    engine::GameObject* strap = _strap.Get();
    if (!strap) co_return;
    // Yaw and roll are read first and passed back unchanged, so the tween turns the pitch alone.
    const engine::Vector3 angles = strap->GetTransform()->GetLocalEulerAngles();
    co_await engine::Tweens::LocalRotate(strap->GetTransform(), engine::Vector3{0, angles.y, angles.z}, animateTime)
        .SetEase(ease)
        .AwaitCompletion();
}

void Strap::ActivateRB() {
    engine::GameObject* strap = _strap.Get();
    if (!strap) return;
    if (auto* body = strap->GetComponent<engine::Rigidbody>()) {
        // Must come before the push: a kinematic body ignores forces.
        body->SetIsKinematic(false);
        body->AddForce(engine::Vector3{0, -1, 0}, engine::ForceMode::Impulse);
    }
}

// Where the far end comes to lie, worked out from the strap's position and length alone, so it can
// be asked while the plank still stands. From (1, 0, 5) with length 3 it is (4, 0, 5) when turned
// left, else (1, 0, 2).
engine::Vector3 Strap::GetProjection(bool isTurnedToLeft) const {
    const engine::Vector3 position = GetTransform()->GetPosition();
    const float length = Size();
    return isTurnedToLeft ? position + engine::Vector3{length, 0, 0} : position - engine::Vector3{0, 0, length};
}

void Strap::SetLimiteSize(float limite) {
    _maxSize = limite;
    _isLimited = true;
}

}  // namespace Game::MiniGames::Plank::Behaviours
