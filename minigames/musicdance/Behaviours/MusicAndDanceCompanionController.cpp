/*
 * Moves a dancer by tweens while setting animator triggers to match: walk on the way, dance on
 * arrival. Awake records the normal size and finds the animator, and the later scaling and
 * triggers build on both. The walk-in is a task the caller can await, whereas a move between
 * positions is a stored sequence that the next such move replaces. Both take their headings from
 * one helper that limits how far a dancer turns from the camera.
 */
#include "minigames/musicdance/Behaviours/MusicAndDanceCompanionController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::MiniGames::MusicAndDance::Behaviours {
namespace {

// The floor is seen from the front: a dancer turns towards where it goes, but never so far that the
// camera loses its face.
constexpr float kCameraYaw = 180.0f;
constexpr float kMostAwayFromCamera = 60.0f;

// Gives the rotation about the vertical axis from one position towards another, as an offset from
// the camera yaw held within 60 degrees either way. A point straight along +x lies at 90 degrees,
// 90 short of the camera yaw, so the offset is cut to -60 and the yaw becomes 120. When both
// positions coincide on the floor there is no direction, and the dancer faces the camera.
engine::Quaternion Facing(engine::Vector3 from, engine::Vector3 point) {
    const float dx = point.x - from.x;
    const float dz = point.z - from.z;
    float yaw = kCameraYaw;
    if (std::abs(dx) > 1e-4f || std::abs(dz) > 1e-4f) {
        const float toward = std::atan2(dx, dz) * 180.0f / 3.14159265f;
        // The remainder wraps the difference into -180 to 180, so the clamp works on the shorter
        // way round: a heading of -170 differs from 180 by -350, which becomes 10.
        float delta = std::remainder(toward - kCameraYaw, 360.0f);
        delta = std::clamp(delta, -kMostAwayFromCamera, kMostAwayFromCamera);
        yaw = kCameraYaw + delta;
    }
    return engine::Quaternion::Euler(0, yaw, 0);
}

}  // namespace

void MusicAndDanceCompanionController::Setup(bool isDancingOnStart, bool isScaled, float scaleMultiplier) {
    _isDancingOnStart = isDancingOnStart;
    _isScaled = isScaled;
    // Kept apart from the current state, so a size change asked for before Start doesn't alter the
    // size Start applies.
    _startsScaled = isScaled;
    _scale_multiplayer = scaleMultiplier;
}

void MusicAndDanceCompanionController::Awake() {
    // Read before Start enlarges the transform; both sizes are later computed from this value, so
    // repeated changes don't compound.
    _normalSize = GetTransform()->GetLocalScale();
    _animator = GetComponentInChildren<engine::Animator>(true);
}

void MusicAndDanceCompanionController::Start() {
    if (_startsScaled) GetTransform()->SetLocalScale(_normalSize * _scale_multiplayer);
    if (_isDancingOnStart) {
        SetTrigger(JUMP_ANIMATION_TRIGGER);
        TriggerAnimation(DanceTrigger::Dance);
    }
}

void MusicAndDanceCompanionController::SetTrigger(const char* name) {
    // The name is recorded even without an animator. Just the pointer is kept, so the string must
    // outlive the component, as the literals passed here do.
    _lastTrigger = name;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void MusicAndDanceCompanionController::TriggerAnimation(DanceTrigger trigger) {
    switch (trigger) {
        case DanceTrigger::Dance:
            SetTrigger("Dance");
            break;
        case DanceTrigger::DanceAlt:
            SetTrigger("DanceAlt");
            break;
        case DanceTrigger::Happy:
            SetTrigger("Happy");
            break;
    }
}

void MusicAndDanceCompanionController::SetActiveSizeStage(bool isScaled) {
    // Asking for the state already held starts no new tween.
    if (_isScaled == isScaled) return;
    _isScaled = isScaled;
    engine::Transform* t = GetTransform();
    engine::Tweens::Scale(t, isScaled ? _normalSize * _scale_multiplayer : _normalSize, kResizeSeconds);
}

void MusicAndDanceCompanionController::FaceNow(engine::Vector3 point) {
    GetTransform()->SetRotation(Facing(GetTransform()->GetPosition(), point));
}

engine::Task<> MusicAndDanceCompanionController::Turn(engine::Vector3 point, float seconds) {
    engine::Transform* t = GetTransform();
    co_await engine::Tweens::Rotate(t, Facing(t->GetPosition(), point), seconds).AwaitCompletion();
}

// Snaps the dancer towards its goal, then walks and grows at the same time; growing takes one
// second of the two-second walk. The walking flag stays set through the final turn and clears once
// the dance trigger is set.
engine::Task<> MusicAndDanceCompanionController::GoToDanceFloorAnimation(engine::Vector3 pos,
                                                                         engine::Vector3 lookAt) {
    _walkingIn = true;
    SetTrigger(WALK_ANIMATION_TRIGGER);
    FaceNow(pos);
    SetActiveSizeStage(true);
    engine::Transform* t = GetTransform();
    co_await engine::Tweens::Move(t, pos, kWalkInSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .AwaitCompletion();
    co_await engine::Tweens::Rotate(t, Facing(pos, lookAt), kTurnSeconds).SetTarget(this).AwaitCompletion();
    TriggerAnimation(DanceTrigger::Dance);
    _walkingIn = false;
}

// Queues a turn, a straight walk and a second turn, then dances. The given time covers just the
// walk: with 1 second the whole move lasts 1.6, as each turn adds 0.3.
void MusicAndDanceCompanionController::TraslaleTo(engine::Vector3 pos, engine::Vector3 lookAt, float time) {
    // A new move replaces one still running, so the dancer always ends where it was last sent.
    if (_move.IsActive()) _move.Kill();
    engine::Transform* t = GetTransform();
    SetTrigger(WALK_ANIMATION_TRIGGER);
    _move = engine::Tweens::Sequence();
    _move.Append(engine::Tweens::Rotate(t, Facing(t->GetPosition(), pos), kTurnSeconds))
        .Append(engine::Tweens::Move(t, pos, time).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Rotate(t, Facing(pos, lookAt), kTurnSeconds))
        .AppendCallback([this] { TriggerAnimation(DanceTrigger::Dance); });
    _move.SetTarget(this);
}

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
