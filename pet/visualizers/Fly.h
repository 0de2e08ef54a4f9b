#pragma once
// One fly buzzing around a pet that needs a wash. It steers per frame (not per second) towards a
// wandering point inside a sphere about its origin; shown, its origin glides in front of the pet, hidden,
// it glides off to a side and the fly is switched off a few seconds later.
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace Game::Quorbeline::Visualizers {

class Fly final : public engine::Component {
public:
    static constexpr float SideOffset = 20.0f;
    static constexpr float GlideSeconds = 1.0f;
    static constexpr int HideDelayMs = 5000;

    // Scene values, set by the template.
    void SetSkinnedMeshRenderer(engine::SkinnedMeshRenderer* renderer) { _skinnedMeshRenderer = renderer; }
    void SetSpeeds(float minSpeed, float maxSpeed) {
        _minSpeed = minSpeed;
        _maxSpeed = maxSpeed;
    }
    void SetStaysInsideRadius(float radius) { _staysInsideRadius = radius; }
    void SetOriginPoint(engine::Vector3 origin) { _originPoint = origin; }

    bool IsShowing() const { return _isShowing; }
    engine::Vector3 OriginPoint() const { return _originPoint; }
    float WingsBlend() const { return _wingsBlend; }
    void Show();
    engine::Task<> Hide();
    // Added to this frame's steering.
    void AddForce(engine::Vector3 force) { _acceleration = _acceleration + force; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> HideAsync(std::uint64_t hideNumber);
    static float RandomSign();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    bool _isShowing = false;
    engine::Vector3 _acceleration;
    engine::Vector3 _velocity;
    float _minSpeed = 0.06f;
    float _maxSpeed = 0.18f;
    float _speed = 0;
    float _staysInsideRadius = 8.0f;
    engine::Vector3 _originPoint = engine::Vector3::Forward() * 15.0f;
    engine::Vector3 _turn;
    engine::Vector3 _targetTurn;
    float _currentChangeTurnEvery = 0;
    float _currentChangeSpeedEvery = 0;
    float _wingsBlend = 0;
    std::uint64_t _visibilityChanges = 0;
    engine::TweenHandle _originTween;
    engine::TweenHandle _wingsTween;
};

}  // namespace Game::Quorbeline::Visualizers
