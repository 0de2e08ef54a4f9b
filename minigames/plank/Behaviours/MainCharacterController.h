/*
 * Holds the pet's tuning values, its two headings and the little state that outlasts a single
 * task: the heading and the starting height. Setup, Inject and Awake prepare it; Awake has to run
 * before SetPosition, which relies on the height taken there.
 */
#pragma once
// The pet on the rooftops: it walks, jumps over a freed companion, turns with the path, appears and
// falls; its animator answers the plank triggers.
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Game::MiniGames::Plank::Behaviours {

class PlankAudioManager;

class MainCharacterController final : public engine::Component {
public:
    static constexpr const char* TRIGGER_RESPAWN = "Respawn";
    static constexpr const char* TRIGGER_DEAD = "JumpBeforeDead";
    static constexpr const char* TRIGGER_WALK = "Walk";
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_BOX_OPEN = "BoxOpenJump";
    // Covered at an even pace in ANIMATION_FALL_TIME, which makes 20 units a second.
    static constexpr float OFFSET_Y_DEATH = 30;
    static constexpr float ANIMATION_FALL_TIME = 1.5f;
    static constexpr float JUMP_HEIGHT = 10;
    static constexpr float JUMP_TIME = 1;
    static constexpr float ROTATE_TIME = 1;
    // In x, y, z, w order this is a half turn about the vertical axis.
    static inline const engine::Quaternion START_ROTATION{0, 1, 0, 0};
    // A quarter turn about the same axis, so the two headings lie 90 degrees apart.
    static inline const engine::Quaternion LEFT_ROTATION{0, 0.7071068f, 0, 0.7071068f};

    // Scene-set: the walking speed, the visible body and the animator.
    void Setup(float speedTumbo, engine::GameObject* mesh, engine::Animator* animator);

    void Inject(engine::Injector& in) override;
    void Awake() override;

    engine::Task<> MoveTo(engine::Vector3 position, bool isChangeIdle);
    engine::Task<> JumpTo(engine::Vector3 position);
    void Rotate();
    engine::Task<> Spawn();
    engine::Task<> Dead();
    engine::Task<> OpenBoxAnimation();
    void SetPosition(engine::Vector3 position);
    // Compares the short name hash on layer 0, and is false without an animator.
    bool IsCurrentState(int hashName) const;
    bool IsLeftRotation() const { return _isLeftRotation; }

private:
    void Trigger(const char* name);
    float CurrentStateLength() const;

    float _speedTumbo = 12;
    engine::Ref<engine::GameObject> _mesh;
    engine::Ref<engine::Animator> _animator;
    // Flips when a turn starts, so it tells the heading turned to, not the one reached.
    bool _isLeftRotation = false;
    float _startPosY = 0;
    // Optional, so it stays null when nothing is bound and is checked before each sound.
    std::shared_ptr<PlankAudioManager> _audioManager;
};

}  // namespace Game::MiniGames::Plank::Behaviours
