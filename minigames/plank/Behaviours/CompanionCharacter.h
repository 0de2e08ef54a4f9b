#pragma once
// A freed companion: it walks behind the pet through the corners the pet turned at, taking them from its
// queue in the order it passes them, and turns towards where it is going at each one.
#include <cstdint>
#include <deque>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"

namespace engine {
class Animator;
}

namespace Game::MiniGames::Plank::Behaviours {

class CompanionCharacter final : public engine::Component, public Utils::Pools::IPoolObjectSetupHandler {
public:
    static constexpr const char* TRIGGER_WALK = "Walk";
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr float ROTATE_TIME = 0.3f;

    // Scene-set: the pool id, the walking speed and the animator answering "Walk" and "Idle".
    void Setup(std::int32_t id, float speed, engine::Animator* animator);

    void OnSetup() override;

    engine::Task<> Move(engine::Vector3 position);
    void Rotate(engine::Vector3 position);
    void AddNavPoint(engine::Vector3 position) { _queueNavPoints.push_back(position); }

    std::int32_t Id() const { return id; }
    const std::deque<engine::Vector3>& QueuedNavPoints() const { return _queueNavPoints; }

    std::int32_t id = 0;

private:
    void Trigger(const char* name);

    std::deque<engine::Vector3> _queueNavPoints;
    engine::SequenceHandle _tweenSequence;
    float _speed = 10;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Game::MiniGames::Plank::Behaviours
