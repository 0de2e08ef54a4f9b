/*
 * Moves a fly by steering it each frame towards a point just ahead, bent by a slowly changing turn
 * and pulled back when that point leaves the sphere round its origin. Show and Hide never move the
 * fly itself: they tween the origin, and the steering follows it. A counter of visibility changes
 * lets a delayed switch-off notice that it is out of date.
 */
#include "pet/visualizers/Fly.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace Game::Quorbeline::Visualizers {

using engine::Vector3;

namespace {
constexpr float kChangeEvery = 1.0f;
constexpr float kTurnFollow = 0.04f;
constexpr float kWingBeatSeconds = 0.1f;
}  // namespace

float Fly::RandomSign() { return engine::Random::Shared().Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f; }

void Fly::Start() {
    auto& random = engine::Random::Shared();
    _speed = random.Range(_minSpeed, _maxSpeed);
    _originPoint = _originPoint + Vector3::Right() * (SideOffset * RandomSign());
    GetTransform()->SetPosition(_originPoint);
    _targetTurn = random.InsideUnitSphere();
    // Yoyo with endless loops takes the blend from 0 to 1 and back, 0.2 seconds for a full beat,
    // until OnDestroy kills it.
    _wingsTween = engine::Tweens::To([this] { return _wingsBlend; }, [this](float v) { _wingsBlend = v; }, 1.0f,
                                     kWingBeatSeconds)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetTarget(this);
}

void Fly::Update() {
    // Shape 0 is the wing shape added in NeedPropsArt::FlyMesh, whose full frame is at weight 100.
    if (auto* renderer = _skinnedMeshRenderer.Get()) renderer->SetBlendShapeWeight(0, _wingsBlend * 100.0f);
    auto& random = engine::Random::Shared();
    const float dt = engine::Time::DeltaTime();
    if (_currentChangeTurnEvery > kChangeEvery) {
        _currentChangeTurnEvery = 0;
        _targetTurn = random.InsideUnitSphere();
    }
    _currentChangeTurnEvery += dt;
    if (_currentChangeSpeedEvery > kChangeEvery) {
        _currentChangeSpeedEvery = 0;
        _speed = random.Range(_minSpeed, _maxSpeed);
    }
    _currentChangeSpeedEvery += dt;

    engine::Transform* t = GetTransform();
    const Vector3 position = t->GetPosition();
    const Vector3 target = position + t->Forward() + _turn;
    if (Vector3::Distance(_originPoint, target) > _staysInsideRadius) _targetTurn = (_originPoint - target).Normalized();
    const Vector3 desired = (target - position).Normalized() * _speed;
    // Adding the full difference makes the new velocity equal desired plus any force from
    // AddForce, so without forces the fly moves exactly _speed units per frame.
    _acceleration = _acceleration + (desired - _velocity);
    _velocity = _velocity + _acceleration;
    // Closes 4% of the gap per frame, so about half of it is gone after 17 frames.
    _turn = _turn + (_targetTurn - _turn) * kTurnFollow;
    t->SetPosition(position + _velocity);
    _acceleration = Vector3::Zero();
    if (_velocity.SqrMagnitude() > 0) t->SetRotation(engine::Quaternion::LookRotation(_velocity));
}

void Fly::Show() {
    if (_isShowing) return;
    _isShowing = true;
    ++_visibilityChanges;
    GetGameObject()->SetActive(true);
    // Two live glides would both write the origin.
    if (_originTween.IsActive()) _originTween.Kill();
    _originTween = engine::Tweens::To([this] { return _originPoint.x; }, [this](float x) { _originPoint.x = x; }, 0.0f,
                                      GlideSeconds)
                       .SetTarget(this);
}

engine::Task<> Fly::Hide() {
    if (!_isShowing) return engine::Task<>::CompletedTask();
    _isShowing = false;
    return HideAsync(++_visibilityChanges);
}

engine::Task<> Fly::HideAsync(std::uint64_t hideNumber) {
    if (_originTween.IsActive()) _originTween.Kill();
    const Vector3 away = _originPoint + Vector3::Right() * (SideOffset * RandomSign());
    _originTween = engine::Tweens::To([this] { return _originPoint; }, [this](Vector3 p) { _originPoint = p; }, away,
                                      GlideSeconds)
                       .SetTarget(this);
    co_await engine::DelayMs(HideDelayMs, engine::DelayType::Scaled, engine::Phase::Update, LifetimeToken());
    // If Hide took number 2 and Show made it 3 during the delay, the numbers differ and the fly
    // stays on.
    if (_visibilityChanges == hideNumber) GetGameObject()->SetActive(false);
}

void Fly::OnDestroy() {
    if (_originTween.IsActive()) _originTween.Kill();
    if (_wingsTween.IsActive()) _wingsTween.Kill();
}

}  // namespace Game::Quorbeline::Visualizers
