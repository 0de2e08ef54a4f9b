/*
 * Moves the stairs, drives the tweens and gets pooled objects ready for reuse. InitStair sets a
 * stair's path, MoveStair places it along the current step, and ChangeLerpPos moves the path on by
 * one. The step writes y and z and puts x back as it found it, so a sway tween can own x
 * meanwhile. Before a stair is recycled, DespawnBarriers and DespawnStar detach what it carries.
 */
#include "minigames/stair/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/stair/StairPools.h"

namespace Game::Mechanics::DuzevIdarav::World {

using engine::Vector3;

void Barrier::Destroy() {
    engine::Transform* t = GetTransform();
    engine::Tweens::Scale(t, 0.0f, 0.5f);
    engine::Tweens::Rotate(t, Vector3{0, 540, 0}, 0.5f, engine::RotateMode::Fast);
}

void Barrier::OnDespawn() {
    // The tweens are stopped first, or one still running would overwrite the reset scale and
    // rotation.
    engine::Tweens::Kill(GetTransform());
    GetTransform()->SetLocalScale(Vector3::One());
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
}

// Works before or after Awake: whichever runs second finds both the colours and the material and
// applies the initial colour.
void Star::Setup(engine::Color initialColor, engine::Color color) {
    _initialColor = initialColor;
    _color = color;
    if (_material) _material->SetColor("_Color", _initialColor);
}

void Star::Awake() {
    if (auto* renderer = GetGameObject()->GetComponentInChildren<engine::MeshRenderer>(true)) {
        _material = renderer->GetMaterial();
        if (_material) _material->SetColor("_Color", _initialColor);
    }
}

std::vector<Barrier*> Star::GetBarriers() const {
    std::vector<Barrier*> out;
    engine::Transform* parent = GetTransform()->GetParent();
    if (!parent) return out;
    for (int i = 0; i < parent->GetChildCount(); ++i)
        if (auto* barrier = parent->GetChild(i)->GetGameObject()->GetComponent<Barrier>())
            out.push_back(barrier);
    return out;
}

void Star::ChangeColor() {
    if (!_material) return;
    _colorTween.Kill();
    // The tween's callbacks hold the material weakly, so they neither keep it alive nor touch it
    // once it is gone; the getter then falls back to a default colour.
    std::weak_ptr<engine::Material> material = _material;
    _colorTween = engine::Tweens::To(
        [material] {
            auto m = material.lock();
            return m ? m->GetColor("_Color") : engine::Color{};
        },
        [material](engine::Color c) {
            if (auto m = material.lock()) m->SetColor("_Color", c);
        },
        _color, 0.5f);
    _colorTween.SetTarget(this);
}

void Star::SetInitialColor() {
    _colorTween.Kill();
    if (_material) _material->SetColor("_Color", _initialColor);
}

engine::Color Star::CurrentColor() const {
    return _material ? _material->GetColor("_Color") : _initialColor;
}

void Stair::Inject(engine::Injector& in) {
    in.TryResolve(_barriersPool);
    in.TryResolve(_starsPool);
}

void Stair::InitStair(Vector3 delta) {
    _deltaPosition = delta;
    // The transform must already be in place. From z 10 with an offset of -2 the path runs from 10
    // to 8, and the next ChangeLerpPos makes it 8 to 6.
    _startLerpPos = GetTransform()->GetPosition();
    _finishLerpPos = _startLerpPos + delta;
}

void Stair::ChangeLerpPos() {
    // Continues from the exact planned end, not from the transform, so a last move that stopped
    // short adds no drift.
    _startLerpPos = _finishLerpPos;
    _finishLerpPos = _finishLerpPos + _deltaPosition;
}

void Stair::MoveStair(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Transform* transform = GetTransform();
    const Vector3 now = transform->GetPosition();
    transform->SetPosition({now.x, _startLerpPos.y + (_finishLerpPos.y - _startLerpPos.y) * t,
                            _startLerpPos.z + (_finishLerpPos.z - _startLerpPos.z) * t});
}

void Stair::AddBarrier(Barrier* barrier) {
    if (barrier) _barriers.emplace_back(barrier);
}

void Stair::SetStar(Star* star) {
    _star = star;
}

void Stair::DespawnBarriers() {
    for (const engine::Ref<Barrier>& ref : _barriers) {
        Barrier* barrier = ref.Get();
        if (!barrier) continue;
        barrier->GetTransform()->SetParent(nullptr);
        if (_barriersPool)
            _barriersPool->Despawn(ref, {});
        else
            barrier->GetGameObject()->SetActive(false);
    }
    _barriers.clear();
}

void Stair::DespawnStar() {
    Star* star = _star.Get();
    if (!star) {
        _star = {};
        return;
    }
    star->GetTransform()->SetParent(nullptr);
    // The pool needs the reference, so it is cleared only afterwards; a second call then finds no
    // star.
    if (_starsPool)
        _starsPool->Despawn(_star, {});
    else
        star->GetGameObject()->SetActive(false);
    _star = {};
}

void DinamicStair::SetupSway(float directionX, float deltaPos, float time) {
    _directionX = directionX;
    _deltaPos = deltaPos;
    _time = time;
}

void DinamicStair::MoveStair(float t) {
    // A new leg starts only from this call, once the last one has ended. With the default values
    // and a start x of 0, the first leg goes from 0 to 1 and the next from 1 to -1, each in 2
    // seconds, so the first is half as fast.
    if (!_tween.IsActive()) {
        _directionX = -_directionX;
        _tween.Kill();
        _tween = engine::Tweens::MoveX(GetTransform(), _startLerpPos.x + _deltaPos * _directionX, _time);
        _tween.SetEase(engine::Ease::Linear);
    }
    Stair::MoveStair(t);
}

void DinamicStair::OnRecycle() {
    // A running sway would go on moving the stair after its return to the pool. Direction -1 flips
    // to 1 on the next first move.
    _tween.Kill();
    _directionX = -1;
}

void FloatingText::Setup(engine::Color comboColor, float delayBeforeDestroy) {
    _comboColor = comboColor;
    _delayBeforeDestoy = delayBeforeDestroy;
}

void FloatingText::Awake() {
    _text = GetGameObject()->GetComponentInChildren<engine::TextMesh>(true);
}

void FloatingText::Start() {
    // Both calls use the same delay, so the text climbs 0.6 units over its whole life.
    engine::GameObject::Destroy(GetGameObject(), _delayBeforeDestoy);
    engine::Tweens::LocalMoveY(GetTransform(), GetTransform()->GetLocalPosition().y + 0.6f,
                               _delayBeforeDestoy);
}

void FloatingText::SetText(const std::string& text) {
    if (engine::TextMesh* t = _text.Get()) t->SetText(text);
}

void FloatingText::SetColor() {
    if (engine::TextMesh* t = _text.Get()) t->SetColor(_comboColor);
}

const std::string& FloatingText::GetText() const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::string none;
    engine::TextMesh* t = _text.Get();
    return t ? t->GetText() : none;
}

engine::Color FloatingText::GetColor() const {
    engine::TextMesh* t = _text.Get();
    return t ? t->GetColor() : engine::Color{};
}

}  // namespace Game::Mechanics::DuzevIdarav::World
