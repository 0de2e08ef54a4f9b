#pragma once
// A crate on a tower. Opening it folds it in ("Collapse"), sinks it under the roof, raises its flags
// ("Flags_Up") and lets the hearts out; the sleeping companion's 💤 stop.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Game::MiniGames::Plank::Behaviours {

class BoxSetUp final : public engine::Component {
public:
    static constexpr const char* BOX_TRIGGER_COLLAPSE = "Collapse";
    static constexpr const char* FLAGS_TRIGGER_FLAGS_UP = "Flags_Up";
    static constexpr float SINK_DEPTH = 2;
    static constexpr float SINK_TIME = 2;

    void Setup(engine::GameObject* box, engine::Animator* boxAnimator, engine::Animator* flagsAnimator,
               engine::ParticleSystem* heartParticle, engine::ParticleSystem* sleepingParticles);

    engine::Task<> AnimateBoxOpen();
    engine::Task<> MoveBoxUnderBuilding();

private:
    engine::Ref<engine::GameObject> _boxSetUp;
    engine::Ref<engine::Animator> _boxAnimator;
    engine::Ref<engine::Animator> _flagsAnimator;
    engine::Ref<engine::ParticleSystem> _heartParticle;
    engine::Ref<engine::ParticleSystem> _sleepingParticles;
};

}  // namespace Game::MiniGames::Plank::Behaviours
