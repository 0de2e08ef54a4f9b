#pragma once
// A dancer on the floor, the pet included: walks in, moves between floor positions, turns, grows on the
// featured spot and plays the dance triggers of its animator.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Animator;
}

namespace Game::MiniGames::MusicAndDance::Behaviours {

enum class DanceTrigger : int { Dance = 0, DanceAlt = 1, Happy = 2 };

class MusicAndDanceCompanionController final : public engine::Component {
public:
    static constexpr const char* WALK_ANIMATION_TRIGGER = "Walk";
    static constexpr const char* JUMP_ANIMATION_TRIGGER = "Jump";
    static constexpr float kWalkInSeconds = 2.0f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kResizeSeconds = 1.0f;

    void Setup(bool isDancingOnStart, bool isScaled, float scaleMultiplier = 1.5f);
    void Awake() override;
    void Start() override;

    void TriggerAnimation(DanceTrigger trigger);
    void SetActiveSizeStage(bool isScaled);
    engine::Task<> GoToDanceFloorAnimation(engine::Vector3 pos, engine::Vector3 lookAt);
    void TraslaleTo(engine::Vector3 pos, engine::Vector3 lookAt, float time);

    int CurrentPosIndex = 0;
    bool IsScaled() const { return _isScaled; }
    bool IsWalkingIn() const { return _walkingIn; }
    engine::Vector3 NormalSize() const { return _normalSize; }
    // The last trigger set, for tests and the bench.
    const char* LastTrigger() const { return _lastTrigger; }

private:
    void SetTrigger(const char* name);
    void FaceNow(engine::Vector3 point);
    engine::Task<> Turn(engine::Vector3 point, float seconds);

    bool _isDancingOnStart = false;
    bool _isScaled = false;
    bool _startsScaled = false;
    float _scale_multiplayer = 1.5f;
    engine::Vector3 _normalSize = engine::Vector3::One();
    engine::Ref<engine::Animator> _animator;
    engine::SequenceHandle _move;
    bool _walkingIn = false;
    const char* _lastTrigger = "";
};

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
