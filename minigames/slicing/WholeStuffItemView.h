#pragma once
// The flying item: one time-scalable body with a collider. A throw reaches the target's sideways offset at
// the top of its arc, which is the target itself when the target lies above the start.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "minigames/slicing/IStuffItemView.h"
#include "engine/physics/Collider.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"


namespace Game::MiniGames::ZuvurOvezu {

class StuffItem;

class WholeStuffItemView final : public engine::Component, public IStuffItemView {
public:
    // A throw climbs the target's height difference (a target below is as high above); one level with its
    // start still rises this far, so the flight has a time and the launch a finite speed.
    static constexpr float kMinimumRise = 0.5f;

    void Initialize(StuffItem* item);
    StuffItem* Item() const;
    engine::Collider* Collider();
    Utils::TimeScale::TimeScalableRigidbody* GetRigidbody();

    void ThrowFromTo(engine::Vector3 initialPos, engine::Vector3 targetPos);
    bool IsAboveDeactivationHeight(float deactivationHeight) override;
    void Deactivate() override;

private:
    engine::Ref<StuffItem> _stuffItem;
    engine::Ref<Utils::TimeScale::TimeScalableRigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Game::MiniGames::ZuvurOvezu
