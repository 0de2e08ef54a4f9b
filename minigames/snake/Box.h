#pragma once
// The one box of the field, reused for every box: a sleeping companion inside shakes it every few
// seconds until the snake collects it.
#include "engine/core/Object.h"
#include "minigames/snake/CellContent.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::MiniGames::Snake {

class Box final : public CellContent {
public:
    static constexpr const char* TRIGGER_COLLAPSE = "Collapse";
    static constexpr const char* TRIGGER_MOVE = "Moving";
    static constexpr const char* TRIGGER_SHAKE = "Shake";
    static constexpr float SHAKE_EVERY = 4.0f;

    void Setup(engine::Animator* animator, engine::ParticleSystem* sleeping, engine::ParticleSystem* hearts);

    void MoveToCell();
    void MoveAnimation();
    void CollapseAnimation();
    void ShakeAnimation();

    bool IsCollapsed() const { return _collapsed; }
    int ShakesFired() const { return _shakes; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _sleepingParticleSystem;
    engine::Ref<engine::ParticleSystem> _heartsParticleSystem;
    float _shakeTimer = SHAKE_EVERY;
    bool _collapsed = false;
    int _shakes = 0;
};

}  // namespace Game::MiniGames::Snake
